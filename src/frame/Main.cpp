/*
 * Builds the main window of a design program from a ProgramDescription and drives its tab forms by
 * messages. The constructor lays out the widgets and menus, then runs FormCreate, which loads
 * defaults into State. The first show event runs FormShow, which creates the tab forms while
 * advancing the splash, places them and opens any file named first in Arguments. After that, tab
 * switches, opens and saves send load, save, filter, redraw and report messages to forms that
 * share State. Terminate and the application's aboutToQuit both reach FormClose, which does its
 * work once.
 */
#include "frame/Main.h"

#include "frame/About.h"
#include "frame/ConfigFile.h"
#include "frame/FormFont.h"
#include "frame/Global.h"
#include "frame/HelpWindow.h"
#include "frame/MessageDispatch.h"
#include "frame/Messages.h"
#include "frame/Paths.h"
#include "frame/Pictures.h"
#include "frame/Select.h"
#include "frame/Setup.h"
#include "frame/Splash.h"
#include "frame/StatusBar.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/SuiteApplication.h"
#include "platform/shell/ShellService.h"
#include "platform/shell/TerminationSignals.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <optional>

namespace frame {
namespace {

// Runs a menu handler; an error escaping it goes to the default error message.
template <typename Handler>
void connectGuarded(QAction* action, Handler handler) {
    // The action is the connection's context, so the connection ends with the action; the lambda
    // holds its own copy of handler.
    QObject::connect(action, &QAction::triggered, action, [handler] { dialogs::guarded(handler); });
}

}  // namespace

void showModeless(QWidget* form) {
    // A null form is ignored; raise and activateWindow bring an already open form to the front.
    if (!form) return;
    form->show();
    form->raise();
    form->activateWindow();
}

// Asks the shell for something; a refusal or an error raised by the call
// shows `failure` in the error box.
void askShell(const std::function<bool()>& request, const QString& failure) {
    bool done = false;
    try {
        done = request();
    } catch (...) {
        done = false;
    }
    if (!done) dialogs::showError(failure);
}

void startLauncher(const QString& exePath) {
    // The program is the browser in the tbk folder under what UpDirs gives for two levels above
    // exePath.
    const QString folder = UpDirs(exePath, 2) + QStringLiteral("tbk") + QDir::separator();
    const QString program = folder + QStringLiteral("browser");
    // The lambda takes program and folder by reference; askShell runs it before startLauncher
    // returns.
    askShell([&] { return shell::service().startProgram(program, {}, folder); },
             QStringLiteral("Unable to start browser ") + program);
}

namespace {

// Runs `action` from the message loop once `window` is exposed, looking
// again every 20 ms for about a second in case the platform never says so.
void whenOnScreen(QWidget* window, std::function<void()> action, int delay = 0, int triesLeft = 50) {
    // The timer's context is window, so a pending check is dropped if the window is destroyed.
    // Each retry is a new single shot 20 ms later with one try fewer, and after the last one the
    // action runs anyway.
    QTimer::singleShot(delay, window, [window, action = std::move(action), triesLeft]() mutable {
        const bool exposed = window->windowHandle() && window->windowHandle()->isExposed();
        if (exposed || triesLeft <= 0)
            action();
        else
            whenOnScreen(window, std::move(action), 20, triesLeft - 1);
    });
}

}  // namespace

QRect mainWindowPlacement(QSize screenSize) {
    // The vertical centring uses 481 while the returned height is 452. Example: 1024×768 gives
    // left 192 and top trunc(143.5) = 143. trunc rounds toward zero, so a screen 600 wide gives
    // left -20.
    const int left = static_cast<int>(std::trunc((screenSize.width() - 640) * 0.5));
    const int top = static_cast<int>(std::trunc((screenSize.height() - 481) * 0.5));
    return {left, top, 640, 452};
}

QSize primaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 1024×768 is assumed.
    return screen ? screen->size() : QSize(1024, 768);
}

QString programFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    // The slash is added before conversion, so the result ends in the native separator: /opt/app
    // becomes /opt/app/.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return QDir::toNativeSeparators(folder);
}

void endApplication() {
    // Not quit(): that closes every window first, and a main window's close
    // handler would end the program a second time.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

QString changeFileExt(const QString& fileName, const QString& extension) {
    // Both separator kinds count, and a dot counts only when it follows the last one. Examples:
    // a/b.cfg with .htm gives a/b.htm, while dir.v2/file gives dir.v2/file.htm. With no separator
    // and no dot, both indexes are -1 and the extension is appended.
    const int separator = qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot > separator) return fileName.left(dot) + extension;
    return fileName + extension;
}

TMainForm::TMainForm(const ProgramDescription& program, QSize screenSize, const QString& exePath,
                     TSplashForm* entrySplash)
    : FormHost(program) {
    // Set before FormCreate, so its setSplashProgress call can advance a splash the entry made.
    SplashForm = entrySplash;
    TerminateApplication = endApplication;
    // FormCreate hides SBProgBar and disables Print1, Export1 and Copy1, so it runs after both
    // builders.
    createComponents();
    createMenus();
    FormCreate(screenSize, exePath);
    // The end of the desktop session leaves the message loop without a close
    // or an exit command.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this,
                [this] { dialogs::guarded([this] { FormClose(); }); });
}

TMainForm::~TMainForm() {
    // The forms refer to the design state; they go before it does.
    delete SplashForm;
    delete SetupForm;
    delete AboutForm;
    for (TChildForm*& form : ChildForms) {
        delete form;
        form = nullptr;
    }
}

void TMainForm::createComponents() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(Program.designedCaption);
    setFont(formFont());
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(ClientArea);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(3, 0, 625, 385);
    for (const TabDescription& tab : Program.tabs) {
        // There is one new sheet per program tab. ChildForms gets the same number of null slots,
        // so one tab index serves both.
        QWidget* sheet = new QWidget;
        sheet->setObjectName(tab.sheetName);
        Sheets.push_back(sheet);
        PageControl1->addTab(sheet, tab.caption);
    }
    // The vector keeps the tab count from here on, with null slots until FormShow fills them.
    ChildForms.assign(Program.tabs.size(), nullptr);
    PageControl1->setCurrentIndex(0);
    // Connected after setCurrentIndex(0), so adding the tabs does not run PageChange before the
    // forms exist.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { dialogs::guarded([this] { PageChange(); }); });

    AStatusBar = new TStatusBar(ClientArea);
    AStatusBar->setObjectName(QStringLiteral("AStatusBar"));
    AStatusBar->setGeometry(1, 386, 629, 19);
    QPalette black = AStatusBar->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    AStatusBar->setPalette(black);
    // DrawStatusPanel and OnMeasurePanel act only on index 1, the Select panel.
    AStatusBar->Panels = {TStatusPanel{QStringLiteral("Table"), 375, false},
                          TStatusPanel{QStringLiteral("Select"), 75, true}};
    AStatusBar->OnDrawPanel = [this](QPainter& painter, int panel, const QRect& rect) {
        DrawStatusPanel(painter, panel, rect);
    };
    // A long section name widens its panel into the table panel.
    AStatusBar->OnMeasurePanel = [this](int panel) {
        return panel == 1 ? sectionPanelWidth(AStatusBar->fontMetrics(), State.ShapeName) : 0;
    };

    SBProgBar = new QProgressBar(ClientArea);
    SBProgBar->setObjectName(QStringLiteral("SBProgBar"));
    SBProgBar->setGeometry(169, 390, 205, 13);
    SBProgBar->setRange(0, 100);
    SBProgBar->setTextVisible(false);
    // Raised above the status bar created just before it; FormShow raises it again after laying
    // the tab forms over the client area.
    SBProgBar->raise();

    OpenDialog1.DefaultExt = QStringLiteral("cfg");
    OpenDialog1.Filter = QStringLiteral("Configuration File (*.CFG)|*.CFG");
}

void TMainForm::createMenus() {
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
    Options1 = menuBar()->addMenu(QStringLiteral("&Options"));
    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));

    // Each action is named after its field so it can be found by objectName, and the
    // pointer-to-member handler is bound to this.
    const auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TMainForm::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connectGuarded(action, [this, handler] { (this->*handler)(); });
        return action;
    };
    Open1 = item(File1, "Open1", QStringLiteral("&Open"), &TMainForm::Open1Click);
    Save1 = item(File1, "Save1", QStringLiteral("&Save"), &TMainForm::Save1Click);
    SaveAs1 = item(File1, "SaveAs1", QStringLiteral("Save &As"), &TMainForm::SaveAs1Click);
    Export1 = item(File1, "Export1", QStringLiteral("E&xport ..."), &TMainForm::Export1Click);
    PageSetup1 = item(File1, "PageSetup1", QStringLiteral("Page Set&up ..."), &TMainForm::PageSetup1Click);
    Print1 = item(File1, "Print1", QStringLiteral("&Print ..."), &TMainForm::Print1Click);
    N1 = File1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    MERLIXBrowser1 =
        item(File1, "MERLIXBrowser1", QStringLiteral("Open MERLIX &Browser"), &TMainForm::MERLIXBrowser1Click);
    N2 = File1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Exit1 = item(File1, "Exit1", QStringLiteral("&Exit"), &TMainForm::Exit1Click);
    Copy1 = item(Edit1, "Copy1", QStringLiteral("&Copy"), &TMainForm::Copy1Click);
    UseMetricDesignations1 = item(Options1, "UseMetricDesignations1", QStringLiteral("&Use Metric Designations"),
                                  &TMainForm::MetricDesigClick);
    UseMetricDesignations1->setCheckable(true);
    // Checked to match setUseMetric(State, true) in FormCreate; a click flips the mark before
    // MetricDesigClick reads it.
    UseMetricDesignations1->setChecked(true);
    Contents1 = item(Help1, "Contents1", QStringLiteral("&Overview"), &TMainForm::Contents1Click);
    About1 = item(Help1, "About1", QStringLiteral("&About"), &TMainForm::About1Click);
}

void TMainForm::FormCreate(QSize screenSize, const QString& exePath) {
    // Kept for FormShow, which places a splash it makes itself on this size.
    screen = screenSize;
    const QRect place = mainWindowPlacement(screenSize);
    move(place.topLeft());
    resize(place.size());

    State.PrevPage = 0;
    setWindowTitle(untitledCaption(Program));
    SetDefaults();
    copyWorkingVariables(State, Program, State.Config);
    // Set after copyWorkingVariables, so these values replace whatever the copy left.
    State.ModulusE = 200000;
    State.ModulusG = 77000;
    State.Phi = 0.9;

    SBProgBar->hide();
    State.GraphDirty = State.SectionsDirty = true;
    State.MfxWindowChanged = State.MfyWindowChanged = State.LyWindowChanged = true;
    State.SectionsFirstShow = State.IsUntitled = State.DatabaseOK = true;
    State.SectionOK = true;
    State.ClassHTable = State.ShapeSelected = false;
    setUseMetric(State, true);
    SetShapeName(QString());

    // Afterwards only PageChange on the Check tab enables Print and Export, and Copy is enabled
    // only through enableCopy.
    Print1->setEnabled(false);
    Export1->setEnabled(false);
    Copy1->setEnabled(false);

    State.ExePath = exePath;
    if (!State.ExePath.endsWith(QLatin1Char('/')) && !State.ExePath.endsWith(QLatin1Char('\\')))
        State.ExePath += QDir::separator();
    // A failed change is reported, but start-up goes on.
    if (!QDir::setCurrent(State.ExePath))
        dialogs::showDefaultError(QStringLiteral("Cannot change the current folder to ") + State.ExePath);

    // WorkDir is where both file dialogs start.
    State.WorkDir = cdWorkingFolder(UpDirs(State.ExePath, 2));

    setSplashProgress(Program.splash.afterFormCreate);
    copyReportHeader(State, State.Config);
    // Cleared after the copy, so the header counts as unchanged at start.
    State.ReportHeaderChanged = false;
}

// Without a defaults function, the record is value-initialised.
void TMainForm::SetDefaults() { State.Config = Program.defaults ? Program.defaults() : TConfigRecord{}; }

TChildForm* TMainForm::form(TabRole role) const {
    const int index = tabIndexOf(Program, role);
    // A role whose index is out of range, or a tab whose form is not yet made, gives nullptr.
    return index >= 0 && index < static_cast<int>(ChildForms.size()) ? ChildForms[index] : nullptr;
}

bool TMainForm::showing(TabRole role) const { return tabIndexOf(Program, role) == activeTab(); }

TStatusBar* TMainForm::windowStatusBar() const { return AStatusBar; }

QProgressBar* TMainForm::windowProgressBar() const { return SBProgBar; }

QString TMainForm::saveDialogFileName() const { return SaveDialog1.FileName; }

void TMainForm::enableCopy(bool enabled) {
    if (Copy1) Copy1->setEnabled(enabled);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show event runs FormShow. Setting shown first also keeps a show event
    // delivered by FormShow's processEvents from starting a second start-up.
    if (shown) return;
    shown = true;
    // An error escaping FormShow is shown as an error message instead of leaving showEvent.
    dialogs::guarded([this] { FormShow(); });
}

void TMainForm::setSplashProgress(int percent) {
    // 0: the program's schedule has no step here.
    if (!SplashForm || percent <= 0) return;
    SplashForm->SplashProgress->setValue(percent);
    // repaint paints at once, because start-up runs without returning to the message loop.
    SplashForm->repaint();
}

void TMainForm::FormShow() {
    if (!SplashForm) {
        // Without a splash from the entry, the window makes its own and lets it paint before the
        // slow tab creation; user input stays queued meanwhile.
        SplashForm = new TSplashForm(screen, Program.splashCaption, drawSplashPicture(Program.splashTitle));
        SplashForm->show();
        SplashForm->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    const SplashSchedule& splash = Program.splash;
    for (std::size_t i = 0; i < Program.tabs.size(); ++i) {
        // Forms are made in tab order by each tab's create function, and a tab without one keeps a
        // null slot. The splash moves to that tab's step when the schedule lists one.
        if (Program.tabs[i].create) ChildForms[i] = Program.tabs[i].create(*this);
        if (i < splash.afterTabCreated.size()) setSplashProgress(splash.afterTabCreated[i]);
    }

    setSplashProgress(splash.beforeDatabaseTest);
    if (!State.DatabaseOK) {
        dialogs::showError(QStringLiteral("Application will be shut down"));
        // Terminate only queues the exit, so the rest of FormShow still runs and runMainWindow
        // then returns without entering the loop.
        Terminate();
    }

    setSplashProgress(splash.afterDatabaseTest);
    for (TChildForm* form : ChildForms)
        if (form) form->placeOverPageControl(*ClientArea, PageControl1->size());
    // The progress bar lies over the status bar and over nothing else.
    SBProgBar->raise();

    setSplashProgress(splash.afterPlacing);
    // Only the current tab's form is shown; from here on PageChange hides the old one and shows
    // the new one.
    if (activeTab() < static_cast<int>(ChildForms.size()) && ChildForms[activeTab()]) ChildForms[activeTab()]->show();
    // PrevPage must name the shown form, so that the first PageChange hides the right one.
    State.PrevPage = activeTab();

    setSplashProgress(splash.afterShowing);
    sendMessage(form(TabRole::Sections), UM_APPLYFILTER);

    setSplashProgress(splash.afterApplyFilter);
    // Whether the entry made the splash or this window did, it is deleted here, and the pointer is
    // nulled so the destructor does not delete it again.
    SplashForm->hide();
    delete SplashForm;
    SplashForm = nullptr;

    // The window reaches the screen only after its show event, so the file is
    // opened from the message loop: its messages then stand over the window.
    if (!Arguments.isEmpty() && !Arguments.constFirst().isEmpty())
        whenOnScreen(this, [this] { dialogs::guarded([this] { OpenConfigFile(Arguments.constFirst()); }); });
}

// currentIndex is -1 only when there are no tabs; it is clamped to 0.
int TMainForm::activeTab() const { return qMax(0, PageControl1->currentIndex()); }

MessageTarget* TMainForm::setupTarget() const { return SetupForm; }

void TMainForm::PageChange() {
    const int index = activeTab();
    // PrevPage is range-checked, and a null slot is skipped.
    if (State.PrevPage >= 0 && State.PrevPage < static_cast<int>(ChildForms.size()))
        if (TChildForm* previous = ChildForms[State.PrevPage]) previous->hide();
    if (TChildForm* current = ChildForms[index]) current->show();
    State.PrevPage = index;

    const TabRole role = Program.tabs[index].role;
    const bool reportTab = role == TabRole::Check;
    // Print and Export follow the tab. Copy is only switched off here; turning it on is left to
    // enableCopy.
    Print1->setEnabled(reportTab);
    Export1->setEnabled(reportTab);
    if (!reportTab) Copy1->setEnabled(false);
    switch (role) {
    case TabRole::Input:
        sendMessage(form(TabRole::Input), UM_SHOWDEFAULTDIAGRAM);
        break;
    case TabRole::Factors:
        break;
    case TabRole::Sections:
        if (State.SectionsDirty) sendMessage(form(TabRole::Sections), UM_APPLYFILTER);
        break;
    case TabRole::Graph:
        // Example: with both flags dirty, only UM_APPLYFILTER is sent and the redraw is skipped.
        // With only GraphDirty set, UM_REDRAWGRAPH is sent. UM_SELECTCURVE follows in every case.
        if (State.SectionsDirty)
            sendMessage(form(TabRole::Sections), UM_APPLYFILTER);
        else if (State.GraphDirty)
            sendMessage(form(TabRole::Graph), UM_REDRAWGRAPH);
        sendMessage(form(TabRole::Graph), UM_SELECTCURVE);
        break;
    case TabRole::Check:
        if (State.SectionsDirty) sendMessage(form(TabRole::Sections), UM_APPLYFILTER);
        // The report is rebuilt on every visit to the Check tab, after a refilter if the sections
        // are dirty.
        sendMessage(form(TabRole::Check), UM_UPDATEREPORT);
        break;
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Accepted at once; Terminate then resets the shape table and queues the exit.
    event->accept();
    Terminate();
}

void TMainForm::FormClose() {
    if (shapeTableReset) return;
    // The flag is set before the message is sent, so a second call while it is handled returns at
    // once; this covers aboutToQuit arriving after Terminate.
    shapeTableReset = true;
    sendMessage(form(TabRole::Sections), UM_RESETSHAPETABLE);
}

void TMainForm::DrawStatusPanel(QPainter& painter, int panel, const QRect& rect) {
    if (panel != 1) return;
    // The background is filled first. The layout from sectionPanelLayout right-aligns the shape
    // name and left-aligns the status text, in colours that depend on SectionOK.
    painter.fillRect(rect, AStatusBar->palette().brush(QPalette::Window));
    const SectionPanelLayout layout = sectionPanelLayout(rect, State.ShapeName, State.SectionOK);
    painter.setPen(layout.shapeColor);
    painter.drawText(layout.shapeRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, layout.shapeText);
    painter.setPen(layout.statusColor);
    painter.drawText(layout.statusRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, layout.statusText);
    // Pen put back to black for whatever the painter draws next.
    painter.setPen(Qt::black);
}

void TMainForm::SetShapeName(const QString& name) {
    State.ShapeName = name;
    // repaint rather than update, so the name shows at once, including during start-up when no
    // message loop runs.
    AStatusBar->repaint();
}

// Every tab form that keeps fields of the record (all but the Check form)
// loads them, in tab order, then the set-up form.
void TMainForm::sendApplyMessages() {
    for (std::size_t i = 0; i < ChildForms.size(); ++i) {
        const TabRole role = Program.tabs[i].role;
        // The existing comment notwithstanding, the Graph form is also left out of this pass. It
        // loads with the record only when graphLoadsWithRecord is set, and again below when it is
        // the tab on screen.
        if (role != TabRole::Graph && role != TabRole::Check) sendMessage(ChildForms[i], UM_LOADSTATE);
    }
    if (Program.graphLoadsWithRecord) sendMessage(form(TabRole::Graph), UM_LOADSTATE);
    sendMessage(setupTarget(), UM_LOADSTATE);
    // The filter runs after every load; then only the Graph or Check tab on screen is refreshed.
    sendMessage(form(TabRole::Sections), UM_APPLYFILTER);
    if (showing(TabRole::Graph)) {
        // Example: on the Graph tab with graphLoadsWithRecord set, Graph gets UM_LOADSTATE twice,
        // once before the filter and once after it.
        sendMessage(form(TabRole::Graph), UM_LOADSTATE);
        sendMessage(form(TabRole::Graph), UM_REDRAWGRAPH);
        sendMessage(form(TabRole::Graph), UM_SELECTCURVE);
    } else if (showing(TabRole::Check)) {
        sendMessage(form(TabRole::Check), UM_UPDATEREPORT);
    }
}

void TMainForm::sendSaveMessages() {
    for (std::size_t i = 0; i < ChildForms.size(); ++i)
        if (Program.tabs[i].role != TabRole::Check) sendMessage(ChildForms[i], UM_SAVESTATE);
    sendMessage(setupTarget(), UM_SAVESTATE);
}

void TMainForm::OpenConfigFile(const QString& fileName) {
    // The stored table and criterion positions must name items of the
    // Sections tab's lists, once it lists any table.
    auto* sections = qobject_cast<TSelectForm*>(form(TabRole::Sections));
    // With no table listed, lists stays default-constructed and the record's positions are not
    // checked against the lists.
    RecordLists lists;
    if (sections && sections->SectCombo->count() > 0) {
        lists.shapeTables = sections->SectCombo->count();
        // Gives the Sections form's criterion items for a table position, under metric or other
        // names.
        lists.criterionItems = [sections](int tablePosition, bool metricNames) {
            return sections->criterionItems(tablePosition, metricNames);
        };
    }
    // What the forms show of the case held now, so that it can be put back
    // exactly as it stands, unsaved changes included, when the first
    // computation of the opened case fails.
    TConfigRecord shown;
    // shown lives in this frame, and both callbacks take it by reference: the first fills it from
    // the forms, the second shows it again.
    const bool accepted = openConfigFile(
        State, Program, fileName,
        [this, sections] {
            UseMetricDesignations1->setChecked(State.UseMetric);
            // Any failure of the first computation refuses the file, with one message.
            bool noSections = false;
            // CurveFaultsThrow is true only for this apply and is put back when the lambda ends,
            // even by an exception. Without a Sections form, the rollback sets a local flag that
            // nothing reads.
            const QScopedValueRollback<bool> raise(sections ? sections->CurveFaultsThrow : noSections, true);
            sendApplyMessages();
        },
        lists, {[this, &shown] { shown = formsRecord(); }, [this, &shown] { showRecord(shown); }});
    // A refused file leaves the save name and the caption as they were.
    if (!accepted) return;
    SaveDialog1.FileName = fileName;
    setWindowTitle(configCaption(Program, fileName));
}

TConfigRecord TMainForm::formsRecord() {
    // Config is saved aside, the forms save into it, the result is taken and Config is put back,
    // so the forms' view is read without changing the held record.
    const TConfigRecord config = State.Config;
    State.Config.MetricDesignations = State.UseMetric ? 1 : 0;
    sendSaveMessages();
    const TConfigRecord shown = State.Config;
    State.Config = config;
    return shown;
}

void TMainForm::showRecord(const TConfigRecord& shown) {
    const TConfigRecord config = State.Config;
    // Config holds shown only while the forms load from it, and the held record is restored
    // afterwards.
    State.Config = shown;
    // The held case is computed again from the start, as after an open.
    State.SectionsDirty = true;
    State.GraphDirty = true;
    UseMetricDesignations1->setChecked(State.UseMetric);
    // An apply error is shown by guarded, and Config is still restored on the next line.
    dialogs::guarded([this] { sendApplyMessages(); });
    State.Config = config;
}

void TMainForm::SaveConfigFile() {
    // SaveDialog1's name is the case's file: Open, Save As and a failed Save As all leave it so.
    const QString name = SaveDialog1.FileName;
    saveConfigFile(State, Program, name, [this] { sendSaveMessages(); });
    // The caption names a file only once the case is in it.
    setWindowTitle(configCaption(Program, name));
}

void TMainForm::Open1Click() {
    OpenDialog1.InitialDir = State.WorkDir;
    OpenDialog1.Title = QStringLiteral("Open Configuration File");
    const bool confirmed = OpenDialog1.Execute(this);
    const QString chosen = OpenDialog1.FileName;
    // Cleared whatever happens, so the next Open starts without a name.
    OpenDialog1.FileName.clear();
    if (confirmed) OpenConfigFile(chosen);
}

void TMainForm::prepareSaveDialog() {
    SaveDialog1.InitialDir = State.WorkDir;
    SaveDialog1.DefaultExt = QStringLiteral("cfg");
    SaveDialog1.Filter = QStringLiteral("Configuration File (*.cfg)|*.cfg");
    SaveDialog1.Title = QStringLiteral("Save Configuration File As");
}

void TMainForm::Save1Click() {
    if (State.IsUntitled)
        SaveUnderChosenName();
    else
        SaveConfigFile();
}

void TMainForm::SaveAs1Click() { SaveUnderChosenName(); }

void TMainForm::SaveUnderChosenName() {
    const QString held = SaveDialog1.FileName;
    prepareSaveDialog();
    // An untitled case suggests Default.cfg, while a titled one offers its current name.
    if (State.IsUntitled) SaveDialog1.FileName = QStringLiteral("Default.cfg");
    if (!SaveDialog1.Execute(this)) return;
    try {
        SaveConfigFile();
    } catch (...) {
        // Nothing was written: File > Save goes on writing the file the
        // caption names.
        SaveDialog1.FileName = held;
        // Rethrown so that the guarded menu handler shows the error.
        throw;
    }
}

void TMainForm::Export1Click() {
    const QString remembered = SaveDialog1.FileName;
    // Put back even when the export fails, so that Save keeps writing the
    // configuration file.
    struct Restore {
        TFileDialog& dialog;
        QString name;
        // Only FileName is put back. prepareSaveDialog sets DefaultExt, Filter and Title again
        // before every Save As.
        ~Restore() { dialog.FileName = name; }
    } restore{SaveDialog1, remembered};

    SaveDialog1.InitialDir = State.WorkDir;
    SaveDialog1.DefaultExt = QStringLiteral(".htm");
    SaveDialog1.Filter = QStringLiteral("HTML file (*.htm)|*.htm");
    SaveDialog1.FileName =
        State.IsUntitled ? QStringLiteral("Default.htm") : changeFileExt(remembered, QStringLiteral(".htm"));
    SaveDialog1.Title = QStringLiteral("Export Report as HTML");
    // Until Restore resets it when this function leaves, SaveDialog1.FileName, which
    // saveDialogFileName returns, holds the export name.
    if (SaveDialog1.Execute(this)) sendMessage(form(TabRole::Check), UM_EXPORTREPORT);
}

void TMainForm::PageSetup1Click() { showModeless(SetupForm); }

void TMainForm::Print1Click() {
    // Print is enabled only on the Check tab, and the handler checks the tab again.
    if (showing(TabRole::Check)) sendMessage(form(TabRole::Check), UM_PRINTREPORT);
}

void TMainForm::Copy1Click() { sendMessage(form(TabRole::Check), UM_COPYREPORT); }

void TMainForm::MetricDesigClick() {
    setUseMetric(State, UseMetricDesignations1->isChecked());
    sendMessage(form(TabRole::Sections), UM_CHANGESHAPETABLE);
    // The report is refreshed now only when it is on screen; PageChange rebuilds it on every visit
    // to the Check tab.
    if (showing(TabRole::Check)) sendMessage(form(TabRole::Check), UM_UPDATEREPORT);
}

void TMainForm::Contents1Click() {
    // In the program's own window: a machine need not have a desktop browser.
    showHelp(State.ExePath + Program.helpFileName, this);
}

void TMainForm::About1Click() { showModeless(AboutForm); }

void TMainForm::MERLIXBrowser1Click() { startLauncher(State.ExePath); }

void TMainForm::Exit1Click() { Terminate(); }

void TMainForm::Terminate() {
    // A failed reset shows its error and still lets the program end.
    dialogs::guarded([this] { FormClose(); });
    // Set after FormClose and before the exit is queued; runMainWindow reads it after show to
    // decide whether to run the loop.
    Terminating = true;
    TerminateApplication();
}

int runMainWindow(TMainForm& mainForm, shell::TerminationSignals* termination) {
    mainForm.show();
    // A Terminate during start-up, which show runs through showEvent, makes this return 0 without
    // running exec.
    if (mainForm.Terminating) return 0;
    if (termination) {
        // The message loops end, a dialog's too, and the shape table is reset
        // once every handler has returned (aboutToQuit): a handler that was
        // showing a message then finishes before the reset, not after it.
        QObject::connect(termination, &shell::TerminationSignals::received, &mainForm,
                         [&mainForm] { mainForm.TerminateApplication(); });
        // listen is called only after the handler is connected.
        termination->listen();
    }
    return QApplication::exec();
}

QString TMainForm::UpDirs(const QString& path, int levels) { return frame::UpDirs(path, levels); }

}  // namespace frame

#include "moc_Main.cpp"
