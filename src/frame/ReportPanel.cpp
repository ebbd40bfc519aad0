/*
 * Holds the report viewer and records whether a report is shown, then carries out what is done
 * with that report. Printing goes through the print dialog, which a scoped guard can swap for
 * another runner, and the footer is built and drawn for each page. An export copies the pictures
 * first, then writes the rewritten text, converted by toWindows1252, in one atomic write.
 */
#include "frame/ReportPanel.h"

#include "frame/ConfigRecord.h"
#include "frame/FormFont.h"
#include "frame/LzExpand.h"
#include "frame/ReportExport.h"
#include "frame/ReportText.h"
#include "platform/dialogs/DialogService.h"
#include "platform/files/AtomicWrite.h"
#include "platform/html/FooterCanvas.h"
#include "platform/html/HtmlViewer.h"
#include "platform/html/PdfFile.h"
#include "platform/html/PrintFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace frame {

namespace {

PrintDialogRunner& printDialogRunner() {
    // Empty until a guard sets it, so runPrintDialog shows the real dialog by default; this one
    // runner serves the whole program.
    static PrintDialogRunner runner;
    return runner;
}

bool runPrintDialog(QWidget* parent, QPrinter& printer, PrintRange& range) {
    if (printDialogRunner()) return printDialogRunner()(printer, range);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(range.minPage, range.maxPage);
    dialog.setFromTo(range.fromPage, range.toPage);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The chosen pages are read back only when the user picked a page range; otherwise `range`
    // keeps the whole span the caller put in.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.fromPage = printer.fromPage();
        range.toPage = printer.toPage();
    }
    return true;
}

// The typewriter face of the report's fixed-pitch text, on screen and paper.
const QString fixedPitchStyle = QStringLiteral("pre, tt, code { font-family: \"Courier New\", monospace; }");

}  // namespace

// The runner in force is saved before it is replaced, so guards can nest and each destructor puts
// back the one before it.
ScopedPrintDialogRunner::ScopedPrintDialogRunner(PrintDialogRunner runner) : previous(printDialogRunner()) {
    printDialogRunner() = std::move(runner);
}

ScopedPrintDialogRunner::~ScopedPrintDialogRunner() { printDialogRunner() = std::move(previous); }

QList<FooterLine> reportFooterLines(const QString& title, int pageNo, const QString& projectName,
                                    const QString& projectArea, int width) {
    QList<FooterLine> lines;
    if (!title.isEmpty()) lines.append({80, 0, title, false});
    // For a width of 1000 the title sits at x 80 and "Page n" below it at y 12, while the project
    // name and area end at x 920. Only "Page n" is always present.
    lines.append({80, 12, QStringLiteral("Page %1").arg(pageNo), false});
    if (!projectName.isEmpty()) lines.append({width - 80, 0, projectName, true});
    if (!projectArea.isEmpty()) lines.append({width - 80, 12, projectArea, true});
    return lines;
}

void drawReportFooter(html::FooterCanvas& canvas, const QList<FooterLine>& lines) {
    canvas.setFont(QStringLiteral("Arial"), 8);
    for (const FooterLine& line : lines)
        canvas.drawText(line.x, line.y, line.text,
                        line.rightAligned ? html::FooterCanvas::Align::Right : html::FooterCanvas::Align::Left);
}

void exportReportFile(const QString& reportText, const QString& exePath, const QString& fileName) {
    // The pictures go first: on a disk that fills up while they are copied,
    // the report that would show them broken is refused with the reason, and
    // an earlier report of that name stays as it was.
    files::writeAtomically(fileName, toWindows1252(copyReportImages(reportText, exePath, fileName)));
}

QString copyReportImages(const QString& reportText, const QString& exePath, const QString& exportFile) {
    const QList<PictureReference> references = findPictureReferences(reportText);
    for (const PictureReference& reference : references) {
        const QString value = reportText.mid(reference.start, reference.length);
        const QString source = pictureSourcePath(exePath, value);
        const QString target = pictureTargetPath(exportFile, value);
        // A picture is skipped when its reference leaves the program's folder, has no usable file
        // name, names no regular file, or its target already exists. So two references with the
        // same file name copy only the first, and no existing picture is overwritten. Skipped or
        // not, every reference is rewritten to its exported name.
        if (source.isEmpty() || target.isEmpty() || !QFileInfo(source).isFile() || QFileInfo::exists(target)) continue;
        // Only "Images" itself is made: a missing export folder is the
        // report's own error.
        const QString images = QFileInfo(target).absolutePath();
        // QDir::mkdir makes one level only, and when it fails the picture is left uncopied without
        // an error.
        if (QFileInfo(images).isDir() || QDir().mkdir(images)) copyFileLZ(source, target);
    }
    return exportedReportText(reportText, references);
}

ReportPanel::ReportPanel(QWidget* parent) : QFrame(parent), viewer_(new html::HtmlViewer(this)) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(viewer_);

    viewer_->setObjectName(QStringLiteral("HTMLViewer1"));
    viewer_->setFrameShape(QFrame::NoFrame);
    // Set on the viewer itself, so that the document's font does not hang
    // on whichever form holds the panel.
    viewer_->setFont(formFont());
    viewer_->document()->setDefaultStyleSheet(fixedPitchStyle);
    viewer_->setPrintFont(html::defaultPrintFont());
}

void ReportPanel::showReport(const QString& html, const QString& pictureFolder) {
    viewer_->setPictureFolder(pictureFolder);
    viewer_->showHtml(html);
    reportShown_ = true;
}

void ReportPanel::clearReport() {
    viewer_->clearReport();
    reportShown_ = false;
}

bool ReportPanel::reportReady() const {
    if (!reportShown_) dialogs::showError(kNoReportText);
    return reportShown_;
}

void ReportPanel::print(const html::PrintMargins& margins, int& printPageNo) {
    viewer_->setPrintMargins(margins);
    QPrinter printer(QPrinter::HighResolution);
    const int pages = viewer_->printPageCount(printer);
    PrintRange range{1, pages, 1, pages};
    if (!runPrintDialog(this, printer, range)) return;
    // With pages 3 to 5 chosen, printPageNo becomes 2.
    printPageNo = range.fromPage - 1;
    // A printer set to write a PDF file prints through printToPdfFile, which hands the callback
    // the paged device to draw on; any other printer gets the pages directly.
    if (html::pdfFileOf(printer).isEmpty())
        viewer_->printPages(printer, range.fromPage, range.toPage);
    else
        html::printToPdfFile(printer,
                             [&](QPagedPaintDevice& pdf) { viewer_->printPages(pdf, range.fromPage, range.toPage); });
}

void ReportPanel::copy() { viewer_->copy(); }

bool ReportPanel::hasSelection() const { return viewer_->selectionLength() >= 1; }

}  // namespace frame

#include "moc_ReportPanel.cpp"
