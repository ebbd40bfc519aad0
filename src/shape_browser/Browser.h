#pragma once
// The shape browser's main window: the Table and Report tabs, the status bar
// naming the selected section, the menus, and the messages between its forms.
#include "frame/DesignState.h"
#include "frame/FileDialog.h"
#include "frame/MainWindowHelpers.h"
#include "frame/Messages.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QMenu;
class QProgressBar;
class QTabWidget;

namespace frame {
class TAboutForm;
class TSetupForm;
class TStatusBar;
}  // namespace frame

namespace shape_browser {

inline constexpr int UM_UPDATEREPORT = frame::WM_USER + 100;
inline constexpr int UM_PRINTREPORT = frame::WM_USER + 102;
inline constexpr int UM_EXPORTREPORT = frame::WM_USER + 103;
inline constexpr int UM_COPYREPORT = frame::WM_USER + 104;
inline constexpr int UM_APPLYFILTER = frame::WM_USER + 105;

// The browser's state: the design state's section, paths, report header
// (ReportCompany holds the report's title) and margins, plus what only the
// browser keeps.
struct BrowserState : frame::DesignState {
    QString TableTitle;
    // The gap is d - 2b of each section ("c=d" tables).
    bool GapPerSection = false;
    double Sx2 = 0;
};

class TTableForm;
class TReportForm;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QSize screenSize = frame::primaryScreenSize(), const QString& exePath = frame::programFolder());
    ~TMainForm() override;

    BrowserState State;

    QWidget* ClientArea = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TableSheet = nullptr;
    QWidget* ReportSheet = nullptr;
    frame::TStatusBar* AStatusBar = nullptr;
    QProgressBar* SBProgBar = nullptr;
    frame::TFileDialog SaveDialog1{frame::TFileDialog::Kind::Save};

    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Export1 = nullptr;
    QAction* PageSetup1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* MERLIXBrowser1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;

    // Created by FormShow, in page order.
    TTableForm* TableForm = nullptr;
    TReportForm* ReportForm = nullptr;
    frame::TSetupForm* SetupForm = nullptr;
    frame::TAboutForm* AboutForm = nullptr;

    // endApplication; tests replace it.
    std::function<void()> TerminateApplication;
    bool Terminating = false;

    void FormCreate(QSize screenSize, const QString& exePath);
    void FormShow();
    void PageChange();
    void DrawStatusPanel(QPainter& painter, int panel, const QRect& rect);
    void SetShapeName(const QString& name);
    void Print1Click();
    void Export1Click();
    void Copy1Click();
    void PageSetup1Click();
    void About1Click();
    void MERLIXBrowser1Click();
    void Exit1Click();
    bool reportShowing() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createComponents();
    int PrevPage = 0;
    bool shown = false;
};

// Runs the browser: application title, main window, message loop.
int runShapeBrowser();

}  // namespace shape_browser
