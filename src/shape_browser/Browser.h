/*
 * Declares the browser's main window, which owns the BrowserState that its Table and Report forms
 * share. It also implements frame::WindowHooks, the interface through which those forms reach the
 * status bar, progress bar, save dialog and Copy command. Menu actions map to the ...Click
 * methods, and PageChange and DrawStatusPanel respond to the tab control and the status bar. The
 * child forms are held as raw pointers that stay null until FormShow creates them.
 */
#pragma once
// The shape browser's main window: the Table and Report tabs, the status bar
// naming the selected section, the menus, and the messages between its forms.
#include "frame/FileDialog.h"
#include "frame/MainWindowHelpers.h"
#include "frame/WindowHooks.h"
#include "shape_browser/BrowserState.h"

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

class TTableForm;
class TReportForm;

class TMainForm : public QMainWindow, public frame::WindowHooks {
    Q_OBJECT
public:
    // Screen size and program folder default to the running system's own; a caller may pass them
    // explicitly instead.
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
    // TTableForm calls this after every filter, name search and cell click, so the window learns
    // the current row's name before the properties are reread.
    void SetShapeName(const QString& name) override;
    // TReportForm's busy indicator and TTableForm's section count write to this status bar.
    frame::TStatusBar* windowStatusBar() const override;
    QProgressBar* windowProgressBar() const override;
    // TReportForm::UMExportReport exports to the file name this returns.
    QString saveDialogFileName() const override;
    // TReportForm::SelectChange calls this with whether the report viewer has a selection.
    void enableCopy(bool enabled) override;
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
