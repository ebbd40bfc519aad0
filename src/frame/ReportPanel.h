#pragma once
// The report panel of the design programs' Check tab and the shape browser's
// Report tab: a sunken panel holding the report viewer with its fonts, and
// what the user does with the report shown: print it with a footer on every
// page, export it as HTML with its pictures, copy a selection of it.
#include "platform/html/PrintMargins.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

class QPrinter;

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
// Draws a page footer's lines in Arial 8.
void drawReportFooter(html::FooterCanvas& canvas, const QList<FooterLine>& lines);

// Writes `reportText` to `fileName` (replacing it only once the new text is
// complete) with the pictures it shows from `exePath` copied into "Images"
// beside it; raises files::WriteError, with the system's reason, when the
// file cannot be written whole.
void exportReportFile(const QString& reportText, const QString& exePath, const QString& fileName);
// Copies the pictures for an export and returns the text to write.
QString copyReportImages(const QString& reportText, const QString& exePath, const QString& exportFile);

// Print and Export when no report is shown for the selected section.
inline const QString kNoReportText = QStringLiteral("There is no report for the selected section to print or export.");

class ReportPanel : public QFrame {
    Q_OBJECT
public:
    // Named "Panel1", with the viewer "HTMLViewer1" filling it inside its
    // bevel. The viewer shows the report in the forms' font; printed, the
    // report is set in a serif sized in points, and fixed-pitch text (pre,
    // tt, code) in a typewriter face on both.
    explicit ReportPanel(QWidget* parent);

    html::HtmlViewer* viewer() const { return viewer_; }

    // Shows the report of the selected section, its pictures taken from
    // `pictureFolder`.
    void showReport(const QString& html, const QString& pictureFolder);
    // Shows nothing: no section, or its report could not be made.
    void clearReport();
    bool reportShown() const { return reportShown_; }
    // True when a report is shown; otherwise says kNoReportText, so that the
    // text of an earlier section never goes out under this one.
    bool reportReady() const;

    // The print dialog, then the pages chosen with `margins`; `printPageNo`
    // starts one before the first page chosen, for the footer to count on.
    void print(const html::PrintMargins& margins, int& printPageNo);
    // The selection to the clipboard.
    void copy();
    // Something of the report is selected.
    bool hasSelection() const;

private:
    html::HtmlViewer* viewer_;
    bool reportShown_ = false;
};

}  // namespace frame
