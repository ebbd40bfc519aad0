#pragma once
// The Check tab: the design report of the selected section, built from the
// program's HTML template by the report engine and shown in the report
// viewer; printing, export as HTML with its pictures, and copying.
#include "frame/Global.h"
#include "frame/ReportPanel.h"
#include "platform/text/NumberFormat.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class QProgressBar;

namespace html {
class FooterCanvas;
class HtmlViewer;
}  // namespace html

namespace steel {
class ReportFill;
}  // namespace steel

namespace frame {

class TStatusBar;
struct ProgramDescription;

// The busy signs of a report build: hourglass, progress bar (4 steps, at 1)
// and "Loading report template:" in the status panel. They go again, the
// status text as it was, however the build ends.
class ReportBusy {
public:
    ReportBusy(TStatusBar* bar, QProgressBar* progress);
    ~ReportBusy();
    ReportBusy(const ReportBusy&) = delete;
    ReportBusy& operator=(const ReportBusy&) = delete;
    void setStatus(const QString& text);

private:
    TStatusBar* bar_;
    QProgressBar* progress_;
    QString rememberedStatus_;
};

// The design values the report cache keeps: the program's, in its order.
std::vector<double> reportCacheValues(const DesignState& state, const ProgramDescription& program);
// True when the report last filled was made for the state's section, table
// and design values and no header text has changed since.
bool reportIsCurrent(const DesignState& state, const ProgramDescription& program);

class TCheckForm : public TChildForm {
    Q_OBJECT
public:
    explicit TCheckForm(FormHost& mainForm);

    ReportPanel* Panel1 = nullptr;
    html::HtmlViewer* HTMLViewer1 = nullptr;

    // The report's HTML: the template as read, then changed by every
    // substitution; what the viewer shows and the export writes.
    QString ReportText;
    // Full path of the template last chosen.
    QString ReportTemplateName;
    // The page number the print footer draws.
    int PrintPageNo = 0;
    // The clock of the "<TIME>" and "<DATE>" header tags.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    // UM_UPDATEREPORT: reads the section's template, fills it and shows it,
    // unless the report shown is already current.
    void UpdateReport();
    // The header, then the program's substitutions, on ReportText.
    void FillReport();
    // Applies a formatter's substitutions to ReportText, in order.
    void ApplyReportFill(const steel::ReportFill& fill);
    // Records the report cache, clears ReportHeaderChanged and fills the
    // seven header tags: the first step of every formatter.
    void FillReportHeader();

    void ReplaceText(const QString& tag, const QString& value);
    void ReplaceFloat(const QString& tag, double value, text::FloatFormat format, int precision, int digits);
    void SelectAlternative(const QString& param, int k);
    static QString ReplaceAll(const QString& tag, const QString& value, const QString& text);
    static QString SelectAlternativeAll(const QString& param, int k, const QString& text);
    // One step of the main window's progress bar.
    void StepProgress();

    // UM_PRINTREPORT: print dialog, then the pages chosen with a footer each.
    void PrintReport();
    void PrintFooter(html::FooterCanvas& canvas);
    // UM_EXPORTREPORT: exports to the main window's save-dialog file name.
    void UMExportReport();
    // Writes the report to `fileName` (replacing it only once the new text is
    // complete) with its pictures copied into "Images" beside it.
    void ExportReport(const QString& fileName);
    // UM_COPYREPORT: the selected part of the report to the clipboard.
    void CopyReport();
    // Copy is offered while something in the report is selected.
    void SelectChange();
};

TChildForm* createCheckForm(FormHost& mainForm);

}  // namespace frame
