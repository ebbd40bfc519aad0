/*
 * Checks the tab forms of the beam-column main form: which user messages each form handles, that
 * the graph mode is saved even if the graph tab was never opened, and that an opened config file
 * shows its values on the input and factors tabs. Config files are written from
 * beamColumnDefaults() with a few slots changed, then opened through OpenConfigFile. The main
 * form's State then shows the design values derived from them.
 */
#include "MainFormFixture.h"
#include "beam_column/Design.h"
#include "beam_column/Option.h"
#include "beam_column/TarvoxRecord.h"
#include "common/TestSupport.h"
#include "controls/LScroll.h"
#include "frame/Global.h"
#include "frame/Graph.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using namespace frame;
using namespace beam_column;

namespace {

class TabForms : public testsupport::MainFormFixture {};

}  // namespace

// The map holds, for each form name, the full set of messages that form must answer; any other
// message in the range must be refused.
TEST_F(TabForms, EachFormAnswersExactlyItsMessages) {
    TMainForm& main = make();
    const std::map<QString, QList<int>> answers = {
        {"Input", {UM_SAVESTATE, UM_LOADSTATE, UM_SHOWDEFAULTDIAGRAM}},
        {"Factors", {UM_SAVESTATE, UM_LOADSTATE}},
        {"Sections",
         {UM_APPLYFILTER, UM_UPDATEPROPERTIES, UM_RESETSHAPETABLE, UM_SAVESTATE, UM_LOADSTATE, UM_CHECKSECTION,
          UM_CHANGESHAPETABLE}},
        {"Graph", {UM_REDRAWGRAPH, UM_SELECTCURVE, UM_SAVESTATE, UM_LOADSTATE}},
        {"Check", {UM_UPDATEREPORT, UM_PRINTREPORT, UM_EXPORTREPORT, UM_COPYREPORT}},
        {"Setup", {UM_SAVESTATE, UM_LOADSTATE}},
    };
    QList<MessageTarget*> targets(main.ChildForms.begin(), main.ChildForms.end());
    // The setup form is not among the child forms, so it is added to the list to be checked as
    // well.
    targets << main.SetupForm;
    for (MessageTarget* target : targets) {
        // at() throws for a form name missing from the map, so an unexpected form fails the test
        // instead of passing unchecked.
        const QList<int>& expected = answers.at(target->targetName());
        // Steps through every message number from UM_APPLYFILTER to UM_CHANGESHAPETABLE, which
        // relies on those messages being consecutive integers.
        for (int message = UM_APPLYFILTER; message <= UM_CHANGESHAPETABLE; ++message)
            EXPECT_EQ(target->handles(message), expected.contains(message))
                << target->targetName().toStdString() << ' ' << messageName(message).toStdString();
    }
}

TEST_F(TabForms, GraphModeIsSavedWithoutAVisitToTheGraphTab) {
    TMainForm& main = make();
    // The mode button is checked on the graph form directly, without switching to its tab, so the
    // save must read the mode from the unvisited form.
    static_cast<TGraphForm*>(main.ChildForms[GraphTab])->modeButton(QStringLiteral("MyButton"))->setChecked(true);
    const QString path = root + QStringLiteral("work/Mode.cfg");
    // The runner answers the file dialog that the save opens with the given path, so the save
    // writes its record there.
    ScopedFileDialogRunner runner(testsupport::choosing(path));
    main.Save1->trigger();
    // Reads the saved record back from the file and checks that it carries the mode set on the
    // unvisited graph form.
    EXPECT_EQ(fromBytes(testsupport::readFile(path)).GraphMode, 3);
}

TEST_F(TabForms, InputTabShowsTheOpenedCase) {
    TMainForm& main = make();
    TConfigRecord record = beamColumnDefaults();
    record.CfSlot.Value = 1234.5;
    main.OpenConfigFile(writeConfig(QStringLiteral("Input.cfg"), record));
    const auto* input = static_cast<beam_column::TDesignForm*>(main.ChildForms[InputTab]);
    // The input tab's scroll bar takes its value from the opened record's Cf slot.
    EXPECT_EQ(input->CfScroll->Value(), 1234.5);
}

TEST_F(TabForms, FactorsTabShowsTheOpenedCaseAndTheSignedEndMoment) {
    TMainForm& main = make();
    TConfigRecord record = beamColumnDefaults();
    record.MfxMinSlot.Value = 100;
    record.SingleCurvatureX = 1;
    record.KxSlot.Value = 0.85;
    main.OpenConfigFile(writeConfig(QStringLiteral("Factors.cfg"), record));
    const auto* factors = static_cast<beam_column::TOptionForm*>(main.ChildForms[FactorsTab]);
    EXPECT_EQ(factors->Mfx2Scroll->Value(), 100);
    EXPECT_TRUE(factors->SCurveRadioX->isChecked());
    EXPECT_EQ(factors->KxScroll->Value(), 0.85);
    // Single curvature about x is stored with the smaller end moment's sign flipped, so the
    // factors tab shows 100 while the design state holds -100.
    EXPECT_EQ(main.State.DesignMfxMin, -100);
    EXPECT_EQ(main.State.DesignKx, 0.85);
}
