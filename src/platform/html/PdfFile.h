#pragma once
// A print to a PDF file, whole or not at all. The printer's own PDF output
// writes straight into the file and lets a full disk pass unseen, leaving a
// cut file; here the pages are made in memory and the file is written in one
// piece, or refused with the system's reason.
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;

namespace html {

// The file a print goes to when the user chose to print to a PDF file;
// empty for a printer.
QString pdfFileOf(const QPrinter& printer);

// Paints the pages through `paint` on a PDF device set up as `printer` is
// (page layout, resolution, title, creator) and writes them to
// pdfFileOf(printer). Raises files::WriteError when the file cannot be
// written whole; an earlier file of that name is then as it was.
void printToPdfFile(const QPrinter& printer, const std::function<void(QPagedPaintDevice&)>& paint);

}  // namespace html
