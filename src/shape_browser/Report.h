#pragma once
// The Report tab: the property sheet of the selected section, from its
// family's template; printing, export with pictures and copying as the
// design programs' reports do.
#include "frame/Check.h"
#include "frame/MessageDispatch.h"

#include <QWidget>

namespace shape_browser {

class TMainForm;
struct BrowserState;

// The footer of a report page: the document title and "Page n" at 80, the
// table title and the section ending 80 before the right edge.
QList<frame::FooterLine> browserFooterLines(const QString& title, int pageNo, const QString& tableTitle,
                                            const QString& shapeName, int width);

class TReportForm : public QWidget, public frame::MessageTarget {
    Q_OBJECT
public:
    explicit TReportForm(TMainForm& mainForm);

    frame::ReportPanel* Panel1 = nullptr;
    html::HtmlViewer* HTMLViewer1 = nullptr;
    QString ReportText;
    QString ReportTemplateName;
    int PrintPageNo = 0;
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    void UpdateReport();
    void FillReport();
    // Print and Export refuse when no section's report is shown.
    void PrintReport();
    void PrintFooter(html::FooterCanvas& canvas);
    void UMExportReport();
    void ExportReport(const QString& fileName);
    void CopyReport();
    void SelectChange();

private:
    TMainForm& MainForm;
    BrowserState& State;
};

}  // namespace shape_browser
