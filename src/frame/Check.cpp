#include "frame/Check.h"

#include "frame/ConfigRecord.h"
#include "frame/DesignState.h"
#include "frame/LzExpand.h"
#include "frame/Main.h"
#include "frame/Messages.h"
#include "frame/ReportExport.h"
#include "frame/ReportText.h"
#include "frame/StatusBar.h"
#include "platform/dialogs/DialogService.h"
#include "platform/html/FooterCanvas.h"
#include "platform/html/HtmlViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSaveFile>

#include <stdexcept>

namespace frame {

namespace {

PrintDialogRunner& printDialogRunner() {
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
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.fromPage = printer.fromPage();
        range.toPage = printer.toPage();
    }
    return true;
}

QString statusText(const TStatusBar* bar) {
    return bar && !bar->Panels.isEmpty() ? bar->Panels[0].Text : QString();
}

void setStatusText(TStatusBar* bar, const QString& text) {
    if (!bar || bar->Panels.isEmpty()) return;
    bar->Panels[0].Text = text;
    bar->repaint();
}

void setStatusText(TMainForm& main, const QString& text) { setStatusText(main.AStatusBar, text); }

}  // namespace

ReportBusy::ReportBusy(TStatusBar* bar, QProgressBar* progress)
    : bar_(bar), progress_(progress), rememberedStatus_(statusText(bar)) {
    setStatusText(bar_, QStringLiteral("Loading report template:"));
    if (progress_) {
        progress_->setRange(0, 4);
        progress_->setValue(1);
        progress_->show();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

ReportBusy::~ReportBusy() {
    QApplication::restoreOverrideCursor();
    if (progress_) progress_->hide();
    setStatusText(bar_, rememberedStatus_);
}

void ReportBusy::setStatus(const QString& text) { setStatusText(bar_, text); }

ScopedPrintDialogRunner::ScopedPrintDialogRunner(PrintDialogRunner runner) : previous(printDialogRunner()) {
    printDialogRunner() = std::move(runner);
}

ScopedPrintDialogRunner::~ScopedPrintDialogRunner() { printDialogRunner() = std::move(previous); }

QList<FooterLine> reportFooterLines(const QString& title, int pageNo, const QString& projectName,
                                    const QString& projectArea, int width) {
    QList<FooterLine> lines;
    if (!title.isEmpty()) lines.append({80, 0, title, false});
    lines.append({80, 12, QStringLiteral("Page %1").arg(pageNo), false});
    if (!projectName.isEmpty()) lines.append({width - 80, 0, projectName, true});
    if (!projectArea.isEmpty()) lines.append({width - 80, 12, projectArea, true});
    return lines;
}

std::vector<double> reportCacheValues(const DesignState& s, const ProgramDescription& program) {
    return program.reportValues ? program.reportValues(s) : std::vector<double>{};
}

bool reportIsCurrent(const DesignState& s, const ProgramDescription& program) {
    // Exact comparisons: any change of an input, however small, rebuilds.
    return s.ShapeName == s.ReportCache.SectionName && s.ShapeTableName == s.ReportCache.TableName &&
           reportCacheValues(s, program) == s.ReportCache.Values && !s.ReportHeaderChanged;
}

TCheckForm::TCheckForm(TMainForm& mainForm) : TChildForm(mainForm, QStringLiteral("Check"), QSize(620, 388)) {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 6, 604, 348);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    HTMLViewer1 = new html::HtmlViewer(Panel1);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    HTMLViewer1->setGeometry(2, 2, 600, 344);
    HTMLViewer1->setFrameShape(QFrame::NoFrame);
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    HTMLViewer1->document()->setDefaultFont(font);
    HTMLViewer1->document()->setDefaultStyleSheet(
        QStringLiteral("pre, tt, code { font-family: \"Courier New\"; }"));
    HTMLViewer1->setPictureFolder(State.ExePath);
    connect(HTMLViewer1, &html::HtmlViewer::printFooter, this, &TCheckForm::PrintFooter, Qt::DirectConnection);
    connect(HTMLViewer1, &QTextEdit::selectionChanged, this, &TCheckForm::SelectChange);

    setHandler(UM_UPDATEREPORT, [this] { UpdateReport(); });
    setHandler(UM_PRINTREPORT, [this] { PrintReport(); });
    setHandler(UM_EXPORTREPORT, [this] { UMExportReport(); });
    setHandler(UM_COPYREPORT, [this] { CopyReport(); });
}

void TCheckForm::UpdateReport() {
    if (State.ShapeName.isEmpty()) {
        HTMLViewer1->clearReport();
        ReportShown = false;
        // So that choosing the same section again shows its report.
        State.ReportCache.SectionName = QStringLiteral("{Shape}");
        return;
    }
    if (reportIsCurrent(State, MainForm.Program)) return;

    HTMLViewer1->clearReport();
    HTMLViewer1->repaint();
    ReportShown = false;
    bool opened = false;
    {
        ReportBusy busy(MainForm.AStatusBar, MainForm.SBProgBar);
        const auto& templateName = MainForm.Program.templateName;
        ReportTemplateName = State.ExePath + (templateName ? templateName(State) : QString());
        const std::optional<QString> text = readTemplateFile(ReportTemplateName);
        StepProgress();
        if (text) {
            opened = true;
            ReportText = *text;
            setStatusText(MainForm, QStringLiteral("Generating design report:"));
            StepProgress();
            setStatusText(MainForm, QStringLiteral("Formatting design report:"));
            try {
                FillReport();
            } catch (...) {
                // No report is shown, so none may count as current.
                State.ReportCache.SectionName = QStringLiteral("{Shape}");
                throw;
            }
            HTMLViewer1->setPictureFolder(State.ExePath);
            HTMLViewer1->showHtml(ReportText);
            ReportShown = true;
        }
    }
    if (!opened) dialogs::showError(QStringLiteral("Error opening file ") + ReportTemplateName);
}

void TCheckForm::FillReport() {
    FillReportHeader();
    if (const auto& fill = MainForm.Program.reportFill) ApplyReportFill(fill(State));
}

void TCheckForm::ApplyReportFill(const steel::ReportFill& fill) {
    ReportText = steel::applyReportFill(ReportText, fill, [this] { StepProgress(); });
}

void TCheckForm::FillReportHeader() {
    State.ReportCache.SectionName = State.ShapeName;
    State.ReportCache.TableName = State.ShapeTableName;
    State.ReportCache.Values = reportCacheValues(State, MainForm.Program);
    State.ReportHeaderChanged = false;
    const ReportHeaderTexts header{State.ReportCompany, State.ReportProjectName, State.ReportProjectArea,
                                   State.ReportAuthor, State.ReportChecker};
    for (const auto& [tag, value] : reportHeaderReplacements(header, Now(), QLocale()))
        ReplaceText(tag, value);
    // Every program's report names its section here, escaped once.
    const auto [sectionTag, sectionText] = reportSectionReplacement(State.ShapeName);
    ReplaceText(sectionTag, sectionText);
}

void TCheckForm::ReplaceText(const QString& tag, const QString& value) {
    ReportText = ReplaceAll(tag, value, ReportText);
}

void TCheckForm::ReplaceFloat(const QString& tag, double value, text::FloatFormat format, int precision,
                              int digits) {
    ReplaceText(tag, text::formatFloat(value, format, precision, digits));
}

void TCheckForm::SelectAlternative(const QString& param, int k) {
    ReportText = SelectAlternativeAll(param, k, ReportText);
}

QString TCheckForm::ReplaceAll(const QString& tag, const QString& value, const QString& text) {
    return replaceAll(tag, value, text);
}

QString TCheckForm::SelectAlternativeAll(const QString& param, int k, const QString& text) {
    return selectAlternativeAll(param, k, text);
}

void TCheckForm::StepProgress() {
    if (QProgressBar* bar = MainForm.SBProgBar) bar->setValue(std::min(bar->value() + 1, bar->maximum()));
}

void printReport(html::HtmlViewer& viewer, const DesignState& state, QWidget* parent, int& printPageNo) {
    viewer.setPrintMargins({state.MarginLeft, state.MarginTop, state.MarginRight, state.MarginBottom});
    QPrinter printer(QPrinter::HighResolution);
    const int pages = viewer.printPageCount(printer);
    PrintRange range{1, pages, 1, pages};
    if (!runPrintDialog(parent, printer, range)) return;
    printPageNo = range.fromPage - 1;
    viewer.printPages(printer, range.fromPage, range.toPage);
}

void drawReportFooter(html::FooterCanvas& canvas, const QList<FooterLine>& lines) {
    canvas.setFont(QStringLiteral("Arial"), 8);
    for (const FooterLine& line : lines)
        canvas.drawText(line.x, line.y, line.text,
                        line.rightAligned ? html::FooterCanvas::Align::Right : html::FooterCanvas::Align::Left);
}

bool TCheckForm::reportToOutput() const {
    // The viewer is empty after a template or formatter failure; the text of
    // an earlier section must not go out under this one.
    if (!ReportShown) dialogs::showError(kNoReportText);
    return ReportShown;
}

void TCheckForm::PrintReport() {
    if (reportToOutput()) printReport(*HTMLViewer1, State, this, PrintPageNo);
}

void TCheckForm::PrintFooter(html::FooterCanvas& canvas) {
    ++PrintPageNo;
    drawReportFooter(canvas, reportFooterLines(HTMLViewer1->documentTitle(), PrintPageNo, State.ReportProjectName,
                                               State.ReportProjectArea, canvas.width()));
}

void TCheckForm::UMExportReport() {
    if (reportToOutput()) ExportReport(MainForm.SaveDialog1.FileName);
}

void TCheckForm::ExportReport(const QString& fileName) { exportReportFile(ReportText, State.ExePath, fileName); }

void exportReportFile(const QString& reportText, const QString& exePath, const QString& fileName) {
    // The new text goes to a temporary file that replaces the chosen one only
    // when it is complete, so a failed export leaves an earlier file intact.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error(file.errorString().toStdString());
    const QByteArray bytes = toWindows1252(copyReportImages(reportText, exePath, fileName));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

QString TCheckForm::CopyReportImages(const QString& exportFile) {
    return copyReportImages(ReportText, State.ExePath, exportFile);
}

QString copyReportImages(const QString& reportText, const QString& exePath, const QString& exportFile) {
    const QList<PictureReference> references = findPictureReferences(reportText);
    for (const PictureReference& reference : references) {
        const QString value = reportText.mid(reference.start, reference.length);
        const QString source = pictureSourcePath(exePath, value);
        const QString target = pictureTargetPath(exportFile, value);
        if (source.isEmpty() || target.isEmpty() || !QFileInfo(source).isFile() || QFileInfo::exists(target))
            continue;
        if (QDir().mkpath(QFileInfo(target).absolutePath())) copyFileLZ(source, target);
    }
    return exportedReportText(reportText, references);
}

bool TCheckForm::CopyFileLZ(const QString& source, const QString& dest) { return copyFileLZ(source, dest); }

void TCheckForm::CopyReport() { HTMLViewer1->copy(); }

void TCheckForm::SelectChange() {
    if (MainForm.Copy1) MainForm.Copy1->setEnabled(HTMLViewer1->selectionLength() >= 1);
}

TChildForm* createCheckForm(TMainForm& mainForm) { return new TCheckForm(mainForm); }

}  // namespace frame
