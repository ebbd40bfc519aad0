#pragma once
// The Report tab: the property sheet of the selected section, from its
// family's template; printing, export with pictures and copying as the
// design programs' reports do.
#include "frame/Check.h"
#include "frame/MessageDispatch.h"
#include "frame/WindowHooks.h"

#include <QWidget>

namespace shape_browser {

struct BrowserState;

// The footer of a report page: the document title and "Page n" at 80, the
// table title and the section ending 80 before the right edge.
QList<frame::FooterLine> browserFooterLines(const QString& title, int pageNo, const QString& tableTitle,
                                            const QString& shapeName, int width);

class TReportForm : public QWidget, public frame::MessageTarget {
    Q_OBJECT
public:
    TReportForm(frame::WindowHooks& window, BrowserState& state);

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
    frame::WindowHooks& Window;
    BrowserState& State;
};

}  // namespace shape_browser
