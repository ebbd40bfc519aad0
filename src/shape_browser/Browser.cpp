/*
 * Main window of the shape table browser. The constructor calls createComponents, which builds the
 * tab control, status bar, progress bar and menus. FormCreate then fills the shared State and
 * makes the setup and about forms. The table and report forms are created on the first
 * non-spontaneous show and placed over the tab area; PageChange shows one of them at a time. Menu
 * commands for the report reach ReportForm as UM_ messages through frame::sendMessage. State is
 * one object handed by reference to the setup, table and report forms.
 */
#include "shape_browser/Browser.h"

#include "frame/About.h"
#include "frame/FormFont.h"
#include "frame/Global.h"
#include "frame/Paths.h"
#include "frame/ProgramDescription.h"
#include "frame/Setup.h"
#include "frame/StatusBar.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/SuiteApplication.h"
#include "shape_browser/Report.h"
#include "shape_browser/Table.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QShowEvent>
#include <QTabWidget>

namespace shape_browser {

namespace {

// Used as the application name, the dialog title and the about box's application title.
const QString kTitle = QStringLiteral("Velmoran");
const QString kCaption = QStringLiteral("Shape Table Browser");

// The room left empty at the right of the selected-section panel.
constexpr int kPanelRoom = 70;

frame::ProgramDescription aboutDescription() {
    frame::ProgramDescription program;
    program.applicationTitle = kTitle;
    program.aboutTitle = kCaption;
    return program;
}

}  // namespace

// TerminateApplication can be reassigned; by default it ends the application. Components must
// exist before FormCreate, which enables, hides and repaints them.
TMainForm::TMainForm(QSize screenSize, const QString& exePath) {
    TerminateApplication = [] { frame::endApplication(); };
    createComponents();
    FormCreate(screenSize, exePath);
}

// Deleting a child widget also detaches it from its Qt parent, so the parent does not delete it
// again later.
TMainForm::~TMainForm() {
    // The forms refer to the state; they go before it does.
    delete SetupForm;
    delete AboutForm;
    delete TableForm;
    delete ReportForm;
}

void TMainForm::createComponents() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kCaption);
    setFont(frame::formFont());
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(ClientArea);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Fixed pixel layout: the tab control ends at y=385, and the status bar starts just below it
    // at 386.
    PageControl1->setGeometry(3, 0, 625, 385);
    TableSheet = new QWidget;
    TableSheet->setObjectName(QStringLiteral("TableSheet"));
    ReportSheet = new QWidget;
    ReportSheet->setObjectName(QStringLiteral("ReportSheet"));
    PageControl1->addTab(TableSheet, QStringLiteral("Table"));
    PageControl1->addTab(ReportSheet, QStringLiteral("Report"));
    // Adding the first tab already emits currentChanged; PageChange ignores that because the forms
    // do not exist yet.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { dialogs::guarded([this] { PageChange(); }); });

    AStatusBar = new frame::TStatusBar(ClientArea);
    AStatusBar->setObjectName(QStringLiteral("AStatusBar"));
    AStatusBar->setGeometry(1, 386, 629, 19);
    QPalette black = AStatusBar->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    AStatusBar->setPalette(black);
    // Two panels: a plain "Table" panel 375 pixels wide and the "Select" panel, which
    // DrawStatusPanel paints.
    AStatusBar->Panels = {frame::TStatusPanel{QStringLiteral("Table"), 375, false},
                          frame::TStatusPanel{QStringLiteral("Select"), 75, true}};

    SBProgBar = new QProgressBar(ClientArea);
    SBProgBar->setObjectName(QStringLiteral("SBProgBar"));
    // Lies inside the status bar's area (y 390 within 386–405) and is raised above it; FormCreate
    // hides it.
    SBProgBar->setGeometry(169, 390, 205, 13);
    SBProgBar->setRange(0, 100);
    SBProgBar->setTextVisible(false);
    SBProgBar->raise();

    const auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TMainForm::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        // Every menu handler runs inside dialogs::guarded.
        connect(action, &QAction::triggered, this, [this, handler] { dialogs::guarded([&] { (this->*handler)(); }); });
        return action;
    };
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Export1 = item(File1, "Export1", QStringLiteral("E&xport ..."), &TMainForm::Export1Click);
    PageSetup1 = item(File1, "PageSetup1", QStringLiteral("Page Set&up ..."), &TMainForm::PageSetup1Click);
    Print1 = item(File1, "Print1", QStringLiteral("&Print ..."), &TMainForm::Print1Click);
    File1->addSeparator();
    MERLIXBrowser1 = item(File1, "MERLIXBrowser1", QStringLiteral("&MERLIX Browser"), &TMainForm::MERLIXBrowser1Click);
    File1->addSeparator();
    Exit1 = item(File1, "Exit1", QStringLiteral("&Exit"), &TMainForm::Exit1Click);
    Copy1 = item(Edit1, "Copy1", QStringLiteral("&Copy"), &TMainForm::Copy1Click);
    // Has no handler; FormCreate disables it.
    Contents1 = Help1->addAction(QStringLiteral("&Overview"));
    Contents1->setObjectName(QStringLiteral("Contents1"));
    About1 = item(Help1, "About1", QStringLiteral("&About"), &TMainForm::About1Click);
}

void TMainForm::FormCreate(QSize screenSize, const QString& exePath) {
    const QRect place = frame::mainWindowPlacement(screenSize);
    move(place.topLeft());
    resize(place.size());

    // Index of the child form now shown; FormShow replaces it with the real tab index.
    PrevPage = 0;
    State.MemberGap = 0;
    SBProgBar->hide();
    // Starts true; FormShow checks it after the table and report forms are built with State.
    State.DatabaseOK = true;

    // Also repaints the status bar, so this must come after createComponents.
    SetShapeName(QString());
    // Print, Export and Copy apply only to the report page and stay off until it is shown.
    Print1->setEnabled(false);
    Export1->setEnabled(false);
    Copy1->setEnabled(false);
    // There is no help file to show.
    Contents1->setEnabled(false);

    AStatusBar->OnDrawPanel = [this](QPainter& painter, int panel, const QRect& rect) {
        DrawStatusPanel(painter, panel, rect);
    };

    State.ExePath = exePath;
    // A trailing separator lets file names be appended directly; both '/' and '\\' count.
    if (!State.ExePath.endsWith(QLatin1Char('/')) && !State.ExePath.endsWith(QLatin1Char('\\')))
        State.ExePath += QDir::separator();
    QDir::setCurrent(State.ExePath);
    // The working folder is found from the folder two levels above the executable's.
    State.WorkDir = frame::cdWorkingFolder(frame::UpDirs(State.ExePath, 2));

    // Header texts and margins live in memory only.
    State.ReportCompany = QStringLiteral("MERLIX SHAPE BROWSER");
    State.ReportProjectName = QStringLiteral("PROJECT NAME");
    State.ReportProjectArea = QStringLiteral("PROJECT AREA");
    State.MarginLeft = 3.8;
    State.MarginTop = 2.0;
    State.MarginRight = 2.0;
    State.MarginBottom = 2.6;
    State.ReportHeaderChanged = false;

    frame::SetupVariant variant;
    variant.firstCaption = QStringLiteral("Title:");
    variant.firstEditName = QStringLiteral("TitleEdit");
    variant.authorAndChecker = false;
    variant.height = 317;
    variant.marginsTop = 90;
    variant.okTop = 210;
    variant.cancelTop = 240;
    // A header change refreshes the report only when the report page is visible and State records
    // a change.
    variant.headerChanged = [this] {
        if (reportShowing() && State.ReportHeaderChanged) frame::sendMessage(ReportForm, UM_UPDATEREPORT);
    };
    SetupForm = new frame::TSetupForm(State, nullptr, this, std::move(variant));
    AboutForm = new frame::TAboutForm(aboutDescription(), this);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising. Only the
    // first show the program itself causes builds the forms.
    if (shown || event->spontaneous()) return;
    shown = true;
    dialogs::guarded([this] { FormShow(); });
}

void TMainForm::FormShow() {
    TableForm = new TTableForm(*this, State);
    ReportForm = new TReportForm(*this, State);
    if (!State.DatabaseOK) {
        dialogs::showError(QStringLiteral("Application will be shut down"));
        Terminating = true;
        // Terminating lets runShapeBrowser skip the event loop.
        TerminateApplication();
        return;
    }
    for (QWidget* form : {static_cast<QWidget*>(TableForm), static_cast<QWidget*>(ReportForm)}) {
        // Both forms become plain children of ClientArea, sized to the tab control less 12 and 30
        // pixels. Only the current page's form is shown.
        form->setParent(ClientArea, Qt::Widget);
        form->setGeometry(frame::kChildFormLeft, frame::kChildFormTop, PageControl1->width() - 12,
                          PageControl1->height() - 30);
        form->hide();
    }
    PrevPage = PageControl1->currentIndex();
    (PrevPage == 0 ? static_cast<QWidget*>(TableForm) : static_cast<QWidget*>(ReportForm))->show();
    // The table applies its filter once at start.
    frame::sendMessage(TableForm, UM_APPLYFILTER);
}

bool TMainForm::reportShowing() const { return PageControl1->currentWidget() == ReportSheet; }

void TMainForm::PageChange() {
    if (!TableForm || !ReportForm) return;
    // The array is indexed by tab index, so tab 0 must be the table and tab 1 the report.
    QWidget* forms[] = {TableForm, ReportForm};
    const int page = PageControl1->currentIndex();
    forms[PrevPage]->hide();
    forms[page]->show();
    forms[page]->raise();
    PrevPage = page;
    // Leaving the report disables its commands. Entering it enables Print and Export and asks the
    // report to refresh; Copy is left to enableCopy.
    if (!reportShowing()) {
        Print1->setEnabled(false);
        Export1->setEnabled(false);
        Copy1->setEnabled(false);
        return;
    }
    Print1->setEnabled(true);
    Export1->setEnabled(true);
    frame::sendMessage(ReportForm, UM_UPDATEREPORT);
}

void TMainForm::Print1Click() {
    // Only acts while tab 1, the report, is current.
    if (PageControl1->currentIndex() == 1) frame::sendMessage(ReportForm, UM_PRINTREPORT);
}

void TMainForm::Export1Click() {
    SaveDialog1.InitialDir = State.WorkDir;
    SaveDialog1.DefaultExt = QStringLiteral(".htm");
    SaveDialog1.Filter = QStringLiteral("HTML file (*.htm)|*.htm");
    SaveDialog1.Title = QStringLiteral("Export Report as HTML");
    // The file chosen is read through saveDialogFileName.
    if (SaveDialog1.Execute(this)) frame::sendMessage(ReportForm, UM_EXPORTREPORT);
}

void TMainForm::DrawStatusPanel(QPainter& painter, int panel, const QRect& rect) {
    // Only panel 1 is custom-drawn. Filling it first erases the previous shape name.
    if (panel != 1) return;
    painter.fillRect(rect, AStatusBar->palette().brush(QPalette::Window));
    painter.setPen(QColor(0, 0, 255));
    // Right-aligned text that leaves kPanelRoom pixels empty at the panel's right edge.
    painter.drawText(rect.adjusted(0, 0, -kPanelRoom, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     QStringLiteral("Selected Shape: ") + State.ShapeName);
    painter.setPen(Qt::black);
}

void TMainForm::SetShapeName(const QString& name) {
    State.ShapeName = name;
    // repaint() draws at once instead of waiting for the event loop.
    AStatusBar->repaint();
}

frame::TStatusBar* TMainForm::windowStatusBar() const { return AStatusBar; }

QProgressBar* TMainForm::windowProgressBar() const { return SBProgBar; }

QString TMainForm::saveDialogFileName() const { return SaveDialog1.FileName; }

void TMainForm::enableCopy(bool enabled) {
    // The null check allows calls before the menus exist.
    if (Copy1) Copy1->setEnabled(enabled);
}

void TMainForm::Copy1Click() { frame::sendMessage(ReportForm, UM_COPYREPORT); }
void TMainForm::PageSetup1Click() { frame::showModeless(SetupForm); }
void TMainForm::About1Click() { frame::showModeless(AboutForm); }
void TMainForm::MERLIXBrowser1Click() { frame::startLauncher(State.ExePath); }

void TMainForm::Exit1Click() {
    Terminating = true;
    TerminateApplication();
}

// show() delivers the first show event at once, so FormShow has already run when the next line
// checks Terminating. After a startup failure the function returns 0 without entering the event
// loop.
int runShapeBrowser() {
    QApplication::setApplicationName(kTitle);
    dialogs::setApplicationTitle(kTitle);
    TMainForm mainForm;
    mainForm.show();
    if (mainForm.Terminating) return 0;
    return QApplication::exec();
}

}  // namespace shape_browser

#include "moc_Browser.cpp"
