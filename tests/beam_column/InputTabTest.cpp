/*
 * Tests the beam-column input tab of the main form through MainFormFixture. Each test builds the
 * form with make(), reaches the TDesignForm child, and drives its limit-scroll controls by
 * clicking their increment button, typing into their value edit or sending mouse moves. It then
 * checks the shared DesignState (design values, dirty flags, saved slots, SectionOK), the message
 * boxes gathered in `boxes`, and the picture shown. Picture tests write plain bitmaps beside the
 * program before make(), because the start picture is read while the form is built. Two tests
 * without the fixture check the rule input built from a state and the pictures staged at build
 * time.
 */
#include "MainFormFixture.h"
#include "beam_column/Design.h"
#include "beam_column/DiagramPictures.h"
#include "beam_column/TarvoxProgram.h"
#include "common/TestSupport.h"
#include "controls/LScroll.h"
#include "controls/SpeedButton.h"
#include "frame/DesignState.h"
#include "frame/Global.h"
#include "frame/QuickCheck.h"
#include "frame/View.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using namespace frame;
using namespace beam_column;
using beam_column::TDesignForm;

namespace {

// A heavy welded I-shape that carries the default case.
steel::Section soundSection() {
    // Aggregate initialisation fills steel::Section's members in declaration order;
    // RuleInputComesFromTheState expects the second value to come back as rx and the last as Cw,
    // so reordering the section's members changes what this builds.
    return {80000, 420, 200, 1000, 550, 40, 20, 7, 48, 1.4e10, 2.8e7, 3.1e7, 3.2e9, 1.2e7, 1.8e7, 4e7, 8e14};
}

// Adds helpers to MainFormFixture, which supplies make(), form, exeDir and boxes as used below.
class InputTabForm : public testsupport::MainFormFixture {
protected:
    // Plain pictures beside the program under `names`.
    void writePictures(const QStringList& names) {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // Each picture is saved as BMP under exeDir; a failed save stops the test and names the
        // file.
        for (const QString& name : names) ASSERT_TRUE(picture.save(exeDir + name, "BMP")) << name.toStdString();
    }
    void writeAllPictures() { writePictures(beam_column::diagramPictureNames()); }

    // The child form is cast without a check, so this is valid only after make() has built the
    // main form.
    TDesignForm& input() { return *static_cast<TDesignForm*>(form->ChildForms[beam_column::InputTab]); }

    // A mouse move over `widget` at `pos`, delivered as a move with no button.
    static void moveOver(QWidget* widget, QPoint pos) {
        // Both button arguments are NoButton, so the move is a hover rather than a drag; sendEvent
        // delivers it at once, so the picture is updated before the next expectation.
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    static void stepUp(TLimitScroll* scroll) {
        // Clicks the scroll's child named IncButton, which raises the value by the control's
        // Increment, e.g. Ly 5000 + 250 = 5250.
        QTest::mouseClick(scroll->findChild<controls::SpeedButton*>(QStringLiteral("IncButton")), Qt::LeftButton);
    }
    QString picture(const QString& name) const { return exeDir + name; }
};

}  // namespace

TEST_F(InputTabForm, ControlsCarryTheirTitlesLimitsAndTheRecordsValues) {
    make();
    // Each row pairs a member pointer to a TDesignForm control with its title, unit, absolute
    // range, smallest non-zero magnitude, starting slot (LimitMin, LimitMax, Value, Increment) and
    // geometry.
    const struct {
        TLimitScroll* TDesignForm::*control;
        const char* title;
        const char* dimension;
        double absMin, absMax, smallestNonZero;
        TScrollSlot slot;
        QRect geometry;
    } cases[] = {
        {&TDesignForm::CfScroll, "Cf", "kN", 0, 50000, 0, {0, 12000, 6000, 100}, {18, 36, 216, 40}},
        {&TDesignForm::Mfx1Scroll, "Mfx,max", "kN m", 0, 50000, 0, {0, 12000, 4000, 100}, {18, 102, 216, 40}},
        {&TDesignForm::Mfy1Scroll, "Mfy,max", "kN m", 0, 50000, 0, {0, 12000, 0, 100}, {18, 168, 216, 40}},
        {&TDesignForm::LxScroll, "Lx", "mm", 0, 50000, 0.001, {0, 25000, 10000, 250}, {18, 20, 216, 40}},
        {&TDesignForm::LyScroll, "Ly", "mm", 0, 50000, 0.001, {0, 25000, 5000, 250}, {18, 70, 216, 40}},
        {&TDesignForm::FyScroll, "Fy", "MPa", 1, 2000, 0, {200, 700, 350, 5}, {18, 20, 216, 40}},
    };
    for (const auto& c : cases) {
        const TLimitScroll* scroll = input().*c.control;
        SCOPED_TRACE(c.title);
        EXPECT_EQ(scroll->Title(), QLatin1String(c.title));
        EXPECT_EQ(scroll->Dimension(), QLatin1String(c.dimension));
        EXPECT_EQ(scroll->AbsMin(), c.absMin);
        EXPECT_EQ(scroll->AbsMax(), c.absMax);
        EXPECT_EQ(scroll->SmallestNonZero(), c.smallestNonZero);
        EXPECT_TRUE(scroll->EqualAbsMin());
        EXPECT_TRUE(scroll->EqualAbsMax());
        // The four getters are packed into a TScrollSlot so one comparison covers the control's
        // whole starting state.
        EXPECT_EQ(TScrollSlot({scroll->LimitMin(), scroll->LimitMax(), scroll->Value(), scroll->Increment()}), c.slot);
        EXPECT_EQ(scroll->geometry(), c.geometry);
    }
    EXPECT_EQ(input().MomentGroup->title(), "Factored Applied Loads");
    EXPECT_EQ(input().LengthGroup->geometry(), QRect(4, 231, 257, 124));
    EXPECT_EQ(input().MatGroup->title(), "Specified Material Properties");
    EXPECT_EQ(input().ImageView->parentWidget(), input().Panel1);
    EXPECT_EQ(input().ImageView->geometry(), QRect(5, 5, 330, 257));
    EXPECT_EQ(form->State.DiagramPrefix, "bcw");
}

TEST_F(InputTabForm, EachChangeWritesItsInputAndMarksItsTabs) {
    TMainForm& main = make();
    // Each row gives the value expected after one step up from the default (Cf 6000 + 100 = 6100,
    // Fy 350 + 5 = 355) and the dirty flags that change must set: loads mark the graph, while Cf,
    // lengths and Fy mark the sections.
    const struct {
        TLimitScroll* TDesignForm::*control;
        double DesignState::*global;
        double expected;
        bool sectionsDirty, graphDirty;
    } cases[] = {
        {&TDesignForm::CfScroll, &DesignState::DesignCf, 6100, true, true},
        {&TDesignForm::Mfx1Scroll, &DesignState::DesignMfx, 4100, false, true},
        {&TDesignForm::Mfy1Scroll, &DesignState::DesignMfy, 100, false, true},
        {&TDesignForm::LxScroll, &DesignState::DesignLx, 10250, true, false},
        {&TDesignForm::LyScroll, &DesignState::DesignLy, 5250, true, false},
        {&TDesignForm::FyScroll, &DesignState::DesignFy, 355, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((input().*c.control)->Title().toStdString());
        // Both flags are cleared before each step so the row checks only what this one change set;
        // otherwise an earlier row's flags would carry over.
        main.State.SectionsDirty = false;
        main.State.GraphDirty = false;
        stepUp(input().*c.control);
        EXPECT_EQ(main.State.*c.global, c.expected);
        EXPECT_EQ(main.State.SectionsDirty, c.sectionsDirty);
        EXPECT_EQ(main.State.GraphDirty, c.graphDirty);
    }
}

// A yield strength below 1 MPa and a length nearer to 0 than a micrometre
// are refused as typed; the design keeps its value.
TEST_F(InputTabForm, ValuesTheRulesCannotCarryAreRefused) {
    TMainForm& main = make();
    // 1E-300 is positive but below Fy's AbsMin of 1; 4.94E-324 is non-zero but below Ly's
    // SmallestNonZero of 0.001, so it draws the "0 or at least" wording instead.
    const struct {
        TLimitScroll* TDesignForm::*control;
        double DesignState::*global;
        const char* typed;
        const char* refusal;
        double kept;
    } cases[] = {
        {&TDesignForm::FyScroll, &DesignState::DesignFy, "0", "The value must be greater than or equal to 1.", 350},
        {&TDesignForm::FyScroll, &DesignState::DesignFy, "1E-300", "The value must be greater than or equal to 1.",
         350},
        {&TDesignForm::LyScroll, &DesignState::DesignLy, "4.94E-324", "The value must be 0 or at least 0.001.", 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared per row so only the refusal raised by this row's text is compared.
        boxes.clear();
        // Typing into the ValueEdit child and pressing Return commits the text by a different path
        // than stepUp.
        QLineEdit* edit = (input().*c.control)->findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromLatin1(c.refusal)});
        EXPECT_EQ(main.State.*c.global, c.kept);
        EXPECT_EQ((input().*c.control)->Value(), c.kept);
    }
}

TEST_F(InputTabForm, SaveStoresTheControlsAndLoadShowsTheRecord) {
    TMainForm& main = make();
    stepUp(input().LyScroll);
    // UM_SAVESTATE copies each control's slot into State.Config; only Ly was stepped, so Cf's slot
    // still holds its defaults.
    sendMessage(&input(), UM_SAVESTATE);
    EXPECT_EQ(main.State.Config.LySlot, (TScrollSlot{0, 25000, 5250, 250}));
    EXPECT_EQ(main.State.Config.CfSlot, (TScrollSlot{0, 12000, 6000, 100}));

    // Config and DesignFy are given different values so the check can tell that loading sets the
    // control from the slot while DesignFy keeps 123.
    main.State.Config.FySlot = {250, 500, 300, 10};
    main.State.DesignFy = 123;
    sendMessage(&input(), UM_LOADSTATE);
    EXPECT_EQ(input().FyScroll->LimitMin(), 250);
    EXPECT_EQ(input().FyScroll->Value(), 300);
    EXPECT_EQ(main.State.DesignFy, 123) << "loading fires no change";
}

// The quick check after an input change: nothing before a section is read,
// the rule's verdict on the section read last, and a bad section dropped.
TEST_F(InputTabForm, QuickCheckUsesTheSectionReadLast) {
    TMainForm& main = make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Counting status-bar panel draws shows whether the quick check redrew its verdict; the
    // wrapper still calls the original handler, so drawing itself is unchanged.
    int paints = 0;
    auto draw = main.AStatusBar->OnDrawPanel;
    main.AStatusBar->OnDrawPanel = [&](QPainter& painter, int panel, const QRect& rect) {
        ++paints;
        draw(painter, panel, rect);
    };
    DesignState& state = main.State;
    state.ShapeSelected = false;
    state.SectionOK = false;
    // With no shape selected the check leaves SectionOK false and repaints nothing.
    input().CheckOK();
    EXPECT_FALSE(state.SectionOK);
    EXPECT_EQ(paints, 0);

    state.ShapeSelected = true;
    state.ShapeCode = QStringLiteral("W");
    state.SectionProperties = soundSection();
    // Confirms the section passes the rule on its own, so a later true comes from this section and
    // not from earlier state.
    ASSERT_TRUE(beam_column::checkBeamColumn(beam_column::beamColumnInput(state)).SectionOK);
    // A step on Cf runs the quick check through the control's change handler.
    stepUp(input().CfScroll);
    EXPECT_TRUE(state.SectionOK);
    EXPECT_GT(paints, 0);

    // A load far beyond the section's strength fails it.
    QLineEdit* edit = input().Mfx1Scroll->findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
    edit->setFocus();
    edit->clear();
    // 11000 lies inside Mfx's limits of 0 to 12000, so it is accepted as the design value even
    // though the section then fails.
    QTest::keyClicks(edit, QStringLiteral("11000"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(state.DesignMfx, 11000);
    EXPECT_FALSE(state.SectionOK);

    // Zero radii: the arithmetic fault is dropped without a message.
    state.SectionProperties = {};
    // SectionOK is set true first, so a true afterwards shows the result was dropped rather than
    // written.
    state.SectionOK = true;
    paints = 0;
    boxes.boxes.clear();
    stepUp(input().LxScroll);
    EXPECT_TRUE(state.SectionOK);
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST(QuickCheck, RuleInputComesFromTheState) {
    // DesignFy is never set here and is expected to come through as 350, the state's starting
    // value.
    DesignState state(beam_column::tarvoxProgram());
    state.ShapeCode = QStringLiteral("WWF");
    state.FlexuralClass = 3;
    state.SectionProperties = soundSection();
    state.DesignKy = 0.8;
    state.DesignOmega2X = 2.1;
    state.ExponentN = 2.24;
    const beam_column::BeamColumnInput in = beam_column::beamColumnInput(state);
    EXPECT_EQ(in.ShapeCode, "WWF");
    EXPECT_EQ(in.FlexuralClass, 3);
    EXPECT_EQ(in.Section.rx, 420);
    EXPECT_EQ(in.Section.Cw, 8e14);
    EXPECT_EQ(in.DesignKy, 0.8);
    EXPECT_EQ(in.DesignOmega2X, 2.1);
    EXPECT_EQ(in.ExponentN, 2.24);
    EXPECT_EQ(in.DesignFy, 350);
}

TEST_F(InputTabForm, HoverShowsThePictureOfTheInputUnderThePointer) {
    writeAllPictures();
    make();
    TDesignForm& tab = input();
    // Points are in the target widget's own coordinates and pin the band edges: in MomentGroup, y
    // 83 is still Cf, 84 switches to Mfx, 151 is still Mfx and 152 switches to Mfy; LengthGroup
    // switches from Lx to Ly between 66 and 67.
    const struct {
        QWidget* target;
        QPoint at;
        const char* picture;
    } cases[] = {
        {&tab, {264, 100}, "bcwdef.bmp"},         {tab.MomentGroup, {5, 77}, "bccf.bmp"},
        {tab.MomentGroup, {5, 83}, "bccf.bmp"},   {tab.MomentGroup, {5, 84}, "bcmfx.bmp"},
        {tab.MomentGroup, {5, 151}, "bcmfx.bmp"}, {tab.MomentGroup, {5, 152}, "bcmfy.bmp"},
        {tab.LengthGroup, {5, 66}, "bcwklx.bmp"}, {tab.LengthGroup, {5, 67}, "bcwkly.bmp"},
        {tab.MatGroup, {300, 10}, "bcwmat.bmp"},
    };
    for (const auto& c : cases) {
        moveOver(c.target, c.at);
        EXPECT_EQ(input().currentPicture(), picture(QLatin1String(c.picture)))
            << c.target->objectName().toStdString() << ' ' << c.at.y();
    }
    // The value-entry controls' own surfaces.
    input().CfScroll->OnMouseMove()(input().CfScroll, Qt::NoButton, Qt::NoModifier, 1, 1);
    EXPECT_EQ(input().currentPicture(), picture("bccf.bmp"));
    input().LyScroll->OnMouseMove()(input().LyScroll, Qt::NoButton, Qt::NoModifier, 1, 1);
    EXPECT_EQ(input().currentPicture(), picture("bcwkly.bmp"));
    input().FyScroll->OnMouseMove()(input().FyScroll, Qt::NoButton, Qt::NoModifier, 1, 1);
    EXPECT_EQ(input().currentPicture(), picture("bcwmat.bmp"));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(input().pictureFailed());
}

TEST_F(InputTabForm, APictureIsNotLoadedAgainWhileThePointerStaysOverItsInput) {
    writeAllPictures();
    make();
    input().LxMouseMove(1, 1);
    ASSERT_EQ(input().currentPicture(), picture("bcwklx.bmp"));
    // The file is deleted after its first load; the second move over the same input must not read
    // it again, or the load would fail and show a box.
    ASSERT_TRUE(QFile::remove(picture("bcwklx.bmp")));
    input().LxMouseMove(2, 2);
    EXPECT_FALSE(input().pictureFailed());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(InputTabForm, AMissingPictureIsReportedOnceAndStopsThePictures) {
    writeAllPictures();
    ASSERT_TRUE(QFile::remove(picture("bcmfx.bmp")));
    TMainForm& main = make();
    input().MfxMouseMove(1, 1);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Error opening file ") + picture("bcmfx.bmp"));
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
    EXPECT_TRUE(input().pictureFailed());

    // Once pictureFailed is set, later moves, a prefix change and UM_SHOWDEFAULTDIAGRAM must leave
    // the current picture, the canvas and the box count unchanged.
    const QImage shown = input().ImageView->canvasBitmap();
    input().LyMouseMove(1, 1);
    main.State.DiagramPrefix = QStringLiteral("bcro");
    sendMessage(&input(), UM_SHOWDEFAULTDIAGRAM);
    input().CfMouseMove(1, 1);
    EXPECT_EQ(input().currentPicture(), picture("bcmfx.bmp"));
    EXPECT_EQ(input().ImageView->canvasBitmap(), shown);
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(InputTabForm, AMissingStartPictureStopsThePicturesSilently) {
    writeAllPictures();
    // The start picture is read during make(), so its absence sets pictureFailed at once without a
    // box, and nothing is shown afterwards.
    ASSERT_TRUE(QFile::remove(picture("bcwdef.bmp")));
    make();
    EXPECT_TRUE(input().pictureFailed());
    input().LxMouseMove(1, 1);
    sendMessage(&input(), UM_SHOWDEFAULTDIAGRAM);
    EXPECT_TRUE(input().currentPicture().isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(InputTabForm, HollowRoundAndSquareFamiliesUseTheirOwnPicturesAndLayout) {
    writeAllPictures();
    TMainForm& main = make();
    const struct {
        const char* prefix;
        QPoint lxArrowTip;
    } cases[] = {{"bcro", {47, 127}}, {"bcsq", {47, 127}}, {"bcre", {48, 116}}, {"bcw", {48, 116}}};
    for (const auto& c : cases) {
        main.State.DiagramPrefix = QLatin1String(c.prefix);
        input().LxMouseMove(1, 1);
        EXPECT_EQ(input().currentPicture(), picture(QLatin1String(c.prefix) + "klx.bmp"));
        EXPECT_EQ(input().ImageView->canvasBitmap().pixelColor(c.lxArrowTip), QColor(0, 0, 255)) << c.prefix;
        sendMessage(&input(), UM_SHOWDEFAULTDIAGRAM);
        EXPECT_EQ(input().currentPicture(), picture(QLatin1String(c.prefix) + "def.bmp"));
    }
}

// The pictures drawn at build time lie beside the program.
TEST(InstallTree, DiagramPicturesBesideTheProgram) {
    // Reads the staged pictures rather than ones a test writes: 19 names, each a BMP of the
    // declared size with a white bottom-left pixel; a name outside the set draws a null image.
    const QDir folder(testsupport::stagedPath(QStringLiteral("suite/tarvox")));
    const QStringList names = beam_column::diagramPictureNames();
    EXPECT_EQ(names.size(), 19);
    for (const QString& name : names) {
        QImageReader reader(folder.filePath(name));
        EXPECT_EQ(reader.format(), QByteArray("bmp")) << name.toStdString();
        const QImage image = reader.read();
        ASSERT_EQ(image.size(), QSize(beam_column::kDiagramPictureWidth, beam_column::kDiagramPictureHeight))
            << name.toStdString();
        EXPECT_EQ(image.pixelColor(0, image.height() - 1), QColor(Qt::white)) << name.toStdString();
    }
    EXPECT_TRUE(beam_column::drawDiagramPicture(QStringLiteral("bcxdef.bmp")).isNull());
}
