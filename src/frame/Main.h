#pragma once
// The main window of a design program: the page control with the program's
// tab forms laid over it, the status bar naming the selected section, the menus,
// the open and save dialogs, and the messages each tab switch, open and save
// send to the forms.
#include "frame/FileDialog.h"
#include "frame/FormHost.h"
#include "frame/MainWindowHelpers.h"

#include <QMainWindow>
#include <QSize>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QProgressBar;
class QTabWidget;

namespace shell {
class TerminationSignals;
}

namespace frame {

class TAboutForm;
class TChildForm;
class TSetupForm;
class TSplashForm;
class TStatusBar;
class MessageTarget;

class TMainForm : public QMainWindow, public FormHost {
    Q_OBJECT
public:
    // Runs FormCreate: placement on `screenSize`, defaults, ExePath (and the
    // current folder) := `exePath`, WorkDir from the CD configuration file.
    // `entrySplash`: a splash the program entry already shows; the window
    // takes it over (advancing it from its FormCreate on) instead of making
    // its own in FormShow.
    explicit TMainForm(const ProgramDescription& program, QSize screenSize = primaryScreenSize(),
                       const QString& exePath = programFolder(), TSplashForm* entrySplash = nullptr);
    ~TMainForm() override;

    QWidget* ClientArea = nullptr;
    QTabWidget* PageControl1 = nullptr;
    // The tab sheets in tab order, named as the program's tabs name them
    // ("DesignSheet", "SelectSheet" ...).
    std::vector<QWidget*> Sheets;
    TStatusBar* AStatusBar = nullptr;
    QProgressBar* SBProgBar = nullptr;
    TFileDialog OpenDialog1{TFileDialog::Kind::Open};
    TFileDialog SaveDialog1{TFileDialog::Kind::Save};

    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Export1 = nullptr;
    QAction* PageSetup1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* N1 = nullptr;
    QAction* MERLIXBrowser1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* UseMetricDesignations1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;

    // The tab forms in tab order; created by FormShow.
    std::vector<TChildForm*> ChildForms;
    TChildForm* form(TabRole role) const override;
    bool showing(TabRole role) const override;
    TStatusBar* windowStatusBar() const override;
    QProgressBar* windowProgressBar() const override;
    QString saveDialogFileName() const override;
    void enableCopy(bool enabled) override;
    // Created by the program entry after the main window.
    TSetupForm* SetupForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    // Exists only while the start-up runs (FormShow, or from FormCreate when
    // the program entry made it).
    TSplashForm* SplashForm = nullptr;

    // The arguments after the program's name; the first names a configuration
    // file to open at start-up.
    QStringList Arguments;
    // endApplication; tests replace it.
    std::function<void()> TerminateApplication;
    // Set once the program has been told to end.
    bool Terminating = false;
    // Ends the program: File > Exit, the window's close button and a failed
    // start-up all come here. Runs FormClose first.
    void Terminate();

    void FormCreate(QSize screenSize, const QString& exePath);
    void FormShow();
    // Clears the screening marks the Sections tab leaves in the shared
    // section table. Every way out of the program runs it (Terminate, and
    // the end of the message loop for a session that ends without either);
    // only the first call does the work.
    void FormClose();
    void PageChange();
    void DrawStatusPanel(QPainter& painter, int panel, const QRect& rect);

    void SetShapeName(const QString& name) override;
    void SetDefaults();
    void OpenConfigFile(const QString& fileName);
    void SaveConfigFile();

    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Export1Click();
    void PageSetup1Click();
    void Print1Click();
    void Copy1Click();
    // The menu has already toggled the item's check mark.
    void MetricDesigClick();
    void Contents1Click();
    void About1Click();
    void MERLIXBrowser1Click();
    void Exit1Click();

    static QString UpDirs(const QString& path, int levels);

    int activeTab() const;
    MessageTarget* setupTarget() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createComponents();
    void createMenus();
    void setSplashProgress(int percent);
    void prepareSaveDialog();
    // Save As: the dialog, then the case written under the name chosen.
    void SaveUnderChosenName();
    void sendApplyMessages();
    void sendSaveMessages();
    // The record the forms would save now; Config itself is left as it is.
    TConfigRecord formsRecord();
    // Puts the forms back on the case the state holds, showing `shown` (a
    // record from formsRecord), and computes it again.
    void showRecord(const TConfigRecord& shown);

    QSize screen;
    bool shown = false;
    bool shapeTableReset = false;
};

// Shows the main window, whose start-up runs now, then runs the message loop
// until the program ends. Returns at once when the start-up has already told
// the program to end: a request made inside a message box's loop before the
// main loop runs would otherwise be lost. A `termination` signal (SIGTERM,
// SIGINT, SIGHUP) caught since it was made ends the program from the message
// loop on, as the end of the desktop session does: the start-up runs to its
// end first, and leaving resets the shape table.
int runMainWindow(TMainForm& mainForm, shell::TerminationSignals* termination = nullptr);

}  // namespace frame
