/*
 * Tests the beam-column main window's File and Help commands: open, save, save as, export, print,
 * copy, the metric toggle, the launcher, help, exit, start-up with a file, the set-up and about
 * forms, and the refusal of bad case files. Each test builds the window with the fixture's make(),
 * puts a scripted runner in place of the file dialogs, opens a MessageLog and then triggers the
 * action. The log holds every message sent to a tab form as "Form:MESSAGE", and the order of those
 * strings is what most tests compare. The fixture also records message boxes in boxes, shell calls
 * in shellCalls and exits in terminations.
 */
#include "MainFormFixture.h"
#include "RefusedCaseFiles.h"
#include "beam_column/TarvoxRecord.h"
#include "common/TestSupport.h"
#include "compression/PresmoRecord.h"
#include "frame/Check.h"
#include "frame/ConfigFile.h"
#include "frame/Global.h"
#include "frame/HelpWindow.h"
#include "frame/Splash.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <limits>

using namespace frame;
using namespace beam_column;
using testsupport::MessageLog;

namespace {

// Fixture for the file command tests; the only thing it adds to MainFormFixture is a sample case
// that differs from the defaults.
class FileCommands : public testsupport::MainFormFixture {
protected:
    // A design case of this program that differs from the defaults.
    static TConfigRecord sampleCase() {
        // The changes show up again after an open: Cf 2500 becomes State.DesignCf, author "J.
        // Smith" becomes ReportAuthor, and MetricDesignations 0 leaves the menu item unchecked
        // with NameField "Name Imperial".
        TConfigRecord record = beamColumnDefaults();
        record.CfSlot.Value = 2500;
        record.MetricDesignations = 0;
        record.Author = QStringLiteral("J. Smith");
        return record;
    }
};

// What the file dialogs were asked to show, and how the "user" answers.
struct DialogScript {
    // Each dialog is copied here before choosing() answers it, so FileName holds the name the
    // program proposed, not the one the script chose.
    QList<TFileDialog> shown;
    QString choose;  // empty: cancel

    // Records each dialog as shown, then answers with `choose`.
    FileDialogRunner runner() {
        // The lambda captures this, so the script must outlive the runner; the tests declare the
        // script first so it is destroyed last.
        return [this](TFileDialog& dialog) {
            shown << dialog;
            return testsupport::choosing(choose)(dialog);
        };
    }
};

}  // namespace

TEST_F(FileCommands, OpenAppliesTheRecordWithItsMessagesOnEachTab) {
    // The forms first keep what they show of the case held (it comes back
    // should the new one fail). The Sections form filters the stored table
    // inside its UM_LOADSTATE; its curve step ends with a redraw of the graph.
    const QStringList loads{"Input:UM_SAVESTATE",   "Factors:UM_SAVESTATE",    "Sections:UM_SAVESTATE",
                            "Graph:UM_SAVESTATE",   "Setup:UM_SAVESTATE",      "Input:UM_LOADSTATE",
                            "Factors:UM_LOADSTATE", "Sections:UM_LOADSTATE",   "Graph:UM_REDRAWGRAPH",
                            "Setup:UM_LOADSTATE",   "Sections:UM_APPLYFILTER", "Graph:UM_REDRAWGRAPH"};
    // One tab to open from, and the messages that only that tab adds after the common sequence.
    struct Case {
        int tab;
        QStringList after;
    };
    const Case cases[] = {
        {InputTab, {}},
        {FactorsTab, {}},
        {SectionsTab, {}},
        // The selected section's curve is picked, which reads the section again.
        {GraphTab,
         {"Graph:UM_LOADSTATE", "Graph:UM_REDRAWGRAPH", "Graph:UM_SELECTCURVE", "Sections:UM_UPDATEPROPERTIES"}},
        {CheckTab, {"Check:UM_UPDATEREPORT"}},
    };
    // With a section selected the Check tab builds its report from the
    // templates beside the program.
    const QDir staged(testsupport::stagedPath(QStringLiteral("suite/tarvox")));
    // Copies every .HTM template from the staged suite folder into the program's folder, so the
    // Check tab round can build its report.
    for (const QFileInfo& page : staged.entryInfoList({QStringLiteral("*.HTM")}, QDir::Files))
        QFile::copy(page.filePath(), exeDir + page.fileName());
    TMainForm& main = make();
    const QString path = writeConfig(QStringLiteral("Frame1.cfg"), sampleCase());
    for (const Case& c : cases) {
        switchTo(c.tab);
        main.State.SectionsDirty = true;
        // A new script for each round keeps shown at exactly one dialog per open.
        DialogScript script{{}, path};
        ScopedFileDialogRunner runner(script.runner());
        MessageLog log;
        main.Open1->trigger();
        // On a mismatch the tab number and the whole log joined by '|' are printed, which shows
        // where the sequence diverged.
        EXPECT_EQ(log.sends, loads + c.after) << c.tab << " " << log.sends.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(script.shown.size(), 1);
        EXPECT_EQ(script.shown[0].Title, QStringLiteral("Open Configuration File"));
        EXPECT_EQ(script.shown[0].Filter, QStringLiteral("Configuration File (*.CFG)|*.CFG"));
        EXPECT_EQ(script.shown[0].DefaultExt, QStringLiteral("cfg"));
        // The Open dialog starts in the fixture's work folder, which is where WorkDir points at
        // start-up.
        EXPECT_EQ(script.shown[0].InitialDir, root + QStringLiteral("work/"));
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Beam-Column Design - Frame1"));
    // After the open, SaveDialog1 holds the opened path, so a later Save writes there without
    // asking; OpenDialog1 is cleared again.
    EXPECT_EQ(main.SaveDialog1.FileName, path);
    EXPECT_EQ(main.OpenDialog1.FileName, QString());
    EXPECT_FALSE(main.State.IsUntitled);
    EXPECT_DOUBLE_EQ(main.State.DesignCf, 2500);
    EXPECT_EQ(main.State.ReportAuthor, QStringLiteral("J. Smith"));
    EXPECT_FALSE(main.UseMetricDesignations1->isChecked());
    EXPECT_EQ(main.State.NameField, QStringLiteral("Name Imperial"));
    // The set-up form shows the opened header.
    EXPECT_EQ(main.SetupForm->PAuthEdit->text(), QStringLiteral("J. Smith"));
}

// Checks three choices in turn: cancel (an empty name), a file that does not exist, and a case
// written by the compression program.
TEST_F(FileCommands, RefusedOrCancelledOpenChangesNothing) {
    TMainForm& main = make();
    const QString missing = root + QStringLiteral("work/Missing.cfg");
    TConfigRecord other = compression::compressionDefaults();
    const QString foreign = writeConfig(QStringLiteral("Column.cfg"), other);
    // None of the three choices may touch the held case, the caption, WorkDir or either dialog's
    // file name.
    for (const QString& chosen : {QString(), missing, foreign}) {
        boxes.clear();
        ScopedFileDialogRunner runner(testsupport::choosing(chosen));
        MessageLog log;
        main.Open1->trigger();
        // Not even the UM_SAVESTATE round is sent, so the forms are never asked to give up what
        // they show.
        EXPECT_TRUE(log.sends.isEmpty()) << chosen.toStdString();
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Beam-Column Design - Default"));
        EXPECT_TRUE(main.State.IsUntitled);
        EXPECT_EQ(main.State.WorkDir, root + QStringLiteral("work/"));
        EXPECT_EQ(main.SaveDialog1.FileName, QString());
        EXPECT_EQ(main.OpenDialog1.FileName, QString());
        if (!chosen.isEmpty()) {
            // The whole name, however long.
            EXPECT_EQ(boxes.texts().last(), QStringLiteral("Error opening file ") + chosen);
        }
    }
    // boxes is cleared at the start of each round, so this is the foreign file's round only: the
    // module notice comes first, then the generic error.
    EXPECT_EQ(boxes.texts(), (QStringList{"This file was created using the Compression Module. Use the Compression "
                                          "Module to view this file.",
                                          "Error opening file " + foreign}));
}

// An untitled case has no file to write to, so Save shows the Save As dialog first.
TEST_F(FileCommands, FirstSaveAsksForANameThenWritesTheDefaults) {
    TMainForm& main = make();
    const QString path = root + QStringLiteral("work/Case A.cfg");
    DialogScript script{{}, path};
    ScopedFileDialogRunner runner(script.runner());
    MessageLog log;
    main.Save1->trigger();
    // A save only collects state from the five forms; no UM_LOADSTATE follows, unlike an open.
    EXPECT_EQ(log.sends, (QStringList{"Input:UM_SAVESTATE", "Factors:UM_SAVESTATE", "Sections:UM_SAVESTATE",
                                      "Graph:UM_SAVESTATE", "Setup:UM_SAVESTATE"}));
    ASSERT_EQ(script.shown.size(), 1);
    const TFileDialog& shown = script.shown[0];
    // The proposed name is the untitled caption "Default" with the cfg extension.
    EXPECT_EQ(shown.FileName, QStringLiteral("Default.cfg"));
    EXPECT_EQ(shown.Title, QStringLiteral("Save Configuration File As"));
    EXPECT_EQ(shown.Filter, QStringLiteral("Configuration File (*.cfg)|*.cfg"));
    EXPECT_EQ(shown.DefaultExt, QStringLiteral("cfg"));
    EXPECT_EQ(shown.InitialDir, root + QStringLiteral("work/"));

    const QByteArray bytes = testsupport::readFile(path);
    // A written case record is 1296 bytes; the same size is checked again after Save in the export
    // test.
    ASSERT_EQ(bytes.size(), 1296);
    // The defaults, except that the Factors tab has worked out the y factors
    // for the default's zero moment about y: kappa -1, omega1 1.0.
    TConfigRecord saved = beamColumnDefaults();
    saved.KappaY = -1;
    saved.Omega1YSlot.Value = 1.0;
    // The Sections form stores the section it selected at start-up, the first
    // of the first table.
    saved.SectionName = QStringLiteral("W1100x607");
    // Compared byte for byte with the serialized expected record, so any field the save changed
    // shows up as a difference.
    EXPECT_EQ(bytes, toBytes(saved));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Beam-Column Design - Case A"));
    EXPECT_FALSE(main.State.IsUntitled);

    // Titled: Save writes at once; Save As proposes the current name.
    main.Save1->trigger();
    // Still one dialog: once the case is titled, Save writes without showing a dialog.
    EXPECT_EQ(script.shown.size(), 1);
    script.choose.clear();  // cancel
    main.SaveAs1->trigger();
    ASSERT_EQ(script.shown.size(), 2);
    // Save As proposes the full current path, not just the base name.
    EXPECT_EQ(script.shown[1].FileName, path);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(FileCommands, CancelledFirstSaveWritesNothing) {
    TMainForm& main = make();
    // A runner that cancels every dialog, for both Save and Save As.
    ScopedFileDialogRunner cancel([](TFileDialog&) { return false; });
    MessageLog log;
    main.Save1->trigger();
    main.SaveAs1->trigger();
    EXPECT_TRUE(log.sends.isEmpty());
    EXPECT_TRUE(main.State.IsUntitled);
    // The work folder stays empty, which shows that no file, not even a partial one, was created.
    EXPECT_TRUE(QDir(root + QStringLiteral("work")).isEmpty());
}

TEST_F(FileCommands, FailedSaveReachesTheDefaultErrorMessage) {
    TMainForm& main = make();
    const QString path = root + QStringLiteral("no such folder/Case.cfg");
    ScopedFileDialogRunner runner(testsupport::choosing(path));
    main.Save1->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1);
    // The error box carries the program caption "Tarvoxen" and the error icon.
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Tarvoxen"));
    EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
    // Nothing was written: neither the caption nor the file state changes.
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Beam-Column Design - Default"));
    EXPECT_TRUE(main.State.IsUntitled);
    EXPECT_EQ(main.State.WorkDir, root + QStringLiteral("work/"));
}

TEST_F(FileCommands, AFailedSaveAsKeepsTheCaptionAndTheFileThatSaveWrites) {
    TMainForm& main = make();
    const QString saved = root + QStringLiteral("work/Case A.cfg");
    {
        // The first Save As succeeds, which titles the case "Case A".
        ScopedFileDialogRunner runner(testsupport::choosing(saved));
        main.SaveAs1->trigger();
    }
    const QString refused = root + QStringLiteral("no such folder/Case B.cfg");
    {
        ScopedFileDialogRunner runner(testsupport::choosing(refused));
        main.SaveAs1->trigger();
    }
    ASSERT_EQ(boxes.boxes.size(), 1);
    // Checked with startsWith, so the message may carry more text after the refused path.
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Cannot create file " + refused)) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Beam-Column Design - Case A"));

    // File > Save writes the case into the file the caption names, without asking.
    main.State.ReportAuthor = QStringLiteral("K. Lee");
    // Fails the test if Save shows any dialog at all.
    ScopedFileDialogRunner noDialog([](TFileDialog&) {
        ADD_FAILURE() << "Save asked for a name";
        return false;
    });
    main.Save1->trigger();
    // Still one box: the box from the refused Save As, and nothing new from this Save.
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(main.State.WorkDir, root + QStringLiteral("work/"));
    // The file named in the caption now holds the new author, so the refused path was never taken
    // on as the save target.
    EXPECT_TRUE(testsupport::readFile(saved).contains("K. Lee"));
}

TEST_F(FileCommands, SavedCaseOpensAgainWithTheSameValues) {
    TMainForm& main = make();
    main.State.ReportProjectName = QStringLiteral("Bridge 7");
    main.State.MarginLeft = 1.5;
    const QString path = root + QStringLiteral("work/Round.cfg");
    ScopedFileDialogRunner runner(testsupport::choosing(path));
    // make() then builds a fresh window, and the same runner answers its Open with the saved path;
    // from here the test reads the new window through form.
    main.SaveAs1->trigger();
    make();
    form->Open1->trigger();
    EXPECT_EQ(form->State.ReportProjectName, QStringLiteral("Bridge 7"));
    EXPECT_DOUBLE_EQ(form->State.MarginLeft, 1.5);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Beam-Column Design - Round"));
}

TEST_F(FileCommands, ExportProposesItsNameAndSaveKeepsTheConfigurationFile) {
    TMainForm& main = make();
    switchTo(CheckTab);
    QStringList exportedTo;
    // The Check form's export handler is replaced by one that records SaveDialog1's file name at
    // the moment of export, so no HTML file is ever written.
    main.ChildForms[CheckTab]->setHandler(UM_EXPORTREPORT, [&] { exportedTo << main.SaveDialog1.FileName; });

    DialogScript script;
    ScopedFileDialogRunner runner(script.runner());
    // Untitled: "Default.htm".
    main.Export1->trigger();
    ASSERT_EQ(script.shown.size(), 1);
    EXPECT_EQ(script.shown[0].FileName, QStringLiteral("Default.htm"));
    EXPECT_EQ(script.shown[0].Title, QStringLiteral("Export Report as HTML"));
    EXPECT_EQ(script.shown[0].Filter, QStringLiteral("HTML file (*.htm)|*.htm"));
    EXPECT_EQ(script.shown[0].DefaultExt, QStringLiteral(".htm"));
    EXPECT_EQ(script.shown[0].InitialDir, root + QStringLiteral("work/"));
    EXPECT_TRUE(exportedTo.isEmpty());

    // After opening Frame1.cfg: Frame1.htm beside it, confirmed and cancelled.
    const QString config = writeConfig(QStringLiteral("Frame1.cfg"), beamColumnDefaults());
    // Opens directly, without a dialog, so shown stays at one entry.
    main.OpenConfigFile(config);
    const QString html = root + QStringLiteral("work/Frame1.htm");
    script.choose = html;
    main.Export1->trigger();
    // The export name is the config's base name with .htm in the same folder; during the export
    // SaveDialog1 held that name, and afterwards it names the config again.
    EXPECT_EQ(script.shown[1].FileName, html);
    EXPECT_EQ(exportedTo, QStringList{html});
    EXPECT_EQ(main.SaveDialog1.FileName, config);
    script.choose.clear();
    main.Export1->trigger();
    // A cancelled export also leaves SaveDialog1 on the config file.
    EXPECT_EQ(main.SaveDialog1.FileName, config);

    // Save goes to the config without a dialog (three shown in all), and the config is rewritten
    // at full record size.
    main.Save1->trigger();
    EXPECT_EQ(script.shown.size(), 3);
    EXPECT_EQ(QFileInfo(config).size(), 1296);
    // The replaced handler wrote nothing, so no HTML file exists.
    EXPECT_FALSE(QFileInfo::exists(html));
}

TEST_F(FileCommands, PrintCopyAndMetricSendTheirMessages) {
    TMainForm& main = make();
    {
        MessageLog log;
        // Off the Check tab Print sends nothing; Copy sends UM_COPYREPORT whatever the tab is.
        main.Print1Click();  // not on the Check tab: nothing
        main.Copy1Click();
        main.UseMetricDesignations1->trigger();
        EXPECT_EQ(log.sends,
                  (QStringList{"Check:UM_COPYREPORT", "Sections:UM_CHANGESHAPETABLE", "Graph:UM_REDRAWGRAPH"}));
        // The toggle flips the setting: this first trigger turns UseMetric off, and the trigger
        // below turns it on again with NameField "Designation".
        EXPECT_FALSE(main.State.UseMetric);
        EXPECT_EQ(main.State.NameField, QStringLiteral("Name Imperial"));
    }
    switchTo(CheckTab);
    // The print dialog is answered with Cancel.
    frame::ScopedPrintDialogRunner noPrint([](QPrinter&, frame::PrintRange&) { return false; });
    MessageLog log;
    main.Print1->trigger();
    main.UseMetricDesignations1->trigger();
    // On the Check tab a metric change also rebuilds the report, after the table change and the
    // graph redraw.
    EXPECT_EQ(log.sends, (QStringList{"Check:UM_PRINTREPORT", "Sections:UM_CHANGESHAPETABLE", "Graph:UM_REDRAWGRAPH",
                                      "Check:UM_UPDATEREPORT"}));
    EXPECT_TRUE(main.State.UseMetric);
    EXPECT_EQ(main.State.NameField, QStringLiteral("Designation"));
}

TEST_F(FileCommands, LauncherGoesThroughTheShellWithItsWholePathInItsMessage) {
    TMainForm& main = make();
    const QString launcher = root + QStringLiteral("tbk/browser");
    main.MERLIXBrowser1->trigger();
    // One shell call that runs the launcher with its folder tbk/ as the working folder.
    EXPECT_EQ(shellCalls.calls, (QStringList{"program " + launcher + " in " + root + "tbk/"}));
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // Both ways the shell can fail, returning false or raising, lead to the same single error box
    // naming the whole path.
    for (const bool raise : {false, true}) {
        boxes.clear();
        shellCalls.result = false;
        shellCalls.raise = raise;
        main.MERLIXBrowser1->trigger();
        EXPECT_EQ(boxes.texts(), (QStringList{"Unable to start browser " + launcher}));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
    }
}

// Help needs no desktop browser: the page beside the program opens in the
// program's own help window; a missing page gives the message with its whole path.
TEST_F(FileCommands, OverviewShowsTheHelpPageInItsOwnWindowOrNamesTheMissingPage) {
    TMainForm& main = make();
    const QString help = exeDir + QStringLiteral("bcdhelpv0.html");
    main.Contents1->trigger();
    EXPECT_EQ(boxes.texts(), (QStringList{"Unable to display help file " + help}));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
    // When the page is missing, no help window is created at all.
    EXPECT_EQ(main.findChild<HelpWindow*>(), nullptr);

    boxes.clear();
    testsupport::writeFile(help, "<html><head><title>Overview</title></head><body>Units</body></html>");
    main.Contents1->trigger();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // No shell call is made: the page is shown inside the program.
    EXPECT_TRUE(shellCalls.calls.isEmpty());
    auto* window = main.findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->browser()->source(), QUrl::fromLocalFile(help));
    EXPECT_TRUE(window->browser()->toPlainText().contains(QStringLiteral("Units")));
    // A second request reuses the window.
    main.Contents1->trigger();
    // A second request reuses the window, so there is still one HelpWindow child.
    EXPECT_EQ(main.findChildren<HelpWindow*>().size(), 1);
}

TEST_F(FileCommands, ExitAndClosingResetTheShapeTableOnce) {
    const QStringList reset{"Sections:UM_RESETSHAPETABLE"};
    for (const bool exitFirst : {true, false}) {
        SCOPED_TRACE(exitFirst ? "File > Exit, then close" : "close, then File > Exit");
        // terminations belongs to the fixture, so it is reset before each order is tried.
        terminations = 0;
        TMainForm& main = make();
        MessageLog log;
        if (exitFirst)
            main.Exit1->trigger();
        else
            main.close();
        // The first of exit or close resets the shape table and ends the application once.
        EXPECT_EQ(log.sends, reset);
        EXPECT_EQ(terminations, 1);
        if (exitFirst)
            main.close();
        else
            main.Exit1->trigger();
        // The second action sends no second reset, yet it still counts a termination, giving 2.
        EXPECT_EQ(log.sends, reset);
        EXPECT_EQ(terminations, 2);
    }
}

TEST_F(FileCommands, ExitLeavesTheMessageLoopWithoutClosingTheWindow) {
    TMainForm& main = make();
    // The real endApplication is used, so Exit must leave the running loop.
    main.TerminateApplication = endApplication;
    MessageLog log;
    QEventLoop run;
    // Triggers Exit from inside the loop; the 5-second timer ends the loop with 1 instead, so a
    // return of 0 means Exit ended it.
    QTimer::singleShot(0, main.Exit1, &QAction::trigger);
    QTimer::singleShot(5000, &run, [&run] { run.exit(1); });
    EXPECT_EQ(run.exec(), 0);
    // No close handler ran; the shape table was reset all the same.
    EXPECT_EQ(log.sends, QStringList{"Sections:UM_RESETSHAPETABLE"});
    EXPECT_TRUE(main.isVisible());
}

TEST_F(FileCommands, FileOnTheCommandLineOpensAfterTheTabFormsAndTheSplash) {
    const QString path = writeConfig(QStringLiteral("Start.cfg"), sampleCase());
    bool splashGoneAtLoad = false;
    MessageLog log;
    // Records, at the first UM_LOADSTATE only, whether the splash form was already gone at that
    // moment.
    ScopedMessageObserver watch([&](const MessageTarget&, int message, bool) {
        if (message == UM_LOADSTATE && !splashGoneAtLoad) splashGoneAtLoad = form->SplashForm == nullptr;
    });
    // Builds the window with the case path as its command-line argument.
    make(true, {path});
    // Opened from the message loop, once the window is on the screen.
    EXPECT_DOUBLE_EQ(form->State.DesignCf, beamColumnDefaults().CfSlot.Value);
    // qWaitFor keeps processing events until the caption names the opened file, or it times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->windowTitle() == QStringLiteral("Beam-Column Design - Start"); }));
    EXPECT_TRUE(splashGoneAtLoad);
    EXPECT_DOUBLE_EQ(form->State.DesignCf, 2500);
}

// A message about a bad file on the command line stands over the main window,
// not over an empty screen.
TEST_F(FileCommands, MessagesOfACommandLineFileComeOnceTheMainWindowIsOnTheScreen) {
    // Stands in for the dialog service and records, for each message, whether the main window was
    // on the screen at that moment.
    struct WindowAtBox final : dialogs::DialogService {
        std::function<bool()> windowShown;
        QStringList texts;
        QList<bool> shownAtBox;
        void message(const QString&, const QString& text, dialogs::Icon) override {
            texts << text;
            shownAtBox << windowShown();
        }
        bool askYesNo(const QString&, const QString&) override { return false; }
    } boxesSeen;
    // The window counts as on the screen only when it is visible, its native window is exposed and
    // the splash form is gone.
    boxesSeen.windowShown = [this] {
        return form && form->isVisible() && form->windowHandle() && form->windowHandle()->isExposed() &&
               form->SplashForm == nullptr;
    };
    dialogs::ScopedService service(boxesSeen);
    const QString missing = root + QStringLiteral("work/Missing.cfg");
    // A case file whose contents are not a design case, next to one that does not exist.
    const QString bad = testsupport::writeFile(root + QStringLiteral("work/Bad.cfg"), "not a design case");
    for (const QString& file : {missing, bad}) {
        boxesSeen.texts.clear();
        boxesSeen.shownAtBox.clear();
        make(true, {file});
        // No box may appear while make() shows the window.
        EXPECT_TRUE(boxesSeen.texts.isEmpty()) << "no box inside the show event";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boxesSeen.texts.isEmpty(); })) << file.toStdString();
        // Every box, however many there are, must have come while the window was on the screen.
        EXPECT_EQ(boxesSeen.shownAtBox, QList<bool>(boxesSeen.texts.size(), true))
            << boxesSeen.texts.join('|').toStdString();
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Beam-Column Design - Default"));
    }
    // The fixture's own box recorder saw nothing, because the scoped service took every message.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(FileCommands, PageSetupAndAboutAreModelessAndShownAgainAndAgain) {
    TMainForm& main = make();
    main.PageSetup1->trigger();
    EXPECT_TRUE(main.SetupForm->isVisible());
    EXPECT_FALSE(main.SetupForm->isModal());
    // Two rounds show that the about form can be shown again after its button hides it.
    for (int round = 0; round < 2; ++round) {
        main.About1->trigger();
        EXPECT_TRUE(main.AboutForm->isVisible());
        main.AboutForm->Button1->click();
        EXPECT_FALSE(main.AboutForm->isVisible());
    }
}

TEST_F(FileCommands, SetUpOkRebuildsTheReportOnlyForHeaderChangesOnTheCheckTab) {
    TMainForm& main = make();
    TSetupForm& setup = *main.SetupForm;
    switchTo(CheckTab);
    {
        MessageLog log;
        setup.LMargEdit->setText(QStringLiteral("3"));
        // LMargExit takes the margin in; a margin change alone makes OK send nothing, and only the
        // author change rebuilds the report.
        setup.LMargExit();
        setup.OnOKClick();
        EXPECT_TRUE(log.sends.isEmpty());
        setup.PAuthEdit->setText(QStringLiteral("A. Checker"));
        setup.OnOKClick();
        EXPECT_EQ(log.sends, QStringList{"Check:UM_UPDATEREPORT"});
    }
    // Off the Check tab the flag waits for the next visit.
    switchTo(FactorsTab);
    MessageLog log;
    setup.PNameEdit->setText(QStringLiteral("Hall 3"));
    setup.OnOKClick();
    EXPECT_TRUE(log.sends.isEmpty());
    // Off the Check tab OK only sets ReportHeaderChanged; the rebuild waits for the next switch to
    // that tab.
    EXPECT_TRUE(main.State.ReportHeaderChanged);
    // Cleared so the switch itself brings no other reason to send messages.
    main.State.SectionsDirty = false;
    switchTo(CheckTab);
    EXPECT_EQ(log.sends, QStringList{"Check:UM_UPDATEREPORT"});
}

TEST_F(FileCommands, ACaseFileWithAnImpossibleNumberIsRefusedWhole) {
    TMainForm& main = make();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const QString fyFault = QStringLiteral("Fy is -50 MPa, but must be at least 1 and at most 2000 MPa");
    const QString kappaFault = QStringLiteral("Kappa about x is 7.5, but must be at least -1 and at most 1");
    // The count in the message is the number of shape tables the running window lists.
    const QString tableFault = QStringLiteral("shape table position 999 lies outside the list of %1 shape tables")
                                   .arg(testsupport::listedShapeTables(main));
    const QString positionFault = testsupport::criterionPositionFault(3, 999, testsupport::criterionItems(main));
    // Each row is a label, a change to the sample case and the expected message; the fourth member
    // is true in the rows named "old", and the company row passes a fifth member while its change
    // does nothing.
    const std::vector<testsupport::RefusedCase> cases{
        {"NaN Cf", [](TConfigRecord& r) { r.CfSlot.Value = nan; }, "Cf is not a finite number"},
        {"NaN Mfx", [](TConfigRecord& r) { r.MfxSlot.Value = nan; }, "Mfx,max is not a finite number"},
        {"Fy -50", [](TConfigRecord& r) { r.FySlot.Value = -50; }, fyFault},
        {"kappa 7.5", [](TConfigRecord& r) { r.KappaX = 7.5; }, kappaFault},
        {"table 999", [](TConfigRecord& r) { r.ShapeTableIndex = 999; }, tableFault},
        {"+inf Ly", [](TConfigRecord& r) { r.LySlot.Value = inf; }, "Ly is not a finite number"},
        {"Omega2 3", [](TConfigRecord& r) { r.Omega2XSlot.Value = 3; },
         "Omega2 about x is 3, but must be at least 1 and at most 2.5"},
        {"NaN step", [](TConfigRecord& r) { r.KxSlot.Increment = nan; },
         "the strip limits or step of Kx are not finite numbers"},
        {"NaN criterion", [](TConfigRecord& r) { r.Criteria[1].RangeHigh = nan; },
         "selection criterion 2 holds a number that is not finite"},
        {"old NaN Cf", [](TConfigRecord& r) { r.CfSlot.Value = nan; }, "Cf is not a finite number", true},
        {"old Fy -50", [](TConfigRecord& r) { r.FySlot.Value = -50; }, fyFault, true},
        {"old kappa 7.5", [](TConfigRecord& r) { r.KappaX = 7.5; }, kappaFault, true},
        // The old numbering moves positions above 4 up by one.
        {"old table 998", [](TConfigRecord& r) { r.ShapeTableIndex = 998; }, tableFault, true},
        {"old +inf Mfy", [](TConfigRecord& r) { r.MfySlot.Value = inf; }, "Mfy,max is not a finite number", true},
        // Strips, steps, ranges, texts and list positions.
        {"Mfx strip from -12000", [](TConfigRecord& r) { r.MfxSlot.LimitMin = -12000; },
         "the strip of Mfx,max runs from -12000 to 12000 kN m, but its ends must be at least 0 and at most 50000 kN m"},
        {"Lx strip down to -1E300", [](TConfigRecord& r) { r.LxSlot.LimitMin = -1e300; },
         "the strip of Lx runs from -1e+300 to 25000 mm, but its ends must be 0 or from 0.001 to 50000 mm"},
        {"Cf strip inverted",
         [](TConfigRecord& r) {
             // Per the expected message, the first two members are the strip's ends, 12000 and 0,
             // so the strip is inverted.
             r.CfSlot = {12000, 0, 6000, 100};
         },
         "the strip of Cf runs from 12000 to 0 kN, but must end above its start"},
        {"Kx step -0.01", [](TConfigRecord& r) { r.KxSlot.Increment = -0.01; },
         "the step of Kx is -0.01, but must be greater than 0"},
        {"Ly beyond its strip", [](TConfigRecord& r) { r.LySlot.Value = 30000; },
         "Ly is 30000 mm, outside its strip from 0 to 25000 mm"},
        {"Cf criterion to 1E300", [](TConfigRecord& r) { r.Criteria[0] = {0, 1e300, 0, 1e300, 200, 1}; },
         "the strip of selection criterion 1 runs from 0 to 1e+300 kN, but its ends must be at least 0 and at most "
         "50000 kN"},
        // Metric names, as at start: the list holds the columns the grid shows then.
        {"criterion 999",
         [](TConfigRecord& r) {
             // Criteria[2] is criterion 3 in the message, because criterion numbers in messages
             // count from one.
             r.MetricDesignations = 1;
             r.Criteria[2].ComboIndex = 999;
         },
         positionFault},
        {"criterion -1", [](TConfigRecord& r) { r.Criteria[0].ComboIndex = -1; },
         "selection criterion 1 names parameter -1, but a list position is never negative"},
        {"graph mode 9", [](TConfigRecord& r) { r.GraphMode = 9; },
         "the graph mode is 9, but must be one of 0, 1, 2, 3"},
        {"load case 7", [](TConfigRecord& r) { r.LoadCaseY = 7; },
         "the load case about y is 7, but must be one of 1, 2, 3"},
        {"top margin 11 cm", [](TConfigRecord& r) { r.PrintMargins[1] = 11; },
         "the top print margin is 11 cm, but must be at least 0 and at most 10 cm"},
        {"company name 250 long", [](TConfigRecord&) {}, testsupport::kOverlongCompanyFault, false,
         testsupport::overlongCompanyName},
        {"old strip inverted",
         [](TConfigRecord& r) {
             r.LySlot = {25000, 0, 5000, 250};
         },
         "the strip of Ly runs from 25000 to 0 mm, but must end above its start", true},
    };
    // Runs every row against a held sample case in the work folder.
    testsupport::expectRefusedWhole(main, boxes, root + QStringLiteral("work/"), sampleCase(), cases);
}

TEST_F(FileCommands, TheRecordsLimitsAreThoseOfTheInputControls) {
    // Compares the limits declared for the record with those of the input controls on a new
    // window.
    testsupport::expectDeclaredLimitsMatchTheControls(make());
}

// A case whose first computation fails (a section of its table is damaged in
// the database) is not taken: the case held before stays whole under its name.
TEST_F(FileCommands, ACaseWhoseFirstComputationFailsLeavesTheHeldCase) {
    // Damages section W12X30 in the Elastic table of the database, so the first computation for it
    // fails.
    TMainForm& main = make();
    testsupport::zeroSection(root + QStringLiteral("database"), QStringLiteral("Elastic"),
                             QStringLiteral("Name Imperial"), QStringLiteral("W12X30"));
    TConfigRecord failing = sampleCase();
    failing.ShapeTableIndex = 2;  // "Elastic Class H Shapes"
    failing.SectionName = QStringLiteral("W12X30");
    failing.FySlot.Value = 300;
    // The failing case must be refused with "Shape table is corrupted." while the sample case
    // stays held under its name.
    testsupport::expectFailedOpenKeepsTheHeldCase(main, boxes, root + QStringLiteral("work/"), sampleCase(), failing,
                                                  QStringLiteral("Shape table is corrupted."));
}

TEST_F(FileCommands, EveryInputAtTheEndsOfItsLimitsGivesAReport) {
    // Copies the staged report templates first so that every computation can produce its report.
    testsupport::copyStagedTemplates(QStringLiteral("tarvox"), exeDir);
    testsupport::expectInputsAtTheirEndsCompute(make(), boxes, root + QStringLiteral("work/"), sampleCase());
}
