/*
 * Shows a member diagram composed in an off-screen bitmap. drawLabels clears the bitmap to white
 * and draws the label texts, lines and arrowheads; drawPicture loads a file, makes its ground
 * see-through and draws it over them; paintEvent only copies the bitmap to the screen. The Show
 * methods sit on top of the loads: they remember the name shown and keep a failure flag that stops
 * every later Show load. The bitmaps follow the widget's size through SetBounds and resizeEvent.
 */
#include "frame/View.h"

#include "frame/DiagramLabels.h"
#include "frame/FormFont.h"
#include "platform/dialogs/DialogService.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>

namespace frame {

namespace {

QImage blankImage(QSize size) {
    // Forces at least 1 x 1, so a widget of zero size still gets a non-null image to paint into
    // and onto.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The picture with every pixel of its bottom-left pixel's colour see-through.
QImage withAutomaticTransparency(const QImage& loaded) {
    QImage image = loaded.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced on both sides of the test, so pixels that differ from the key only in alpha
    // also become fully transparent (0). For example, a key of 0x80FFFFFF and a pixel of
    // 0xFFFFFFFF both compare as 0xFFFFFFFF.
    const QRgb key = image.pixel(0, image.height() - 1) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
    }
    return image;
}

}  // namespace

TImageView::TImageView(QWidget* AOwner, DiagramLabelSource labels, QPoint pictureOrigin)
    : QWidget(AOwner), Labels(std::move(labels)), PictureOrigin(pictureOrigin) {
    // The control paints its whole area from CanvasBitmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(formFont());
    Picture = blankImage(size());
    CanvasBitmap = blankImage(size());
}

void TImageView::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    setGeometry(ALeft, ATop, AWidth, AHeight);
    // A hidden widget gets its resize event only when shown: size the bitmaps now.
    sizeBitmaps(QSize(AWidth, AHeight));
}

void TImageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sizeBitmaps(event->size());
}

void TImageView::sizeBitmaps(QSize newSize) {
    if (CanvasBitmap.size() == newSize) return;
    QImage canvas = blankImage(newSize);
    // The old composition is kept at the top-left, cut off or padded with white. The picture is
    // not kept, so only a later load brings it back.
    QPainter(&canvas).drawImage(0, 0, CanvasBitmap);
    CanvasBitmap = canvas;
    Picture = blankImage(newSize);
}

void TImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, CanvasBitmap);
}

void TImageView::drawLabels(int Mode, int Highlight) {
    CanvasBitmap.fill(Qt::white);
    const DiagramLabels labels = Labels ? Labels(Mode, Highlight) : DiagramLabels{};
    QPainter painter(&CanvasBitmap);
    for (const DiagramText& text : labels.Texts) {
        QFont font = this->font();
        font.setBold(text.Bold);
        painter.setFont(font);
        painter.setPen(text.Colour);
        // At is the text's top-left corner, but drawText places its point on the baseline, so the
        // font's ascent is added.
        painter.drawText(text.At + QPoint(0, QFontMetrics(font).ascent()), text.Text);
    }
    for (const DiagramLine& line : labels.Lines) {
        painter.setPen(QPen(line.Colour, 1));
        painter.drawLine(line.From, line.To);
    }
    for (const DiagramArrowhead& arrow : labels.Arrowheads) {
        painter.setPen(QPen(arrow.Colour, 1));
        painter.setBrush(arrow.Colour);
        painter.drawPolygon(QPolygon({arrow.Corners[0], arrow.Corners[1], arrow.Corners[2]}));
    }
}

bool TImageView::drawPicture(const QString& FileName) {
    QImage loaded;
    if (FileName.isEmpty() || !loaded.load(FileName) || loaded.isNull()) return false;
    Picture = withAutomaticTransparency(loaded);
    // The painter's default source-over mode leaves the labels visible wherever the picture was
    // made transparent.
    QPainter(&CanvasBitmap).drawImage(PictureOrigin, Picture);
    return true;
}

bool TImageView::LoadDiagram(const QString& FileName, int Mode, int Highlight) {
    drawLabels(Mode, Highlight);
    return drawPicture(FileName);
}

bool TImageView::LoadDiagramOverlay(const QString& FileName, const QString& OverlayName, int Mode, int Highlight) {
    // The canvas is not cleared in between, so the overlay lands on top of both the base picture
    // and the labels.
    if (!LoadDiagram(FileName, Mode, Highlight)) return false;
    return drawPicture(OverlayName);
}

void TImageView::pictureShown(const QString& name, bool loaded) {
    PictureFailed = !loaded;
    // The repaint happens before CurrentPicture changes, and the name is remembered even when the
    // load failed. PictureFailed then blocks every later Show call, so the message appears only
    // once.
    repaint();
    CurrentPicture = name;
    if (PictureFailed) dialogs::showError(QStringLiteral("Error opening file ") + name);
}

void TImageView::ShowDiagram(const QString& FileName, int Mode, int Highlight) {
    if (FileName == CurrentPicture || PictureFailed) return;
    pictureShown(FileName, LoadDiagram(FileName, Mode, Highlight));
}

void TImageView::ShowDiagramOverlay(const QString& BaseName, const QString& OverlayName, int Mode, int Highlight) {
    if (OverlayName == CurrentPicture || PictureFailed) return;
    pictureShown(OverlayName, LoadDiagramOverlay(BaseName, OverlayName, Mode, Highlight));
}

void TImageView::ShowStartDiagram(const QString& FileName, int Mode, int Highlight) {
    // Leaves CurrentPicture unchanged and neither repaints nor reports a failure.
    PictureFailed = !LoadDiagram(FileName, Mode, Highlight);
}

}  // namespace frame

#include "moc_View.cpp"
