// The frame runs a program it has never heard of: four tabs of its own, a
// record of another kind with its own defaults and inputs, criteria of its
// own. Everything program-specific comes through the description.
#include "controls/LScroll.h"
#include "frame/Check.h"
#include "frame/ConfigFile.h"
#include "frame/Criteria.h"
#include "frame/DesignInputs.h"
#include "frame/DesignState.h"
#include "frame/Global.h"
#include "frame/Graph.h"
#include "frame/Main.h"
#include "frame/Messages.h"
#include "frame/ProgramDescription.h"
#include "frame/QuickCheck.h"
#include "platform/dialogs/RecordingDialogs.h"
#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

using namespace frame;

namespace {

// An input tab with two value-entry controls that load and save themselves
// from the program's input table.
class MadeUpInputForm : public TChildForm {
public:
    // The scroll object names match the names in the description's `inputs`, which is how
    // `loadInputControls` and `saveInputControls` find them. Loading once here lets the moment
    // scroll show 250 as soon as the window is up.
    explicit MadeUpInputForm(FormHost& main) : TChildForm(main, QStringLiteral("Input"), QSize(613, 355)) {
        for (const char* name : {"MomentScroll", "SpanScroll"}) {
            auto* scroll = new TLimitScroll(this);
            scroll->setObjectName(QLatin1String(name));
        }
        // The frame sends these messages to save and reload the input tab. Both lambdas reach the
        // table through `MainForm.Program` and the shared `State.Config`.
        setHandler(UM_SAVESTATE, [this] { saveInputControls(*this, MainForm.Program, State.Config); });
        setHandler(UM_LOADSTATE, [this] { loadInputControls(*this, MainForm.Program, State.Config); });
        loadInputControls(*this, MainForm.Program, State.Config);
    }
    // Looks a scroll up by object name; it returns null for a name this form did not create.
    TLimitScroll* scroll(const char* name) { return findChild<TLimitScroll*>(QLatin1String(name)); }
};

// Starts from the common bending defaults and overrides the moment slot, the span slot and the
// graph mode. The tests expect the design moment to start at 250 and the span at 7000 from these
// slots.
TConfigRecord madeUpDefaults() {
    TConfigRecord r = commonDefaults(pkBending);
    r.MfxSlot = loadSlot(250);
    r.LySlot = lengthSlot(7000);
    r.GraphMode = 2;
    return r;
}

ProgramDescription madeUpProgram() {
    ProgramDescription p;
    p.applicationTitle = QStringLiteral("Made-Up");
    p.designedCaption = QStringLiteral("Made-Up Members");
    p.captionTitle = QStringLiteral("Made-Up Design");
    // The tab order sets the page order, and the roles let the frame find forms whatever their
    // position. There is no `Sections` role here, so `form(TabRole::Sections)` is null.
    p.tabs = {
        {TabRole::Input, QStringLiteral("Loads"), QStringLiteral("LoadSheet"),
         [](FormHost& m) { return new MadeUpInputForm(m); }},
        {TabRole::Factors, QStringLiteral("Options"), QStringLiteral("OptionSheet"),
         [](FormHost& m) { return new TChildForm(m, QStringLiteral("Options"), QSize(613, 355)); }},
        {TabRole::Graph, QStringLiteral("Graph"), QStringLiteral("GraphSheet"), createGraphForm},
        {TabRole::Check, QStringLiteral("Report"), QStringLiteral("ReportSheet"), createCheckForm},
    };
    p.programKind = pkBending;
    p.defaults = madeUpDefaults;
    // A record without a moment slot gets one.
    p.repairRecord = [](TConfigRecord& r) {
        if (hasNoLimits(r.MfxSlot)) r.MfxSlot = loadSlot(0);
    };
    // Each entry ties a control name to a record slot, a `DesignState` field and the dirty flag to
    // set. The moment marks the sections dirty, and the span only marks the graph.
    p.inputs = {
        {QStringLiteral("MomentScroll"), &TConfigRecord::MfxSlot, &DesignState::DesignMfx, MarksSectionsDirty},
        {QStringLiteral("SpanScroll"), &TConfigRecord::LySlot, &DesignState::DesignL, MarksGraphDirty},
    };
    // The lambda turns the lower bound into a query on the `Zx` column. For example, a low of 100
    // at Fy 400 gives 100·1000/400 = 250, so the query is `(Zx >= 250)`. The 5000 is the value
    // `MfxWindow.High` takes after `resetUnusedWindows`.
    p.criteria = {{QStringLiteral("M"), QStringLiteral("kN m"), 0, 900, 10, 0, 1000, &DesignState::MfxWindow,
                   &DesignState::MfxWindowChanged, 5000,
                   [](const DesignState& s, double low, QString& column, double& value) {
                       column = s.ColumnMap.value(QStringLiteral("Zx"));
                       value = low * 1000 / s.DesignFy;
                   }}};
    // This makes `State.Curves.Views` hold 2 entries.
    p.curveViews = 2;
    return p;
}

class MadeUpProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // The current folder is saved so that `TearDown` can put it back once the window is gone.
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/suite/madeup")));
        QImage splash(400, 160, QImage::Format_RGB32);
        splash.fill(Qt::darkGreen);
        // A splash bitmap is placed in the program folder that the main window is given.
        ASSERT_TRUE(splash.save(dir.path() + QStringLiteral("/suite/madeup/splash1.bmp"), "BMP"));
        main = std::make_unique<TMainForm>(program, QSize(1024, 768), dir.path() + QStringLiteral("/suite/madeup/"));
        main->show();
    }
    void TearDown() override {
        // The window is destroyed before the folder is restored, so nothing it does while closing
        // runs against the old current folder.
        main.reset();
        QDir::setCurrent(previousFolder);
    }
    // The cast holds because the `Input` role's factory builds a `MadeUpInputForm`.
    MadeUpInputForm& input() { return *static_cast<MadeUpInputForm*>(main->form(TabRole::Input)); }

    QTemporaryDir dir;
    QString previousFolder;
    dialogs::RecordingDialogs boxes;
    // Declared before `main`, so the description is built before the window that takes it and is
    // destroyed after it.
    const ProgramDescription program = madeUpProgram();
    std::unique_ptr<TMainForm> main;
};

}  // namespace

TEST_F(MadeUpProgram, StartsWithItsOwnTabsCaptionsAndDefaults) {
    // With no file opened, the caption ends in `Default`.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Made-Up Design - Default"));
    ASSERT_EQ(main->PageControl1->count(), 4);
    const QStringList captions{"Loads", "Options", "Graph", "Report"};
    const QStringList sheets{"LoadSheet", "OptionSheet", "GraphSheet", "ReportSheet"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(main->PageControl1->tabText(i), captions[i]);
        EXPECT_EQ(main->Sheets[i]->objectName(), sheets[i]);
        ASSERT_NE(main->ChildForms[i], nullptr);
    }
    EXPECT_EQ(main->form(TabRole::Sections), nullptr);
    EXPECT_EQ(main->State.Config, madeUpDefaults());
    EXPECT_EQ(main->State.DesignMfx, 250);
    EXPECT_EQ(main->State.DesignL, 7000);
    EXPECT_EQ(main->State.Curves.Views.size(), 2u);
    EXPECT_EQ(input().scroll("MomentScroll")->Value(), 250);
    // Printing belongs to the tab whose role is the report, wherever it stands.
    main->PageControl1->setCurrentIndex(3);
    EXPECT_TRUE(main->Print1->isEnabled());
    main->PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(main->Print1->isEnabled());
}

TEST_F(MadeUpProgram, ItsRecordRoundTripsThroughAFile) {
    TLimitScroll* moment = input().scroll("MomentScroll");
    // Sets the limits and position to the exact slot `{0, 12000, 420, 100}` that the file is
    // expected to carry.
    moment->SetParams(0, 12000, 420, 100);
    ASSERT_TRUE(takeInputChange(main->State, program, *moment));
    // Both dirty flags are cleared so the span change that follows can be seen on its own.
    main->State.SectionsDirty = main->State.GraphDirty = false;
    EXPECT_EQ(main->State.DesignMfx, 420);
    EXPECT_TRUE(takeInputChange(main->State, program, *input().scroll("SpanScroll")));
    EXPECT_TRUE(main->State.GraphDirty);
    EXPECT_FALSE(main->State.SectionsDirty) << "the span marks the graph only";

    const QString path = dir.path() + QStringLiteral("/case.cfg");
    main->SaveDialog1.FileName = path;
    // `SaveConfigFile` writes to the name held in `SaveDialog1.FileName`.
    main->SaveConfigFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is a fixed-size record whose program-kind byte must be `pkBending`.
    ASSERT_EQ(bytes.size(), kConfigRecordSize);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[offsets::ProgramKind]), pkBending);
    EXPECT_EQ(fromBytes(bytes).MfxSlot, (TScrollSlot{0, 12000, 420, 100}));

    // A fresh window opens it: state and controls as saved, the caption named.
    main = std::make_unique<TMainForm>(program, QSize(1024, 768), dir.path() + QStringLiteral("/suite/madeup/"));
    main->show();
    // A new window starts at the defaults, so a moment of 420 afterwards can only have come from
    // the file.
    EXPECT_EQ(main->State.DesignMfx, 250);
    main->OpenConfigFile(path);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(main->State.DesignMfx, 420);
    EXPECT_EQ(input().scroll("MomentScroll")->Value(), 420);
    EXPECT_EQ(main->State.Config.MfxSlot, (TScrollSlot{0, 12000, 420, 100}));
    // The caption takes the file's base name, `case`.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Made-Up Design - case"));
}

TEST_F(MadeUpProgram, RepairsComeFromTheDescriptionAndOtherKindsAreRefused) {
    TConfigRecord noMoment = madeUpDefaults();
    noMoment.MfxSlot = {};
    const QString repaired = dir.path() + QStringLiteral("/repaired.cfg");
    writeConfigFile(repaired, noMoment);
    main->OpenConfigFile(repaired);
    // The empty slot was filled by the description's `repairRecord`.
    EXPECT_EQ(main->State.Config.MfxSlot, loadSlot(0));

    TConfigRecord other = madeUpDefaults();
    // A record marked as another program's kind is refused with two boxes. The caption stays
    // `repaired`, so the refused file does not replace the open case.
    other.ProgramKind = pkCombined;
    const QString foreign = dir.path() + QStringLiteral("/other.cfg");
    writeConfigFile(foreign, other);
    main->OpenConfigFile(foreign);
    EXPECT_EQ(boxes.texts(), (QStringList{"This file was created using the Beam-Column Module. Use the Beam-Column "
                                          "Module to view this file.",
                                          "Error opening file " + foreign}));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Made-Up Design - repaired"));
}

TEST(MadeUpCriteria, TheProgramsOwnKindsFilterAndMoveTheirWindows) {
    const ProgramDescription program = madeUpProgram();
    // `[none]` comes first, followed by the description's criterion names in order.
    EXPECT_EQ(fixedCriteria(program), (QStringList{"[none]", "M"}));
    DesignState state(program);
    state.DesignFy = 400;
    state.ColumnMap.insert(QStringLiteral("Zx"), QStringLiteral("Zx"));
    // Cleared so the test can see `MakeQuery` set it.
    state.MfxWindowChanged = false;
    // For `M` only the lower bound is used: 100·1000/400 = 250, and the 800 is dropped.
    EXPECT_EQ(MakeQuery(state, program, "M", 100, 800), QStringLiteral("(Zx >= 250)"));
    EXPECT_TRUE(state.MfxWindowChanged);
    // A name with no criterion of its own becomes a plain range on a column of that name.
    EXPECT_EQ(MakeQuery(state, program, "Cf", 100, 800), QStringLiteral("((Cf >= 100) AND (Cf <= 800))"))
        << "a beam-column quantity is only a column name here";
    // With only `[none]` in use, the `M` window goes back to its high of 5000.
    resetUnusedWindows(state, program, {"[none]"});
    EXPECT_DOUBLE_EQ(state.MfxWindow.High, 5000);
}

// The input tabs' check classifies the section read last at the current
// inputs and hands those classes to the check.
TEST(MadeUpQuickCheck, ClassifiesAtTheCurrentInputs) {
    ProgramDescription program = madeUpProgram();
    QList<double> classifiedAt;
    // Records the Fy at each classification. Above 400 it reports flexural class 3, which the
    // check then rejects.
    program.classify = [&](const DesignState& s, const steel::Section&) {
        classifiedAt << s.DesignFy;
        return SectionClasses{1, s.DesignFy > 400 ? 3 : 1};
    };
    program.checkSection = [](const DesignState&, const SectionClasses& classes) { return classes.flexural < 3; };
    DesignState state(program);
    // Without a section read, nothing is classified and the call returns false.
    EXPECT_FALSE(recheckSelectedSection(state, program)) << "no section read yet";
    state.ShapeSelected = true;
    state.FlexuralClass = 1;  // found at the last reading, at Fy 350
    state.DesignFy = 450;
    // True means the check ran. It classified at the current Fy of 450 rather than reusing the
    // stored class.
    EXPECT_TRUE(recheckSelectedSection(state, program));
    EXPECT_FALSE(state.SectionOK) << "the class at Fy 450 decides";
    EXPECT_EQ(classifiedAt, (QList<double>{450}));
    EXPECT_EQ(state.FlexuralClass, 1) << "the reading's class is left as it was";
    // A fault on bad data is dropped and leaves the result alone.
    program.checkSection = [](const DesignState&, const SectionClasses&) -> bool {
        // The throw makes `recheckSelectedSection` return false, and `SectionOK` keeps its earlier
        // value.
        throw fpmath::ArithmeticError("Floating point division by zero");
    };
    EXPECT_FALSE(recheckSelectedSection(state, program));
    EXPECT_FALSE(state.SectionOK);
}
