/*
 * Builds the whole PDF in an in-memory buffer through a writer that copies the printer's page
 * layout, resolution, version and metadata, then hands the finished bytes to one atomic write of
 * the target file.
 */
#include "platform/html/PdfFile.h"

#include "platform/files/AtomicWrite.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace html {

QString pdfFileOf(const QPrinter& printer) {
    // Any output format but PDF yields an empty string, whatever file name the printer holds.
    if (printer.outputFormat() != QPrinter::PdfFormat) return QString();
    return printer.outputFileName();
}

void printToPdfFile(const QPrinter& printer, const std::function<void(QPagedPaintDevice&)>& paint) {
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        // The writer finishes the document when it goes.
        QPdfWriter writer(&pages);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        paint(writer);
    }
    files::writeAtomically(pdfFileOf(printer), pages.data());
}

}  // namespace html
