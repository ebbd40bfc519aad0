#include "platform/html/PrintLayout.h"

#include "platform/html/PrintFonts.h"
#include "platform/html/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace html {

namespace {

constexpr double cmPerInch = 2.54;
constexpr double footerUnitsPerInch = 96.0;
// Margins so wide that less than this is left for the text shrink in
// proportion, so that a page never holds nothing.
constexpr double minBodyCm = 2.0;

void fitMargins(double& first, double& second, double paper, double minBody) {
    first = std::max(0.0, first);
    second = std::max(0.0, second);
    const double room = std::max(0.0, paper - minBody);
    const double sum = first + second;
    if (sum > room && sum > 0) {
        first *= room / sum;
        second *= room / sum;
    }
}

// A table the HTML gives a fixed width wider than the page would run off
// the paper's edge; it takes the page's width instead, as a browser prints it.
void fitTablesToWidth(QTextFrame* frame, double widthInUnits) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            const QTextLength width = format.width();
            if (width.type() == QTextLength::FixedLength && width.rawValue() > widthInUnits) {
                format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
                table->setFormat(format);
            }
        }
        fitTablesToWidth(child, widthInUnits);
    }
}

}  // namespace

PrintLayout::PrintLayout(const ReportDocument& document, QPagedPaintDevice& device, const PrintMargins& margins) {
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    const QPageLayout page = device.pageLayout();
    const QRectF paper = page.fullRectPixels(device.logicalDpiX());
    // The painter's origin is the paper's corner in full-page mode, the
    // corner of the printable area otherwise.
    const QPointF paperOrigin = page.mode() == QPageLayout::FullPageMode
                                    ? QPointF()
                                    : -QPointF(page.paintRectPixels(device.logicalDpiX()).topLeft());

    double left = margins.left * dpiX / cmPerInch;
    double right = margins.right * dpiX / cmPerInch;
    double top = margins.top * dpiY / cmPerInch;
    double bottom = margins.bottom * dpiY / cmPerInch;
    fitMargins(left, right, paper.width(), minBodyCm * dpiX / cmPerInch);
    fitMargins(top, bottom, paper.height(), minBodyCm * dpiY / cmPerInch);
    body_ = QRectF(paperOrigin.x() + left, paperOrigin.y() + top, paper.width() - left - right,
                   paper.height() - top - bottom);

    devicePerUnit_ = dpiX / footerUnitsPerInch;
    footerOrigin_ = QPointF(paperOrigin.x(), body_.bottom() + bottom / 4);
    footerWidth_ = static_cast<int>(std::lround(paper.width() / devicePerUnit_));
    footerHeight_ = static_cast<int>(std::lround(bottom / devicePerUnit_));

    // The copy is laid out at the device's resolution, with no margin of
    // its own: the body rectangle is the page. Its text is sized in points,
    // so that it prints the same on every printer whatever the screen.
    copy_.reset(document.copy());
    fitFontsForPrint(*copy_, document.printFont());
    fitTablesToWidth(copy_->rootFrame(), body_.width() / devicePerUnit_);
    copy_->documentLayout()->setPaintDevice(&device);
    QTextFrameFormat frame = copy_->rootFrame()->frameFormat();
    frame.setMargin(0);
    frame.setPadding(0);
    copy_->rootFrame()->setFrameFormat(frame);
    copy_->setPageSize(body_.size());
}

PrintLayout::~PrintLayout() = default;

int PrintLayout::pageCount() const { return copy_->pageCount(); }

const QTextDocument& PrintLayout::document() const { return *copy_; }

void PrintLayout::paintPage(QPainter& painter, int page) const {
    const QRectF view(0, (page - 1) * body_.height(), body_.width(), body_.height());
    painter.save();
    painter.translate(body_.left(), body_.top() - view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    copy_->documentLayout()->draw(&painter, context);
    painter.restore();
}

FooterCanvas PrintLayout::footerCanvas(QPainter& painter, int page) const {
    return FooterCanvas(painter, footerOrigin_, devicePerUnit_, footerWidth_, footerHeight_, page);
}

int printPages(const ReportDocument& document, QPagedPaintDevice& device, const PrintMargins& margins, int from, int to,
               const FooterHandler& footer) {
    const PrintLayout layout(document, device, margins);
    from = std::max(from, 1);
    to = std::min(to, layout.pageCount());
    if (from > to) return 0;

    QPainter painter;
    if (!painter.begin(&device)) throw PrintError("The printer could not be started");
    for (int page = from; page <= to; ++page) {
        if (page > from) device.newPage();
        layout.paintPage(painter, page);
        if (footer) {
            FooterCanvas canvas = layout.footerCanvas(painter, page);
            footer(canvas);
        }
    }
    painter.end();
    return to - from + 1;
}

}  // namespace html
