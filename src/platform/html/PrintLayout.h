#pragma once
// A rich-text document laid out in pages for a printer: the body of every
// page lies inside the print margins, and a footer band lies in the bottom
// margin.
#include "platform/html/FooterCanvas.h"
#include "platform/html/PrintMargins.h"

#include <QRectF>

#include <functional>
#include <memory>
#include <stdexcept>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace html {

class ReportDocument;

// The printer could not be started (no output file, printer gone).
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using FooterHandler = std::function<void(FooterCanvas&)>;

class PrintLayout {
public:
    // Lays out a copy of `document` for `device` with the page size and
    // resolution the device has now.
    PrintLayout(const ReportDocument& document, QPagedPaintDevice& device, const PrintMargins& margins);
    ~PrintLayout();
    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

    int pageCount() const;
    // The document as laid out for the device.
    const QTextDocument& document() const;
    // The page body in device pixels, relative to the painter's origin on
    // the device.
    QRectF bodyRect() const { return body_; }

    // Paints page `page` (from 1) with a painter active on the device.
    void paintPage(QPainter& painter, int page) const;
    FooterCanvas footerCanvas(QPainter& painter, int page) const;

private:
    std::unique_ptr<ReportDocument> copy_;
    QRectF body_;
    QPointF footerOrigin_;
    double devicePerUnit_ = 1.0;
    int footerWidth_ = 0;
    int footerHeight_ = 0;
};

// Prints pages `from` to `to` (cut to the pages the document has) and calls
// `footer` once for every page printed, in order. Returns the number of
// pages printed; an empty range prints nothing and starts no print job.
// Throws PrintError when the device cannot be painted on.
int printPages(const ReportDocument& document, QPagedPaintDevice& device, const PrintMargins& margins, int from, int to,
               const FooterHandler& footer);

}  // namespace html
