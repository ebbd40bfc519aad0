/*
 * Builds, caches and serves the Check tab's report. UpdateReport does nothing while
 * reportIsCurrent finds the cached section, table, design values and header flag unchanged.
 * Otherwise it reads the template under a ReportBusy guard. It then fills the header, which
 * records the cache, and the program's substitutions into ReportText, and shows the result.
 * Setting the cached section name to "{Shape}" makes the next comparison with a real section name
 * fail, forcing a rebuild. The message handlers route print, export and copy to the ReportPanel.
 */
#include "frame/Check.h"

#include "frame/DesignState.h"
#include "frame/FormHost.h"
#include "frame/LzExpand.h"
#include "frame/Messages.h"
#include "frame/ReportText.h"
#include "frame/StatusBar.h"
#include "platform/dialogs/DialogService.h"
#include "platform/html/FooterCanvas.h"
#include "platform/html/HtmlViewer.h"
#include "steel/ReportFill.h"

#include <QApplication>
#include <QProgressBar>

namespace frame {

namespace {

// A null bar or a bar without panels gives an empty text, and setStatusText then does nothing, so
// a window without a status bar still works.
QString statusText(const TStatusBar* bar) { return bar && !bar->Panels.isEmpty() ? bar->Panels[0].Text : QString(); }

void setStatusText(TStatusBar* bar, const QString& text) {
    if (!bar || bar->Panels.isEmpty()) return;
    bar->Panels[0].Text = text;
    // repaint rather than update, so the text shows at once while the build runs without returning
    // to the event loop.
    bar->repaint();
}

void setStatusText(FormHost& main, const QString& text) { setStatusText(main.windowStatusBar(), text); }

}  // namespace

ReportBusy::ReportBusy(TStatusBar* bar, QProgressBar* progress)
    : bar_(bar), progress_(progress), rememberedStatus_(statusText(bar)) {
    setStatusText(bar_, QStringLiteral("Loading report template:"));
    if (progress_) {
        // Range 0 to 4, starting at 1: reading the template and starting the fill each add one,
        // and StepProgress clamps any further steps at 4.
        progress_->setRange(0, 4);
        progress_->setValue(1);
        progress_->show();
    }
    // Each override cursor is paired with the single restore in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

ReportBusy::~ReportBusy() {
    QApplication::restoreOverrideCursor();
    if (progress_) progress_->hide();
    setStatusText(bar_, rememberedStatus_);
}

void ReportBusy::setStatus(const QString& text) { setStatusText(bar_, text); }

std::vector<double> reportCacheValues(const DesignState& s, const ProgramDescription& program) {
    // Without a reportValues function the list is empty, so currency rests only on the names and
    // the header flag.
    return program.reportValues ? program.reportValues(s) : std::vector<double>{};
}

bool reportIsCurrent(const DesignState& s, const ProgramDescription& program) {
    // Exact comparisons: any change of an input, however small, rebuilds.
    return s.ShapeName == s.ReportCache.SectionName && s.ShapeTableName == s.ReportCache.TableName &&
           reportCacheValues(s, program) == s.ReportCache.Values && !s.ReportHeaderChanged;
}

TCheckForm::TCheckForm(FormHost& mainForm) : TChildForm(mainForm, QStringLiteral("Check"), QSize(620, 388)) {
    Panel1 = new ReportPanel(this);
    Panel1->setGeometry(5, 6, 604, 348);
    HTMLViewer1 = Panel1->viewer();
    HTMLViewer1->setPictureFolder(State.ExePath);
    // A direct connection draws each footer on the canvas while the viewer is still printing that
    // page.
    connect(HTMLViewer1, &html::HtmlViewer::printFooter, this, &TCheckForm::PrintFooter, Qt::DirectConnection);
    connect(HTMLViewer1, &QTextEdit::selectionChanged, this, &TCheckForm::SelectChange);

    setHandler(UM_UPDATEREPORT, [this] { UpdateReport(); });
    setHandler(UM_PRINTREPORT, [this] { PrintReport(); });
    setHandler(UM_EXPORTREPORT, [this] { UMExportReport(); });
    setHandler(UM_COPYREPORT, [this] { CopyReport(); });
}

void TCheckForm::UpdateReport() {
    if (State.ShapeName.isEmpty()) {
        Panel1->clearReport();
        // So that choosing the same section again shows its report.
        State.ReportCache.SectionName = QStringLiteral("{Shape}");
        return;
    }
    if (reportIsCurrent(State, MainForm.Program)) return;

    Panel1->clearReport();
    // Shows the blank viewer before the slow build starts.
    HTMLViewer1->repaint();
    bool opened = false;
    {
        ReportBusy busy(MainForm.windowStatusBar(), MainForm.windowProgressBar());
        const auto& templateName = MainForm.Program.templateName;
        // Without a templateName function the path is the program folder alone.
        ReportTemplateName = State.ExePath + (templateName ? templateName(State) : QString());
        const std::optional<QString> text = readTemplateFile(ReportTemplateName);
        StepProgress();
        if (text) {
            opened = true;
            ReportText = *text;
            setStatusText(MainForm, QStringLiteral("Generating design report:"));
            StepProgress();
            setStatusText(MainForm, QStringLiteral("Formatting design report:"));
            // FillReportHeader records the cache before the substitutions run, so a throw from a
            // later substitution would leave a stale report counted as current; hence the reset
            // before rethrowing.
            try {
                FillReport();
            } catch (...) {
                // No report is shown, so none may count as current.
                State.ReportCache.SectionName = QStringLiteral("{Shape}");
                throw;
            }
            Panel1->showReport(ReportText, State.ExePath);
        }
    }
    if (!opened) dialogs::showError(QStringLiteral("Error opening file ") + ReportTemplateName);
}

void TCheckForm::FillReport() {
    FillReportHeader();
    // Without a reportFill function, only the header is filled.
    if (const auto& fill = MainForm.Program.reportFill) ApplyReportFill(fill(State));
}

void TCheckForm::ApplyReportFill(const steel::ReportFill& fill) {
    // StepProgress is handed to the engine so that each step of the fill advances the bar.
    ReportText = steel::applyReportFill(ReportText, fill, [this] { StepProgress(); });
}

void TCheckForm::FillReportHeader() {
    // The cache is recorded as the first step, from the same state the substitutions use.
    State.ReportCache.SectionName = State.ShapeName;
    State.ReportCache.TableName = State.ShapeTableName;
    State.ReportCache.Values = reportCacheValues(State, MainForm.Program);
    State.ReportHeaderChanged = false;
    const ReportHeaderTexts header{State.ReportCompany, State.ReportProjectName, State.ReportProjectArea,
                                   State.ReportAuthor, State.ReportChecker};
    // Now is a replaceable member, so the time and date tags take whatever clock it holds; dates
    // are formatted in the default QLocale.
    for (const auto& [tag, value] : reportHeaderReplacements(header, Now(), QLocale())) ReplaceText(tag, value);
    // Every program's report names its section here, escaped once.
    const auto [sectionTag, sectionText] = reportSectionReplacement(State.ShapeName);
    ReplaceText(sectionTag, sectionText);
}

void TCheckForm::ReplaceText(const QString& tag, const QString& value) {
    ReportText = ReplaceAll(tag, value, ReportText);
}

void TCheckForm::ReplaceFloat(const QString& tag, double value, text::FloatFormat format, int precision, int digits) {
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
    // Clamped, so more steps than the range allows leave the bar full rather than pushing past its
    // maximum.
    if (QProgressBar* bar = MainForm.windowProgressBar()) bar->setValue(std::min(bar->value() + 1, bar->maximum()));
}

void TCheckForm::PrintReport() {
    if (Panel1->reportReady())
        Panel1->print({State.MarginLeft, State.MarginTop, State.MarginRight, State.MarginBottom}, PrintPageNo);
}

void TCheckForm::PrintFooter(html::FooterCanvas& canvas) {
    // Incremented before drawing, so the first footer shows PrintPageNo plus one.
    ++PrintPageNo;
    drawReportFooter(canvas, reportFooterLines(HTMLViewer1->documentTitle(), PrintPageNo, State.ReportProjectName,
                                               State.ReportProjectArea, canvas.width()));
}

void TCheckForm::UMExportReport() {
    // Export and print both do nothing until a report has been shown.
    if (Panel1->reportReady()) ExportReport(MainForm.saveDialogFileName());
}

void TCheckForm::ExportReport(const QString& fileName) { exportReportFile(ReportText, State.ExePath, fileName); }

void TCheckForm::CopyReport() { Panel1->copy(); }

void TCheckForm::SelectChange() { MainForm.enableCopy(Panel1->hasSelection()); }

TChildForm* createCheckForm(FormHost& mainForm) { return new TCheckForm(mainForm); }

}  // namespace frame

#include "moc_Check.cpp"
