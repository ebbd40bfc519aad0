#pragma once
// The Check tab: the design report of the selected section, built from the
// program's HTML template by the report engine and shown in the report
// viewer; printing, export as HTML with its pictures, and copying.
#include "frame/Global.h"
#include "frame/ProgramDescription.h"
#include "steel/ReportFill.h"
#include "platform/text/NumberFormat.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QFrame;
class QPrinter;
class QProgressBar;

namespace html {
class FooterCanvas;
class HtmlViewer;
}  // namespace html

namespace frame {

// The page range of a print: the dialog shows it and the user may narrow it.
struct PrintRange {
    int fromPage = 1;
    int toPage = 1;
    int minPage = 1;
    int maxPage = 1;
};

// Shows the print dialog for `printer`; on confirmation `range` holds the
// pages chosen and the result is true.
using PrintDialogRunner = std::function<bool(QPrinter& printer, PrintRange& range)>;

// Replaces the real print dialog for as long as the guard lives.
class ScopedPrintDialogRunner {
public:
    explicit ScopedPrintDialogRunner(PrintDialogRunner runner);
    ~ScopedPrintDialogRunner();
    ScopedPrintDialogRunner(const ScopedPrintDialogRunner&) = delete;
    ScopedPrintDialogRunner& operator=(const ScopedPrintDialogRunner&) = delete;

private:
    PrintDialogRunner previous;
};

// One text of a printed page's footer, in footer units; `x` is the right
// end of the text when `rightAligned`.
struct FooterLine {
    int x = 0;
    int y = 0;
    QString text;
    bool rightAligned = false;
    bool operator==(const FooterLine&) const = default;
};

// The footer of a report page on a canvas `width` wide: the document title
// and "Page n" on the left, project name and area ending 80 units before the
// right edge. Empty texts are left out.
QList<FooterLine> reportFooterLines(const QString& title, int pageNo, const QString& projectName,
                                    const QString& projectArea, int width);

class TStatusBar;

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

// Prints the viewer's report with the state's margins after the print
// dialog; `printPageNo` starts one before the first page chosen.
void printReport(html::HtmlViewer& viewer, const DesignState& state, QWidget* parent, int& printPageNo);
// Draws a page footer's lines in Arial 8.
void drawReportFooter(html::FooterCanvas& canvas, const QList<FooterLine>& lines);
// Writes `reportText` to `fileName` (replacing it only once the new text is
// complete) with the pictures it shows from `exePath` copied into "Images"
// beside it; raises std::runtime_error when the file cannot be written.
void exportReportFile(const QString& reportText, const QString& exePath, const QString& fileName);
// Copies the pictures for an export and returns the text to write.
QString copyReportImages(const QString& reportText, const QString& exePath, const QString& exportFile);

// The design values the report cache keeps: the program's, in its order.
std::vector<double> reportCacheValues(const DesignState& state, const ProgramDescription& program);
// True when the report last filled was made for the state's section, table
// and design values and no header text has changed since.
bool reportIsCurrent(const DesignState& state, const ProgramDescription& program);

// Print and Export when no report is shown for the selected section.
inline const QString kNoReportText = QStringLiteral("There is no report for the selected section to print or export.");

class TCheckForm : public TChildForm {
    Q_OBJECT
public:
    explicit TCheckForm(TMainForm& mainForm);

    QFrame* Panel1 = nullptr;
    html::HtmlViewer* HTMLViewer1 = nullptr;

    // The report's HTML: the template as read, then changed by every
    // substitution; what the viewer shows and the export writes.
    QString ReportText;
    // Full path of the template last chosen.
    QString ReportTemplateName;
    // The page number the print footer draws.
    int PrintPageNo = 0;
    // The viewer shows the report of the selected section.
    bool ReportShown = false;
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
    // Copies the report's pictures for an export to `exportFile` and returns
    // the text to write, whose picture references point into "Images".
    QString CopyReportImages(const QString& exportFile);
    static bool CopyFileLZ(const QString& source, const QString& dest);
    // UM_COPYREPORT: the selected part of the report to the clipboard.
    void CopyReport();
    // Copy is offered while something in the report is selected.
    void SelectChange();

private:
    // True when a report is shown; otherwise says so.
    bool reportToOutput() const;
};

TChildForm* createCheckForm(TMainForm& mainForm);

}  // namespace frame
