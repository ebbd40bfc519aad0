#pragma once
// TImageView: the annotated member diagram of an input tab. It composes, in a
// bitmap of its own size, the load and length symbols with their dimension
// lines (see DiagramLabels.h) and over them a member picture loaded from a
// file, then paints that bitmap. The picture's transparent colour is the
// colour of its bottom-left pixel, so the labels show through its ground.
//
// Neither load repaints the control; the owner asks for the repaint.
#include "frame/DiagramLabels.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace frame {

class TImageView : public QWidget {
    Q_OBJECT
public:
    // `labels` gives the program's labels; the pictures are drawn at `pictureOrigin`.
    TImageView(QWidget* AOwner, DiagramLabelSource labels, QPoint pictureOrigin = kPictureOrigin);

    // Moves and sizes the control; both bitmaps take the new size. The next
    // load composes the content again.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    // Composes the diagram from white: the labels of `Mode` (1 standard, 2
    // hollow round and square sections) with the group `Highlight` (0 none,
    // 1 Cf, 2 Mfx, 3 Mfy, 4 Lx, 5 Ly) standing out, then the picture
    // `FileName` at (5, 28). False when the picture could not be loaded; the
    // labels are there either way.
    bool LoadDiagram(const QString& FileName, int Mode, int Highlight);
    // LoadDiagram, then, only when that loaded its picture, `OverlayName` drawn
    // at (5, 28) over it. True only when both pictures were loaded.
    bool LoadDiagramOverlay(const QString& FileName, const QString& OverlayName, int Mode, int Highlight);

    // The input tabs' picture for what lies under the pointer: loaded and
    // repainted unless it is the one shown or a load has failed before. The
    // first failure says "Error opening file " + name, once; no picture is
    // loaded after it for the rest of the run.
    void ShowDiagram(const QString& FileName, int Mode, int Highlight);
    void ShowDiagramOverlay(const QString& BaseName, const QString& OverlayName, int Mode, int Highlight);
    // The start picture: a failure stops the later loads without a message.
    void ShowStartDiagram(const QString& FileName, int Mode, int Highlight);
    bool pictureFailed() const { return PictureFailed; }
    const QString& currentPicture() const { return CurrentPicture; }

    // Where the pictures are drawn unless the program says otherwise.
    static constexpr QPoint kPictureOrigin{5, 28};
    QPoint pictureOrigin() const { return PictureOrigin; }

    // The picture last loaded and the composed diagram.
    const QImage& picture() const { return Picture; }
    const QImage& canvasBitmap() const { return CanvasBitmap; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizeBitmaps(QSize newSize);
    void drawLabels(int Mode, int Highlight);
    bool drawPicture(const QString& FileName);

    void pictureShown(const QString& name, bool loaded);

    DiagramLabelSource Labels;
    bool PictureFailed = false;
    QString CurrentPicture;
    QPoint PictureOrigin;
    QImage Picture;
    QImage CanvasBitmap;
};

}  // namespace frame
