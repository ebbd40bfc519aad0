/*
 * Implements the Report tab, which acts on window messages rather than direct calls.
 * UM_UPDATEREPORT rebuilds the sheet from the current section's family template, and the print,
 * export and copy messages act on the sheet already shown. UpdateReport reads the template,
 * FillReport substitutes the header fields, table and section names and the section's numbers, and
 * the panel displays the result. During printing the viewer asks for each page's footer, which is
 * built from browserFooterLines.
 */
#include "shape_browser/Report.h"

#include "frame/ReportText.h"
#include "platform/dialogs/DialogService.h"
#include "platform/html/FooterCanvas.h"
#include "platform/html/HtmlViewer.h"
#include "shape_browser/BrowserRules.h"
#include "shape_browser/BrowserState.h"

#include <QLocale>
#include <QProgressBar>

namespace shape_browser {

QList<frame::FooterLine> browserFooterLines(const QString& title, int pageNo, const QString& tableTitle,
                                            const QString& shapeName, int width) {
    QList<frame::FooterLine> lines;
    // Empty texts add no line. The left column sits at x 80, and the right-aligned column ends at
    // width - 80; each second row sits 12 below the first.
    if (!title.isEmpty()) lines.append({80, 0, title, false});
    lines.append({80, 12, QStringLiteral("Page %1").arg(pageNo), false});
    if (!tableTitle.isEmpty()) lines.append({width - 80, 0, tableTitle, true});
    if (!shapeName.isEmpty()) lines.append({width - 80, 12, shapeName, true});
    return lines;
}

TReportForm::TReportForm(frame::WindowHooks& window, BrowserState& state)
    : QWidget(nullptr), MessageTarget(QStringLiteral("Report")), Window(window), State(state) {
    setObjectName(QStringLiteral("ReportForm"));
    resize(620, 388);
    Panel1 = new frame::ReportPanel(this);
    Panel1->setGeometry(5, 6, 604, 348);
    HTMLViewer1 = Panel1->viewer();
    HTMLViewer1->setPictureFolder(State.ExePath);
    // The connection is direct, so the footer is drawn on the canvas while the viewer is still
    // printing that page.
    connect(HTMLViewer1, &html::HtmlViewer::printFooter, this, &TReportForm::PrintFooter, Qt::DirectConnection);
    connect(HTMLViewer1, &QTextEdit::selectionChanged, this, &TReportForm::SelectChange);

    setHandler(UM_UPDATEREPORT, [this] { UpdateReport(); });
    setHandler(UM_PRINTREPORT, [this] { PrintReport(); });
    setHandler(UM_EXPORTREPORT, [this] { UMExportReport(); });
    setHandler(UM_COPYREPORT, [this] { CopyReport(); });
}

void TReportForm::UpdateReport() {
    // Rebuilt every time: the browser keeps no record of the report shown.
    Panel1->clearReport();
    // With no section chosen, the panel stays cleared and no template is read.
    if (State.ShapeName.isEmpty()) return;
    HTMLViewer1->repaint();
    bool opened = false;
    {
        // The inner braces end the busy indicator before the error dialog below can appear.
        frame::ReportBusy busy(Window.windowStatusBar(), Window.windowProgressBar());
        ReportTemplateName = State.ExePath + reportTemplateFile(State.ShapeCode);
        const std::optional<QString> text = frame::readTemplateFile(ReportTemplateName);
        Window.windowProgressBar()->setValue(2);
        if (text) {
            opened = true;
            ReportText = *text;
            busy.setStatus(QStringLiteral("Generating design report:"));
            Window.windowProgressBar()->setValue(3);
            busy.setStatus(QStringLiteral("Formatting design report:"));
            FillReport();
            Panel1->showReport(ReportText, State.ExePath);
        }
    }
    // The message names the full path that was tried, for example the program folder followed by
    // W_RPT.HTM.
    if (!opened) dialogs::showError(QStringLiteral("Error opening file ") + ReportTemplateName);
}

void TReportForm::FillReport() {
    // The flag is cleared because the header values read below are now in the report.
    State.ReportHeaderChanged = false;
    const frame::ReportHeaderTexts header{State.ReportCompany, State.ReportProjectName, State.ReportProjectArea,
                                          QString(), QString()};
    for (const auto& [tag, value] : frame::reportHeaderReplacements(header, Now(), QLocale())) {
        // The browser's reports name no author or checker.
        if (tag == QStringLiteral("&lt;AUTHOR&gt;") || tag == QStringLiteral("&lt;CHECKED&gt;")) continue;
        ReportText = frame::replaceAll(tag, value, ReportText);
    }
    // The table and section names pass through reportHtmlText before they go into the HTML.
    ReportText = frame::replaceAll(QStringLiteral("{sType}"), frame::reportHtmlText(State.TableTitle), ReportText);
    ReportText = frame::replaceAll(QStringLiteral("{sName}"), frame::reportHtmlText(State.ShapeName), ReportText);
    const ReportValues values{State.ShapeCode, State.SectionProperties, State.MemberGap, State.Sx2};
    ReportText = steel::applyReportFill(ReportText, propertyReportFill(values), [] {});
}

void TReportForm::PrintReport() {
    // When no report is ready, the print message does nothing.
    if (Panel1->reportReady())
        Panel1->print({State.MarginLeft, State.MarginTop, State.MarginRight, State.MarginBottom}, PrintPageNo);
}

void TReportForm::PrintFooter(html::FooterCanvas& canvas) {
    // The counter rises once per footer request, so each footer shows the number of footers drawn
    // since PrintPageNo was last set.
    ++PrintPageNo;
    frame::drawReportFooter(canvas, browserFooterLines(HTMLViewer1->documentTitle(), PrintPageNo, State.TableTitle,
                                                       State.ShapeName, canvas.width()));
}

void TReportForm::UMExportReport() {
    if (Panel1->reportReady()) ExportReport(Window.saveDialogFileName());
}

void TReportForm::ExportReport(const QString& fileName) {
    frame::exportReportFile(ReportText, State.ExePath, fileName);
}

void TReportForm::CopyReport() { Panel1->copy(); }

// Copy is enabled only while the viewer has a selection.
void TReportForm::SelectChange() { Window.enableCopy(Panel1->hasSelection()); }

}  // namespace shape_browser

#include "moc_Report.cpp"
