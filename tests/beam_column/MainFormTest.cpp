/*
 * Drives the beam-column main window that the fixture builds in its temporary install tree, and
 * checks what a user would see: where the window starts, its title and defaults, its tabs, menus
 * and status bar, the messages each tab switch sends, the splash screen during start-up, and the
 * shutdown when the section database is missing. A MessageLog records every send between the
 * forms. The fixture's recording boxes catch every message box. countColour reads the status bar
 * from a grabbed image by counting pixels of one ink. withoutShapeDatabase and the splash test
 * change the program description only by wrapping the Sections tab's factory before make builds
 * the window.
 */
#include "MainFormFixture.h"
#include "frame/Global.h"
#include "frame/Splash.h"

#include <QCoreApplication>
#include <QImage>
#include <QMenuBar>
#include <QTimer>

using namespace frame;
using namespace beam_column;
using testsupport::MessageLog;

namespace {

// TEST_F needs a class per suite; this empty subclass gives these tests the suite name MainForm on
// the shared fixture.
class MainForm : public testsupport::MainFormFixture {};

// The three text colours that the status bar's second panel is checked for.
enum class Ink { Blue, Black, Red };

// Counts the pixels of text drawn in one of the status colours; edges of
// smoothed glyphs are blends, so a pixel counts when it is clearly that ink.
int countColour(const QImage& image, const QRect& area, Ink ink) {
    // Both loops include area.bottom() and area.right(), which QRect places one pixel inside the
    // edge, so each pixel of the rectangle is visited once. An empty rectangle visits none and
    // returns 0.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each coloured ink needs one strong channel and the other two low; black needs all
            // three low. A blended edge pixel such as (120, 120, 200) therefore counts as no ink,
            // while (30, 30, 200) counts as blue.
            const bool match = ink == Ink::Blue  ? c.blue() > 150 && c.red() < 100 && c.green() < 100
                               : ink == Ink::Red ? c.red() > 150 && c.green() < 100 && c.blue() < 100
                                                 : c.red() < 80 && c.green() < 80 && c.blue() < 80;
            if (match) ++count;
        }
    return count;
}

// The beam-column program whose Sections form finds no shape database.
frame::ProgramDescription withoutShapeDatabase() {
    // Works on a copy of the description. The original Sections factory is captured by value
    // because the returned copy outlives this function. The wrapper marks the database as missing
    // in the host's state before the Sections form is made, which is what the shutdown tests rely
    // on.
    frame::ProgramDescription program = beam_column::tarvoxProgram();
    const ChildFormFactory sections = program.tabs[SectionsTab].create;
    program.tabs[SectionsTab].create = [sections](FormHost& main) {
        main.State.DatabaseOK = false;
        return sections(main);
    };
    return program;
}

}  // namespace

TEST_F(MainForm, StartsCentredWithDefaultsAndTheInputTab) {
    // Made before the window, so the sends of start-up itself are recorded.
    MessageLog log;
    TMainForm& main = make();
    // make passes a 1024 by 768 screen, and the x of 192 is (1024 - 640) / 2.
    EXPECT_EQ(main.pos(), QPoint(192, 143));
    EXPECT_EQ(main.size(), QSize(640, 452));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Beam-Column Design - Default"));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();

    // The one start-up message; the stand-in's curve run redraws the graph inside it.
    EXPECT_EQ(log.sends, (QStringList{"Sections:UM_APPLYFILTER", "Graph:UM_REDRAWGRAPH"}));
    // The splash form exists only during start-up and is gone once make returns.
    EXPECT_EQ(main.SplashForm, nullptr);

    EXPECT_EQ(main.State.ExePath, exeDir);
    // Start-up makes the program's folder the current one; TearDown restores the folder that was
    // current before.
    EXPECT_EQ(QDir::currentPath() + QLatin1Char('/'), exeDir);
    EXPECT_EQ(main.State.WorkDir, root + QStringLiteral("work/"));
    EXPECT_TRUE(main.State.IsUntitled);
    EXPECT_EQ(main.State.PrevPage, 0);
    EXPECT_DOUBLE_EQ(main.State.DesignCf, 6000);
    // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal, so this checks the value, not its sign.
    EXPECT_DOUBLE_EQ(main.State.DesignMfxMin, -0.0);
    EXPECT_EQ(main.State.NameField, QStringLiteral("Designation"));
    // The start-up filtering selects and checks the first section of the first table.
    EXPECT_EQ(main.State.ShapeName, QStringLiteral("W1100x607"));
    EXPECT_TRUE(main.State.ShapeSelected);
    EXPECT_TRUE(main.State.SectionOK);
    EXPECT_EQ(main.State.ReportCompany, QStringLiteral("Quorndale Development Corporation"));
    EXPECT_FALSE(main.State.ReportHeaderChanged);
}

TEST_F(MainForm, PageControlTabFormsStatusBarAndProgressBar) {
    TMainForm& main = make();
    EXPECT_EQ(main.PageControl1->geometry(), QRect(3, 0, 625, 385));
    const QStringList captions{"Input", "Factors", "Sections", "Graph", "Check"};
    const QStringList sheets{"DesignSheet", "OptionSheet", "SelectSheet", "GraphSheet", "CheckSheet"};
    ASSERT_EQ(main.PageControl1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(main.PageControl1->tabText(i), captions[i]);
        EXPECT_EQ(main.PageControl1->widget(i)->objectName(), sheets[i]);
        ASSERT_NE(main.ChildForms[i], nullptr);
        EXPECT_EQ(main.ChildForms[i]->targetName(), captions[i]);
        // Every tab form has the same rectangle and has the client area as its parent, not its tab
        // sheet. Only the Input form, tab 0, shows at start.
        EXPECT_EQ(main.ChildForms[i]->geometry(), QRect(8, 22, 613, 355)) << i;
        EXPECT_EQ(main.ChildForms[i]->parentWidget(), main.ClientArea);
        EXPECT_EQ(main.ChildForms[i]->isVisible(), i == 0) << i;
    }
    EXPECT_EQ(main.PageControl1->currentWidget(), main.Sheets[InputTab]);

    EXPECT_EQ(main.AStatusBar->geometry(), QRect(1, 386, 629, 19));
    ASSERT_EQ(main.AStatusBar->Panels.size(), 2);
    // The start-up screening keeps one of the fixture's five rows.
    EXPECT_EQ(main.AStatusBar->Panels[0].Text, QStringLiteral("Number of sections in table: 1"));
    EXPECT_EQ(main.AStatusBar->Panels[0].Width, 375);
    EXPECT_TRUE(main.AStatusBar->Panels[1].OwnerDrawn);
    EXPECT_EQ(main.SBProgBar->geometry(), QRect(169, 390, 205, 13));
    EXPECT_EQ(main.SBProgBar->maximum(), 5);  // the screening's last run: one step per row
    EXPECT_FALSE(main.SBProgBar->isVisible());
}

TEST_F(MainForm, MenusCaptionsAndStartStates) {
    TMainForm& main = make();
    const QList<QAction*> menus = main.menuBar()->actions();
    QStringList titles;
    for (QAction* menu : menus) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Options", "&Help"}));

    QStringList file;
    // Separators are listed as "-", so the test also checks where they fall among the items.
    for (QAction* item : main.File1->actions()) file << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(file, (QStringList{"&Open", "&Save", "Save &As", "E&xport ...", "Page Set&up ...", "&Print ...", "-",
                                 "Open MERLIX &Browser", "-", "&Exit"}));
    EXPECT_EQ(main.Copy1->text(), QStringLiteral("&Copy"));
    EXPECT_EQ(main.UseMetricDesignations1->text(), QStringLiteral("&Use Metric Designations"));
    EXPECT_EQ(main.Contents1->text(), QStringLiteral("&Overview"));
    EXPECT_EQ(main.About1->text(), QStringLiteral("&About"));

    // Export, Print and Copy start disabled; the tab-switch test shows the Check tab enabling
    // them.
    for (QAction* disabled : {main.Export1, main.Print1, main.Copy1})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    for (QAction* enabled : {main.Open1, main.Save1, main.SaveAs1, main.PageSetup1, main.MERLIXBrowser1, main.Exit1,
                             main.UseMetricDesignations1, main.Contents1, main.About1})
        EXPECT_TRUE(enabled->isEnabled()) << enabled->objectName().toStdString();
    EXPECT_TRUE(main.UseMetricDesignations1->isChecked());
    // The filter holds description and pattern pairs separated by "|".
    EXPECT_EQ(main.OpenDialog1.Filter, QStringLiteral("Configuration File (*.CFG)|*.CFG"));
    EXPECT_EQ(main.OpenDialog1.DefaultExt, QStringLiteral("cfg"));
}

TEST_F(MainForm, StatusBarNamesTheSectionInBlueAndItsResult) {
    TMainForm& main = make();
    // The second panel is shrunk by one pixel at the top, bottom and left, and by two on the
    // right. Its last 70 pixels hold the result and the rest holds the section name. With a panel
    // from x 380 to 600, shapePart ends at 530, and statusPart starts at 533, is 68 wide and ends
    // at 600, leaving a two-pixel gap.
    const QRect panel = main.AStatusBar->panelRect(1).adjusted(1, 1, -2, -1);
    const QRect shapePart = panel.adjusted(0, 0, -70, 0);
    const QRect statusPart(shapePart.right() + 3, panel.top(), panel.right() - shapePart.right() - 2, panel.height());

    // Converted to RGB32 so that pixelColor reads plain opaque colours whatever format grab
    // returns.
    QImage image = main.AStatusBar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(countColour(image, shapePart, Ink::Blue), 20);
    EXPECT_GT(countColour(image, statusPart, Ink::Black), 5);
    EXPECT_EQ(countColour(image, statusPart, Ink::Red), 0);

    // SectionOK is cleared first, so the repaint after SetShapeName draws the result in red while
    // the section name stays blue.
    main.State.SectionOK = false;
    main.SetShapeName(QStringLiteral("W310x97"));
    EXPECT_EQ(main.State.ShapeName, QStringLiteral("W310x97"));
    image = main.AStatusBar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(countColour(image, statusPart, Ink::Red), 5);
    EXPECT_EQ(countColour(image, statusPart, Ink::Black), 0);
    EXPECT_GT(countColour(image, shapePart, Ink::Blue), 20);
}

TEST_F(MainForm, EachTabSwitchSendsItsMessagesAndSetsTheMenus) {
    // from and to are tab indexes. The dirty flags are forced before each switch, and reportMenus
    // says whether Print and Export end up enabled.
    struct Case {
        int from;
        int to;
        bool sectionsDirty;
        bool graphDirty;
        QStringList messages;
        bool reportMenus;
    };
    const Case cases[] = {
        {GraphTab, InputTab, true, true, {"Input:UM_SHOWDEFAULTDIAGRAM"}, false},
        {InputTab, FactorsTab, true, true, {}, false},
        {InputTab, SectionsTab, true, true, {"Sections:UM_APPLYFILTER", "Graph:UM_REDRAWGRAPH"}, false},
        {InputTab, SectionsTab, false, true, {}, false},
        // The selected section has a curve: selecting it reads the section again.
        {InputTab,
         GraphTab,
         true,
         true,
         {"Sections:UM_APPLYFILTER", "Graph:UM_REDRAWGRAPH", "Graph:UM_SELECTCURVE", "Sections:UM_UPDATEPROPERTIES"},
         false},
        {InputTab,
         GraphTab,
         false,
         true,
         {"Graph:UM_REDRAWGRAPH", "Graph:UM_SELECTCURVE", "Sections:UM_UPDATEPROPERTIES"},
         false},
        {InputTab, GraphTab, false, false, {"Graph:UM_SELECTCURVE", "Sections:UM_UPDATEPROPERTIES"}, false},
        {InputTab,
         CheckTab,
         true,
         true,
         {"Sections:UM_APPLYFILTER", "Graph:UM_REDRAWGRAPH", "Check:UM_UPDATEREPORT"},
         true},
        {InputTab, CheckTab, false, true, {"Check:UM_UPDATEREPORT"}, true},
        {CheckTab, FactorsTab, false, true, {}, false},
    };
    TMainForm& main = make();
    // The switch to c.from can itself send messages and clear the dirty flags. For that reason the
    // flags are set after it, and the log is made only then, so the log holds just the sends of
    // the switch to c.to.
    for (const Case& c : cases) {
        switchTo(c.from);
        main.Copy1->setEnabled(true);  // as the Check form does while text is selected
        main.State.SectionsDirty = c.sectionsDirty;
        main.State.GraphDirty = c.graphDirty;
        MessageLog log;
        switchTo(c.to);
        const QString label =
            QStringLiteral("%1 -> %2, dirty %3/%4").arg(c.from).arg(c.to).arg(c.sectionsDirty).arg(c.graphDirty);
        EXPECT_EQ(log.sends, c.messages) << label.toStdString() << " "
                                         << log.sends.join(QLatin1Char('|')).toStdString();
        // Print and Export are on only for the Check tab; the case from Check to Factors shows
        // that leaving it turns them off again.
        EXPECT_EQ(main.Print1->isEnabled(), c.reportMenus) << label.toStdString();
        EXPECT_EQ(main.Export1->isEnabled(), c.reportMenus) << label.toStdString();
        // Copy is the Check form's to enable; every other tab disables it.
        EXPECT_EQ(main.Copy1->isEnabled(), c.to == CheckTab) << label.toStdString();
        EXPECT_EQ(main.State.PrevPage, c.to);
        // Only the tab just chosen shows its form.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(main.ChildForms[i]->isVisible(), i == c.to) << label.toStdString();
    }
}

TEST_F(MainForm, SplashCoversTheStartUpAndAMissingPictureDoesNotStopIt) {
    // With the splash picture gone, start-up still runs, and its one message box names the missing
    // file.
    QFile::remove(exeDir + QStringLiteral("splash1.bmp"));
    QList<int> progress;
    bool splashShownDuringFilter = false;
    frame::ProgramDescription program = beam_column::tarvoxProgram();
    const ChildFormFactory sections = program.tabs[SectionsTab].create;
    // The wrapper reads the splash bar when the Sections form is made and again when its filter
    // message arrives, so the list holds the start-up progress at both points: 25, then 90. The
    // captures refer to this test's locals, which live through make.
    program.tabs[SectionsTab].create = [&, sections](FormHost& host) {
        // The host handed to a factory is the main window that make builds, so the cast reaches
        // its splash form.
        TMainForm& main = static_cast<TMainForm&>(host);
        progress << main.SplashForm->SplashProgress->value();
        TChildForm* form = sections(main);
        // This handler, set on the new form, records whether the splash still shows while the
        // start-up filter message is handled.
        form->setHandler(UM_APPLYFILTER, [&main, &progress, &splashShownDuringFilter] {
            splashShownDuringFilter = main.SplashForm && main.SplashForm->isVisible();
            progress << main.SplashForm->SplashProgress->value();
        });
        return form;
    };
    TMainForm& main = make(true, {}, program);
    EXPECT_EQ(progress, (QList<int>{25, 90}));
    EXPECT_TRUE(splashShownDuringFilter);
    EXPECT_EQ(main.SplashForm, nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1);
    // The caption is the application title that SetUp sets.
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Tarvoxen"));
    EXPECT_TRUE(boxes.boxes[0].text.contains(exeDir + QStringLiteral("splash1.bmp")));
    EXPECT_TRUE(main.ChildForms[InputTab]->isVisible());
}

TEST_F(MainForm, MissingShapeDatabaseShutsTheProgramDownAfterTheStartUpSteps) {
    const frame::ProgramDescription program = withoutShapeDatabase();
    MessageLog log;
    make(true, {}, program);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Application will be shut down"));
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
    // TerminateApplication is the fixture's counter, so a count of 1 shows the window asked to end
    // exactly once.
    EXPECT_EQ(terminations, 1);
    // Ending the program resets the shape table at once; the start-up steps
    // still run to their end.
    EXPECT_EQ(log.sends.mid(0, 2), (QStringList{"Sections:UM_RESETSHAPETABLE", "Sections:UM_APPLYFILTER"}));
}

TEST_F(MainForm, AStartUpThatEndsTheProgramDoesNotEnterTheMessageLoop) {
    const frame::ProgramDescription program = withoutShapeDatabase();
    // Built without being shown, so make does not run the start-up and its shutdown; they are left
    // to runMainWindow.
    TMainForm& main = make(false, {}, program);
    QObject guard;
    // If the message loop starts, this timer ends it after three seconds with code 1, so a result
    // of 0 shows the loop was not entered. The timer belongs to guard and is dropped with it at
    // the end of the test.
    QTimer::singleShot(3000, &guard, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(runMainWindow(main), 0);
    EXPECT_TRUE(main.Terminating);
    EXPECT_EQ(terminations, 1);
}

TEST_F(MainForm, TheSectionsStandInKeepsTheProgramRunning) {
    make();
    EXPECT_TRUE(form->State.DatabaseOK);
    EXPECT_EQ(terminations, 0);
}

TEST_F(MainForm, CheckSectionMessageRepaintsTheStatusBar) {
    TMainForm& main = make();
    // The section read at start-up checked again under a load it cannot carry.
    ASSERT_TRUE(main.State.SectionOK);
    // DesignCf is raised to 1e6 so that the check under UM_CHECKSECTION fails while the section
    // name stays the same.
    main.State.DesignCf = 1e6;
    sendMessage(main.ChildForms[SectionsTab], UM_CHECKSECTION);
    EXPECT_FALSE(main.State.SectionOK);
    EXPECT_EQ(main.State.ShapeName, QStringLiteral("W1100x607"));
    const QImage image = main.AStatusBar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect panel = main.AStatusBar->panelRect(1);
    // QRect(x, y, w, h) here covers the panel's last 66 pixels, from panel.right() - 66 to
    // panel.right() - 1, where the result is drawn.
    EXPECT_GT(countColour(image, QRect(panel.right() - 66, panel.top(), 66, panel.height()), Ink::Red), 5);
}
