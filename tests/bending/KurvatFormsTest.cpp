/*
 * End-to-end tests of the bending-member program, mostly driven through its forms. A test builds
 * the main window, types values into the controls, clicks boxes, buttons and tabs, and then reads
 * the shared DesignState on main.State. They cover the startup case, saving and reopening case
 * files, the repair of old or kappa-less records, how kappa follows the end moments and the
 * support boxes, the dirty flags set by input, the picture under the pointer, the Select tab's
 * tables and filters, channel-pair gaps, report caching, and case files refused for impossible
 * values. A few tests call the library functions directly without a window.
 */
#include "../beam_column/RefusedCaseFiles.h"
#include "KurvatFixture.h"
#include "bending/BendingPictures.h"
#include "bending/KurvatDiagram.h"
#include "bending/KurvatRecord.h"
#include "bending/MomentResistance.h"
#include "controls/RScroll.h"
#include "frame/Check.h"
#include "frame/DesignState.h"
#include "frame/FileDialog.h"
#include "frame/StatusBar.h"
#include "frame/View.h"
#include "platform/db/Table.h"
#include "steel/MemberGap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>

#include <cmath>
#include <functional>
#include <limits>

using namespace frame;
using namespace bending;

namespace {

// Adds helpers that act the way a user would, so the forms' own handlers run as they would in use.
class Kurvat : public kurvattest::KurvatFixture {
protected:
    // Saves every drawn picture as a BMP in exeDir, where the Input tab loads pictures by file
    // name. A failed save fails the test, names the picture and leaves the helper early.
    void writePictures() {
        for (const QString& name : bendingPictureNames())
            ASSERT_TRUE(drawBendingPicture(name).save(exeDir + name, "BMP")) << name.toStdString();
    }
    // A strip shows itself disabled through its parts.
    static bool enabled(const QWidget* w) {
        if (const auto* scroll = qobject_cast<const TLimitScroll*>(w))
            return scroll->findChild<QLineEdit*>(QStringLiteral("ValueEdit"))->isEnabled();
        return w->isEnabled();
    }
    static void moveOver(QWidget* widget, QPoint pos) {
        // A plain move with no buttons pressed, using both the local and the mapped global
        // position. sendEvent delivers it at once, so the picture has already changed when the
        // caller checks it.
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Selects a criterion the way the user does. It picks the combo item, signals the choice,
    // narrows the strip to low..high while keeping its range and step, and then runs the handler
    // that a user's strip change would run.
    void chooseCriterion(const QString& name, double low, double high) {
        TSelectForm& s = select();
        const int index = s.PrimaryCombo->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        s.PrimaryCombo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted here to
        // reach the form's handler.
        emit s.PrimaryCombo->activated(index);
        s.PrScroll->SetParams(s.PrScroll->RangeMin(), s.PrScroll->RangeMax(), low, high, s.PrScroll->RangeInc());
        s.OnScrollChange(s.PrScroll);
    }
    // Switches the Select tab to a shape table by its title, failing if the title is not listed.
    void chooseTable(const QString& title) {
        TSelectForm& s = select();
        const int index = s.SectCombo->findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        s.SectCombo->setCurrentIndex(index);
        // activated is emitted by hand, as in chooseCriterion, so the form loads the table.
        emit s.SectCombo->activated(index);
    }
};

}  // namespace

// A fresh start shows no message box, uses the default case and has already classified and checked
// one section.
TEST_F(Kurvat, StartsWithItsCaptionTabsAndTheDefaultCase) {
    TMainForm& main = start();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Bending Member Design - Default"));
    QStringList tabs;
    for (int i = 0; i < main.PageControl1->count(); ++i) tabs << main.PageControl1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Input", "Options", "Select", "Graph", "Check"}));
    EXPECT_EQ(main.State.Config.ProgramKind, pkBending);
    EXPECT_EQ(main.State.DesignMfx, 6000);
    EXPECT_EQ(main.State.DesignL, 10000);
    EXPECT_EQ(main.State.DesignFy, 350);
    // Mfx,min 3000 of Mfx,max 6000 in single curvature.
    EXPECT_DOUBLE_EQ(main.State.DesignKappa, -0.5);
    EXPECT_DOUBLE_EQ(options().KappaScroll->Value(), -0.5);
    EXPECT_DOUBLE_EQ(CalcOmega2(main.State.DesignKappa), 1.3);
    // Kappa starts automatic, so its strip is locked until KappaCheck is cleared.
    EXPECT_FALSE(enabled(options().KappaScroll));
    // The first table's first section is read, classified and checked.
    EXPECT_EQ(select().SectCombo->itemText(0), QStringLiteral("W - Wide-Flange Shapes"));
    EXPECT_TRUE(main.State.ShapeSelected);
    EXPECT_FALSE(main.State.ShapeName.isEmpty());
    EXPECT_GE(main.State.FlexuralClass, 1);
    EXPECT_LE(main.State.FlexuralClass, 4);
    // Curves are built at startup, not first when the Graph tab is opened.
    EXPECT_GT(main.State.Curves.CurveCount, 0);
    // The W table gives the diagram prefix "bw", which begins the names of the picture files
    // shown.
    EXPECT_EQ(main.State.DiagramPrefix, QStringLiteral("bw"));
}

// Saving through Save As and reopening in a new window must restore the typed values, the option
// boxes and a field that belongs to another program.
TEST_F(Kurvat, SavedCaseOpensAgainWithItsValuesAndOtherProgramsFields) {
    TMainForm& main = start();
    enter(input().Mfx1Scroll, 4000);
    enter(input().LyScroll, 5000);
    options().SptCheck->setChecked(true);
    options().DCurveRadio->setChecked(true);
    // A field of another program, carried through unchanged.
    main.State.Config.CfSlot = {0, 9000, 1234, 100};
    const QString path = root + QStringLiteral("work/Girder.cfg");
    {
        // The runner answers the file dialog with this path while it stays in scope.
        ScopedFileDialogRunner runner(testsupport::choosing(path));
        main.SaveAs1->trigger();
    }
    // A second start builds a new window, so from here on the test reads form rather than main.
    start();
    {
        ScopedFileDialogRunner runner(testsupport::choosing(path));
        form->Open1->trigger();
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Bending Member Design - Girder"));
    EXPECT_EQ(form->State.DesignMfx, 4000);
    EXPECT_EQ(form->State.DesignL, 5000);
    EXPECT_EQ(input().Mfx1Scroll->Value(), 4000);
    EXPECT_TRUE(options().SptCheck->isChecked());
    EXPECT_TRUE(options().DCurveRadio->isChecked());
    // SptCheck is checked, so kappa reads -1 whatever the moments are.
    EXPECT_EQ(form->State.DesignKappa, -1);  // a support condition
    EXPECT_EQ(form->State.Config.CfSlot, (TScrollSlot{0, 9000, 1234, 100}));
}

// repairMissingKappa acts only on a record whose KappaSlot is all zero. It then sets the kappa
// strip to -1..1 with a step of 0.01 and resets the criteria to kCriterionDefault. Mfx and Mfx,min
// stay as the record had them, even when Mfx,min is zero too.
TEST(KurvatRecord, RepairsOnlyARecordWithoutKappa) {
    // An all-zero slot is how these cases stand for a record that lacks the field.
    const TScrollSlot none{0, 0, 0, 0};
    const TCriterionSlot used{0, 12000, 100, 500, 200, 1};
    struct Case {
        const char* name;
        TScrollSlot kappa, minMoment;
        TScrollSlot expectedKappa, expectedMfx, expectedMinMoment;
        bool criteriaReset;
    } cases[] = {
        {"kappa present",
         {-1, 1, 0.3, 0.01},
         {0, 6000, 3000, 50},
         {-1, 1, 0.3, 0.01},
         {0, 12000, 6000, 100},
         {0, 6000, 3000, 50},
         false},
        {"no kappa", none, {0, 6000, 3000, 50}, {-1, 1, 0, 0.01}, {0, 12000, 6000, 100}, {0, 6000, 3000, 50}, true},
        {"no kappa, no minimum moment", none, none, {-1, 1, 0, 0.01}, {0, 12000, 0, 100}, {0, 6000, 0, 50}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConfigRecord r = bendingDefaults();
        r.KappaSlot = c.kappa;
        r.MfxMinSlot = c.minMoment;
        // Criteria that differ from the default show whether the repair reset them.
        r.Criteria = {used, used, used};
        repairMissingKappa(r);
        EXPECT_EQ(r.KappaSlot, c.expectedKappa);
        EXPECT_EQ(r.MfxSlot, c.expectedMfx);
        EXPECT_EQ(r.MfxMinSlot, c.expectedMinMoment);
        // Only the first criterion is compared; the other two are set the same way.
        EXPECT_EQ(r.Criteria[0], c.criteriaReset ? kCriterionDefault : used);
    }
}

// An old record without kappa and without a minimum moment must open with no message and with the
// repaired kappa strip.
TEST_F(Kurvat, OpeningARecordWithoutKappaStartsFromZeroMoments) {
    TConfigRecord r = bendingDefaults();
    r.KappaSlot = {0, 0, 0, 0};
    r.MfxMinSlot = {0, 0, 0, 0};
    // writeConfig puts the record in a file so it goes through the same loading path as a user's
    // Open.
    const QString path = writeConfig(QStringLiteral("Before.cfg"), r);
    TMainForm& main = start();
    main.OpenConfigFile(path);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main.State.DesignMfx, 0);
    EXPECT_EQ(main.State.Config.KappaSlot, (TScrollSlot{-1, 1, 0, 0.01}));
    // No moment to divide by: the automatic kappa is -1 at once, and stays.
    EXPECT_EQ(main.State.DesignKappa, -1);
    main.PageControl1->setCurrentIndex(OptionsTab);
    EXPECT_EQ(main.State.DesignKappa, -1);
}

// A saved case with kappa entered and a support box checked reopens as it
// was left: kappa -1 and every moment control locked, over a session whose
// tab showed the opposite.
TEST_F(Kurvat, ReopenedCaseWithASupportBoxKeepsKappaAtMinusOneAndItsStripLocked) {
    // The cases cover each support flag alone and both together.
    struct Case {
        const char* name;
        std::uint8_t between, flange;
    } cases[] = {{"maximum between supports", 1, 0}, {"flange unsupported", 0, 1}, {"both", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConfigRecord r = bendingDefaults();
        // KappaAuto 0 means kappa was entered by hand, with the stored -1 as its value.
        r.KappaAuto = 0;
        r.MomentBetweenSupports = c.between;
        r.FlangeUnsupported = c.flange;
        r.KappaSlot.Value = -1;
        const QString path = writeConfig(QStringLiteral("Braced.cfg"), r);
        TMainForm& main = start();
        main.OpenConfigFile(path);
        TOptionForm& o = options();
        EXPECT_EQ(main.State.DesignKappa, -1);
        EXPECT_DOUBLE_EQ(CalcOmega2(main.State.DesignKappa), 1.0);
        EXPECT_FALSE(o.KappaCheck->isChecked());
        // Each control tied to the end moments or to kappa must be disabled while a support box is
        // checked.
        for (QWidget* w : std::initializer_list<QWidget*>{o.Mfx2Scroll, o.SCurveRadio, o.DCurveRadio, o.KappaCheck,
                                                          o.KappaScroll, o.Label1, o.Label2})
            EXPECT_FALSE(enabled(w)) << w->objectName().toStdString();
        // Showing the Options tab must not unlock the strip or recompute kappa from the moments.
        main.PageControl1->setCurrentIndex(OptionsTab);
        EXPECT_FALSE(enabled(o.KappaScroll));
        EXPECT_EQ(main.State.DesignKappa, -1);
        // Freed of its supports, the entered kappa opens for entry at -1.
        o.MidCheck->setChecked(false);
        o.SptCheck->setChecked(false);
        EXPECT_TRUE(enabled(o.KappaScroll));
        EXPECT_EQ(main.State.DesignKappa, -1);
        // After the boxes are cleared, a typed kappa takes effect at once.
        enter(o.KappaScroll, 0.25);
        EXPECT_DOUBLE_EQ(main.State.DesignKappa, 0.25);
    }
}

// With Automatic on, a reopened case takes kappa from its moments, not the
// hundredths the record keeps.
TEST_F(Kurvat, ReopenedAutomaticKappaComesFromTheMoments) {
    // The record holds Mfx,max 1000 and Mfx,min 456 in single curvature, with a stored kappa of
    // -0.45.
    TConfigRecord r = bendingDefaults();
    r.MfxSlot.Value = 1000;
    r.MfxMinSlot.Value = 456;
    r.SingleCurvatureX = 1;
    r.KappaSlot.Value = -0.45;
    const QString path = writeConfig(QStringLiteral("Ratio.cfg"), r);
    TMainForm& main = start();
    main.OpenConfigFile(path);
    // -456/1000 gives -0.456, taken from the moments rather than the stored -0.45.
    EXPECT_DOUBLE_EQ(main.State.DesignKappa, -0.456);
    EXPECT_NEAR(CalcOmega2(main.State.DesignKappa), 1.3336, 1e-4);
    // The strip still shows the value cut to hundredths.
    EXPECT_DOUBLE_EQ(options().KappaScroll->Value(), -0.45);
    main.PageControl1->setCurrentIndex(OptionsTab);
    EXPECT_DOUBLE_EQ(main.State.DesignKappa, -0.456);
}

// Mfx,min typed above Mfx,max, the strip widened on the user's Yes: the entry
// stays as typed while kappa takes it as large as the maximum at most.
TEST_F(Kurvat, AMinimumAboveTheMaximumKeepsKappaWithinMinusOneAndOne) {
    // Mfx,max of 300 caps the Mfx,min strip at 300, which the ASSERT below confirms.
    TMainForm& main = start();
    enter(input().Mfx1Scroll, 300);
    main.PageControl1->setCurrentIndex(OptionsTab);
    TOptionForm& o = options();
    ASSERT_EQ(o.Mfx2Scroll->LimitMax(), 300);
    for (bool single : {false, true}) {
        SCOPED_TRACE(single);
        (single ? o.SCurveRadio : o.DCurveRadio)->setChecked(true);
        // This answers Yes to the question about widening the strip for an entry above its end.
        boxes.answerNext(true);
        enter(o.Mfx2Scroll, 500);
        EXPECT_EQ(o.Mfx2Scroll->Value(), 500);
        EXPECT_EQ(main.State.MfxMinEntry, 500);
        // The minimum is taken as at most 300, so |kappa| = 300/300 = 1, negative in single
        // curvature and positive in double.
        EXPECT_EQ(main.State.DesignKappa, single ? -1 : 1);
        EXPECT_EQ(o.KappaScroll->Value(), single ? -1 : 1);
        // Omega2 must stay at or below 2.5 even at the extreme kappa.
        EXPECT_LE(CalcOmega2(main.State.DesignKappa), 2.5);
    }
}

TEST_F(Kurvat, OldRecordsAreCompletedAndRenumbered) {
    struct Case {
        std::int32_t index, expectedIndex;
    } cases[] = {{12, 5}, {7, 8}, {3, 3}};
    for (const Case& c : cases) {
        TConfigRecord old = bendingDefaults();
        old.Version = 202;
        old.ShapeTableIndex = c.index;
        // A non-default kappa slot shows that the completion replaces it rather than keeping it.
        old.KappaSlot = {0, 0, 0.7, 0};
        old.MfxSlot = {0, 12000, 5000, 100};
        const QString path = root + QStringLiteral("work/Old.cfg");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the first kOldConfigRecordSize bytes are written, so every field past them is
        // missing from the file.
        file.write(toBytes(old).left(kOldConfigRecordSize));
        file.close();
        // The window is not shown, as the test only inspects state.
        TMainForm& main = start(false);
        main.OpenConfigFile(path);
        EXPECT_EQ(main.State.Config.ShapeTableIndex, c.expectedIndex) << c.index;
        EXPECT_EQ(main.State.Config.KappaSlot, (TScrollSlot{-1, 1, 0, 0.01}));
        EXPECT_EQ(main.State.Config.Version, 300);
        EXPECT_EQ(main.State.DesignMfx, 5000);
        EXPECT_DOUBLE_EQ(main.State.MarginBottom, 2.0);
    }
}

// ---- Options tab -----------------------------------------------------------

TEST_F(Kurvat, KappaFollowsTheEndMomentsThroughTheControls) {
    // Kappa is the minimum end moment over the maximum, negative in single curvature and positive
    // in double. The strip shows it cut toward zero to hundredths, while the state keeps the full
    // ratio.
    TMainForm& main = start();
    main.PageControl1->setCurrentIndex(OptionsTab);
    struct Case {
        double maxMoment, minMoment;
        bool single;
        double kappa, shown;
    } cases[] = {
        {6000, 3000, true, -0.5, -0.5},
        {6000, 3000, false, 0.5, 0.5},
        {7000, 1000, false, 1.0 / 7, 0.14},
        {1000, 456, true, -0.456, -0.45},  // shown cut toward zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kappa);
        // The maximum is entered first so the minimum strip's upper end allows the minimum.
        enter(input().Mfx1Scroll, c.maxMoment);
        enter(options().Mfx2Scroll, c.minMoment);
        (c.single ? options().SCurveRadio : options().DCurveRadio)->setChecked(true);
        EXPECT_DOUBLE_EQ(main.State.DesignKappa, c.kappa);
        EXPECT_DOUBLE_EQ(options().KappaScroll->Value(), c.shown);
    }
}

// An entered kappa reaches the case file as the number typed, and the step
// buttons move it by whole hundredths.
TEST_F(Kurvat, EnteredKappaIsSavedAsTypedAndSteppedInHundredths) {
    // Clearing KappaCheck switches kappa to hand entry, which unlocks its strip.
    TMainForm& main = start();
    main.PageControl1->setCurrentIndex(OptionsTab);
    TOptionForm& o = options();
    o.KappaCheck->click();
    ASSERT_FALSE(o.KappaCheck->isChecked());
    ASSERT_TRUE(enabled(o.KappaScroll));
    const QString path = root + QStringLiteral("work/Kappa.cfg");
    // Saves the case through the dialog, reads the file back and returns the kappa stored in the
    // record.
    const auto savedKappa = [&] {
        ScopedFileDialogRunner runner(testsupport::choosing(path));
        main.SaveAs1->trigger();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return fromBytes(file.readAll()).KappaSlot.Value;
    };

    QLineEdit* edit = o.KappaScroll->findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0.37"));
    // Clicking the accept button must confirm the entry the same way Return does in enter.
    QTest::mouseClick(o.KappaScroll->findChild<controls::SpeedButton*>(QStringLiteral("AcceptButton")), Qt::LeftButton);
    // Exact equality: the value stored is the number typed, not a rounded count of hundredths.
    EXPECT_EQ(main.State.DesignKappa, 0.37);
    EXPECT_EQ(savedKappa(), 0.37);

    auto* stepUp = o.KappaScroll->findChild<controls::SpeedButton*>(QStringLiteral("IncButton"));
    // Three presses of the step-up button from 0.37.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(stepUp, Qt::LeftButton);
    // The result equals 0.4 exactly. Adding 0.01 three times in floating point need not give
    // exactly 0.4, so the steps must land on whole hundredths.
    EXPECT_EQ(main.State.DesignKappa, 0.4);
    EXPECT_EQ(savedKappa(), 0.4);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

// Checking either support box forces kappa to -1, marks the sections dirty and locks every moment
// and kappa control. Clearing the box brings automatic kappa back from 3000/6000.
TEST_F(Kurvat, SupportConditionsTakeKappaAsMinusOne) {
    TMainForm& main = start();
    main.PageControl1->setCurrentIndex(OptionsTab);
    TOptionForm& o = options();
    for (QCheckBox* box : {o.MidCheck, o.SptCheck}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The flag is cleared first so that only this box's effect can set it.
        main.State.SectionsDirty = false;
        box->setChecked(true);
        EXPECT_EQ(main.State.DesignKappa, -1);
        EXPECT_DOUBLE_EQ(CalcOmega2(main.State.DesignKappa), 1.0);
        EXPECT_TRUE(main.State.SectionsDirty);  // omega2 changed: the curves too
        for (QWidget* w : std::initializer_list<QWidget*>{o.Mfx2Scroll, o.SCurveRadio, o.DCurveRadio, o.KappaCheck,
                                                          o.KappaScroll, o.Label1, o.Label2})
            EXPECT_FALSE(enabled(w)) << w->objectName().toStdString();
        // Leaving and coming back keeps it.
        main.PageControl1->setCurrentIndex(InputTab);
        main.PageControl1->setCurrentIndex(OptionsTab);
        EXPECT_EQ(main.State.DesignKappa, -1);
        box->setChecked(false);
        // The default moments are 3000 and 6000 in single curvature, which gives -0.5.
        EXPECT_DOUBLE_EQ(main.State.DesignKappa, -0.5);  // automatic again
        EXPECT_TRUE(enabled(o.Mfx2Scroll));
    }
    // Entered by hand, kappa stays -1 after the support box is cleared.
    o.KappaCheck->setChecked(false);
    EXPECT_TRUE(enabled(o.KappaScroll));
    EXPECT_DOUBLE_EQ(main.State.DesignKappa, -0.5);
    // With hand entry on, toggling a support box leaves kappa at -1 instead of restoring the
    // previous value.
    o.MidCheck->setChecked(true);
    o.MidCheck->setChecked(false);
    EXPECT_EQ(main.State.DesignKappa, -1);
    enter(o.KappaScroll, 0.3);
    EXPECT_NEAR(main.State.DesignKappa, 0.3, 1e-9);
    // No maximum moment: -1 instead of a division by zero.
    o.KappaCheck->setChecked(true);
    // With automatic kappa back on, a maximum of 0 must give -1.
    enter(input().Mfx1Scroll, 0);
    EXPECT_EQ(main.State.DesignKappa, -1);
}

TEST_F(Kurvat, AChangeOfTheMaximumMomentUpdatesKappaAtOnce) {
    TMainForm& main = start();
    // The Options tab is not shown: kappa follows all the same.
    enter(input().Mfx1Scroll, 12000);
    // 3000/12000 = 0.25, negative for single curvature.
    EXPECT_DOUBLE_EQ(main.State.DesignKappa, -0.25);
    // Below Mfx,min, kappa takes the minimum as large as the maximum; the
    // entry itself changes only where the user sees it, on the Options tab.
    enter(input().Mfx1Scroll, 1000);
    // The strip keeps 3000 while the tab is hidden; only kappa uses the capped minimum of 1000,
    // giving 1000/1000, so -1.
    EXPECT_EQ(options().Mfx2Scroll->Value(), 3000);
    EXPECT_EQ(main.State.DesignKappa, -1);
    enter(input().Mfx1Scroll, 6000);
    EXPECT_EQ(options().Mfx2Scroll->Value(), 3000);
    EXPECT_DOUBLE_EQ(main.State.DesignKappa, -0.5);
    enter(input().Mfx1Scroll, 1000);
    // A strip of fewer than five steps gets a hundredth of its span.
    options().Mfx2Scroll->SetIncrement(500);
    main.PageControl1->setCurrentIndex(OptionsTab);
    // Showing the tab pulls the entry down to the new maximum of 1000.
    EXPECT_EQ(options().Mfx2Scroll->Value(), 1000);
    EXPECT_EQ(main.State.MfxMinEntry, 1000);
    EXPECT_EQ(main.State.DesignKappa, -1);
    // The span of 1000 becomes a step of 1000/100 = 10.
    EXPECT_DOUBLE_EQ(options().Mfx2Scroll->Increment(), 10);
}

// ---- Input tab -------------------------------------------------------------

TEST_F(Kurvat, InputChangesMarkTheirTabs) {
    // Each input strip writes its DesignState field and marks a tab to redo. A change of Fy sets
    // SectionsDirty; a change of the others sets only GraphDirty.
    TMainForm& main = start();
    options().KappaCheck->setChecked(false);  // kappa stays: only the input's own flags
    struct Case {
        // Pointers to members pair each Input strip with the DesignState field it writes.
        TLimitScroll* TDesignForm::*control;
        double DesignState::*global;
        double value;
        bool sectionsDirty;
    } cases[] = {
        {&TDesignForm::Mfx1Scroll, &DesignState::DesignMfx, 5000, false},
        {&TDesignForm::MfyScroll, &DesignState::DesignMfy, 100, false},
        {&TDesignForm::LyScroll, &DesignState::DesignL, 7000, false},
        {&TDesignForm::FyScroll, &DesignState::DesignFy, 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((input().*c.control)->Title().toStdString());
        // Both flags are cleared so each case sees only its own effect.
        main.State.SectionsDirty = false;
        main.State.GraphDirty = false;
        enter(input().*c.control, c.value);
        EXPECT_EQ(main.State.*c.global, c.value);
        EXPECT_EQ(main.State.SectionsDirty, c.sectionsDirty);
        // Exactly one of the two flags is set by each change.
        EXPECT_EQ(main.State.GraphDirty, !c.sectionsDirty);
    }
}

// The quick check recomputes the resistance at the current Fy using the stored section, but keeps
// the class last read for it.
TEST_F(Kurvat, QuickCheckClassifiesAtTheCurrentYieldStrength) {
    TMainForm& main = start();
    // Flange b/t 8.5: class 2 at Fy 350, class 3 at Fy 450.
    steel::Section s;
    // The properties are set directly, so the check does not depend on any database row.
    s.bt = 8.5;
    s.hw = 30;
    s.Zx = 1.2e6;
    s.Sx = 1.0e6;
    s.Zy = 3e5;
    s.Sy = 2e5;
    main.State.SectionProperties = s;
    main.State.ShapeCode = QStringLiteral("W");
    main.State.FlexuralClass = 2;
    enter(input().LyScroll, 0);  // laterally supported: Mrx = Phi Mp
    enter(input().Mfx1Scroll, 450);
    EXPECT_FALSE(main.State.SectionOK);  // class 2: 0.9 x 1.2e6 x 350 = 378 kN m
    enter(input().FyScroll, 450);
    // The plastic modulus (486 kN m) would pass; the elastic one (405) governs at 450 MPa.
    EXPECT_FALSE(main.State.SectionOK);
    enter(input().Mfx1Scroll, 400);
    // 400 is at most the 405 kN m that governs at 450 MPa, so the section passes.
    EXPECT_TRUE(main.State.SectionOK);
    // The class of the last reading is kept.
    EXPECT_EQ(main.State.FlexuralClass, 2);
}

// Moving the pointer over each group on the Input tab switches the picture to that group's file.
// Outside every group the tab shows the default picture.
TEST_F(Kurvat, DiagramFollowsThePointer) {
    // The pictures must exist in exeDir before start, since the tab loads them from there.
    writePictures();
    TMainForm& main = start();
    EXPECT_FALSE(input().pictureFailed());
    // The fixed geometry and origin are what the pointer positions below are measured against.
    EXPECT_EQ(input().ImageView->geometry(), QRect(5, 5, 330, 324));
    EXPECT_EQ(input().ImageView->pictureOrigin(), QPoint(5, 54));
    const struct {
        QGroupBox* group;
        QPoint at;
        const char* picture;
    } cases[] = {
        {input().MomentGroup, {30, 88}, "bmx.bmp"},
        {input().MomentGroup, {30, 89}, "bmy.bmp"},
        {input().LengthGroup, {30, 10}, "bwspt.bmp"},
        {input().MatGroup, {30, 10}, "bwmat.bmp"},
    };
    for (const auto& c : cases) {
        moveOver(c.group, c.at);
        EXPECT_EQ(input().currentPicture(), exeDir + QLatin1String(c.picture)) << c.picture;
        // With FORM_LAYOUT_PICTURES set to a folder, the tab is kept there to look at.
        const QString folder = qEnvironmentVariable("FORM_LAYOUT_PICTURES");
        if (!folder.isEmpty()) input().grab().save(folder + QStringLiteral("/KurvatDiagram-") + c.picture + ".png");
    }
    // A point outside every group falls back to the default picture.
    moveOver(&input(), {300, 370});
    EXPECT_EQ(input().currentPicture(), exeDir + QStringLiteral("bwdef.bmp"));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    (void)main;
}

// Checks the layout chosen for each diagram prefix, where the labels are placed and coloured, and
// that every listed picture can be drawn.
TEST(KurvatDiagram, LayoutsAndLabels) {
    EXPECT_EQ(diagramMode(QStringLiteral("bro")), kHollowLayout);
    EXPECT_EQ(diagramMode(QStringLiteral("bsq")), kHollowLayout);
    EXPECT_EQ(diagramMode(QStringLiteral("bc")), kChannelLayout);
    // Channel pairs use the standard layout, not the channel one.
    EXPECT_EQ(diagramMode(QStringLiteral("bcb")), kStandardLayout);
    EXPECT_EQ(diagramMode(QStringLiteral("bct")), kStandardLayout);
    // Finds the "L" label in a layout, or an empty DiagramText when none is found.
    const auto lengthLabel = [](int mode) {
        for (const DiagramText& t : bendingDiagramLabels(mode, LengthHighlight).Texts)
            if (t.Text == QStringLiteral("L")) return t;
        return DiagramText{};
    };
    EXPECT_EQ(lengthLabel(kHollowLayout).At, QPoint(215, 183));
    EXPECT_EQ(lengthLabel(kChannelLayout).At, QPoint(200, 196));
    EXPECT_EQ(lengthLabel(kStandardLayout).Colour, QColor(0, 0, 255));
    EXPECT_TRUE(lengthLabel(kStandardLayout).Bold);
    const DiagramLabels lit = bendingDiagramLabels(kStandardLayout, MomentYHighlight);
    int red = 0;
    for (const DiagramText& t : lit.Texts) red += t.Colour == QColor(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(red, 4);  // "M" and "fy", twice
    // The first arrowhead's first corner is fixed for the y-moment highlight.
    EXPECT_EQ(lit.Arrowheads.front().Corners[0], QPoint(123, 247));
    // Every picture is drawn, white where the labels show through.
    for (const QString& name : bendingPictureNames()) {
        const QImage picture = drawBendingPicture(name);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(picture.pixel(0, picture.height() - 1), qRgb(255, 255, 255)) << name.toStdString();
    }
    // A name outside bendingPictureNames gives a null image rather than a drawing.
    EXPECT_TRUE(drawBendingPicture(QStringLiteral("bcwdef.bmp")).isNull());
}

// ---- Select tab ------------------------------------------------------------

TEST_F(Kurvat, SelectListsItsTablesAndTurnsCriteriaIntoTerms) {
    // The Select tab lists the channel tables and leaves out those starting with "LE ". Each
    // criterion window becomes a filter on a section property.
    TMainForm& main = start();
    main.PageControl1->setCurrentIndex(SelectTab);
    TSelectForm& s = select();
    for (const char* title : {"C - Standard Channels", "MC - Miscellaneous Channels",
                              "CBB 12 Gap - Channels Back to Back, 12 Gap", "CTT c=d - Channels Toe to Toe, c=d"})
        EXPECT_GE(s.SectCombo->findText(QLatin1String(title)), 0) << title;
    // No listed table may start with "LE ".
    for (int i = 0; i < s.SectCombo->count(); ++i)
        EXPECT_FALSE(s.SectCombo->itemText(i).startsWith(QStringLiteral("LE "))) << i;
    QStringList offered;
    for (int i = 0; i < 4; ++i) offered << s.PrimaryCombo->itemText(i);
    // Only the first four items are compared; more may follow.
    EXPECT_EQ(offered, (QStringList{"[none]", "Mfx", "Mfy", "Ly"}));

    chooseCriterion(QStringLiteral("Mfx"), 500, 12000);
    // 500 kN m gives Zx >= 1.5873E6, which matches 500e6 / (0.9 × 350) mm³.
    EXPECT_EQ(s.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (Zx >= 1.5873E6)"));
    EXPECT_EQ(main.State.MfxWindow.Low, 500);
    // Every row the filter lets through is checked against the bound.
    for (s.ShapeTable->first(); !s.ShapeTable->eof(); s.ShapeTable->next())
        EXPECT_GE(s.ShapeTable->fieldByName(QStringLiteral("Zx")).asFloat(), 1.5873e6);
    chooseCriterion(QStringLiteral("Ly"), 5000, 25000);
    EXPECT_EQ(s.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (ry >= 25)"));
    // The Ly strip takes the upper end of the window chosen.
    EXPECT_EQ(s.PrScroll->AbsMax(), 25000);
    // Mfx no longer shown: its window is idle again.
    EXPECT_EQ(main.State.MfxWindow.High, 75000);
    EXPECT_EQ(main.State.MfxWindow.Low, 0);
}

TEST_F(Kurvat, ChannelPairsCarryTheirGap) {
    // Choosing a channel-pair table sets the member gap and the diagram prefix. A toe-to-toe pair
    // gets its gap from each section as d - 2b.
    TMainForm& main = start();
    main.PageControl1->setCurrentIndex(SelectTab);
    chooseTable(QStringLiteral("CBB 12 Gap - Channels Back to Back, 12 Gap"));
    // The back-to-back gap is read from the table title.
    EXPECT_EQ(main.State.MemberGap, 12);
    EXPECT_EQ(main.State.DiagramPrefix, QStringLiteral("bcb"));
    chooseTable(QStringLiteral("CTT c=d - Channels Toe to Toe, c=d"));
    EXPECT_EQ(main.State.DiagramPrefix, QStringLiteral("bct"));
    ASSERT_TRUE(main.State.ShapeSelected);
    const steel::Section& first = main.State.SectionProperties;
    // For toe-to-toe pairs the gap is worked out from the section itself.
    EXPECT_DOUBLE_EQ(main.State.MemberGap, first.d - 2 * first.b);
    // Another section of the same table gets its own gap.
    TSelectForm& s = select();
    // Moves to the third row and reloads it as the chosen shape, so the gap must be worked out
    // again for that section.
    s.ShapeTable->first();
    s.ShapeTable->next();
    s.ShapeTable->next();
    main.State.ShapeName = s.ShapeTable->fieldByName(main.State.NameField).asString();
    s.UpdateProperties();
    EXPECT_DOUBLE_EQ(main.State.MemberGap, main.State.SectionProperties.d - 2 * main.State.SectionProperties.b);
}

// The second argument of memberGapOfTitle is the result for a title that names no channel pair. A
// title with "Gap" but no number gives 0, and toe-to-toe titles give kGapPerSection.
TEST(KurvatGap, FromTheTableTitle) {
    const struct {
        const char* title;
        double gap;
    } cases[] = {{"CBB 8 Gap - x", 8},
                 {"CBB 18 Gap - x", 8},
                 {"CBB 20 Gap", 20},
                 {"CBB Gap", 0},
                 {"CTT c=d - x", steel::kGapPerSection},
                 {"W - Wide-Flange Shapes", 3.5}};
    for (const auto& c : cases) EXPECT_EQ(steel::memberGapOfTitle(QLatin1String(c.title), 3.5), c.gap) << c.title;
}

// ---- Check tab -------------------------------------------------------------

TEST_F(Kurvat, ReportOfAWideFlangeLeavesNoPlaceholder) {
    // The report templates are copied from the staged suite. Without any of them, the test is
    // skipped rather than failed.
    const QString stage = qEnvironmentVariable("SUITE_STAGE") + QStringLiteral("/suite/kurvat/");
    QDirIterator templates(stage, {QStringLiteral("*.HTM")});
    int copied = 0;
    while (templates.hasNext()) {
        const QString path = templates.next();
        ASSERT_TRUE(QFile::copy(path, exeDir + QFileInfo(path).fileName()));
        ++copied;
    }
    if (copied == 0) GTEST_SKIP() << "no report templates in " << stage.toStdString();
    TMainForm& main = start();
    main.PageControl1->setCurrentIndex(CheckTab);
    auto& check = *static_cast<TCheckForm*>(main.ChildForms[CheckTab]);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // Which of the two templates is used depends on the class of the first section.
    EXPECT_TRUE(check.ReportTemplateName.endsWith(QStringLiteral("MW_C1U.HTM")) ||
                check.ReportTemplateName.endsWith(QStringLiteral("MW_C3U.HTM")))
        << check.ReportTemplateName.toStdString();
    ASSERT_FALSE(check.ReportText.isEmpty());
    EXPECT_TRUE(check.ReportText.contains(main.State.ShapeName));
    // Any text in braces that starts with a letter or a slash counts as an unfilled placeholder.
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z/][^}]*\\}"));
    EXPECT_FALSE(check.ReportText.contains(placeholder))
        << placeholder.match(check.ReportText).captured().toStdString();
}

// The report shown stays while the section, its table and the values it
// depends on stay: Mfx, Mfy, L, Fy and kappa, cached in that order. A change
// of any of them, however small, rebuilds it; a value the bending report does
// not read does not.
TEST(KurvatReport, StaysUntilOneOfItsValuesChanges) {
    // reportIsCurrent is tested on its own, with a state whose cache matches it exactly.
    const ProgramDescription program = kurvatProgram();
    DesignState base(program);
    base.ShapeName = QStringLiteral("W310x39");
    base.ShapeTableName = QStringLiteral("W - Wide-Flange Shapes");
    base.DesignMfx = 120;
    base.DesignMfy = 15;
    base.DesignL = 4000;
    base.DesignFy = 350;
    base.DesignKappa = 0.5;
    base.ReportHeaderChanged = false;
    // The cache a report of this case leaves, written in the order above.
    base.ReportCache = {QStringLiteral("W310x39"), QStringLiteral("W - Wide-Flange Shapes"), {120, 15, 4000, 350, 0.5}};
    ASSERT_TRUE(reportIsCurrent(base, program));

    // This moves a value to the next representable double, the smallest change possible, so even
    // that must count as a change.
    const auto nudged = [](double value) { return std::nextafter(value, 1e9); };
    struct Change {
        const char* what;
        std::function<void(DesignState&)> apply;
        bool rebuilds;
    };
    const Change changes[] = {
        {"Mfx", [&](DesignState& s) { s.DesignMfx = nudged(s.DesignMfx); }, true},
        {"Mfy", [&](DesignState& s) { s.DesignMfy = nudged(s.DesignMfy); }, true},
        {"L", [&](DesignState& s) { s.DesignL = nudged(s.DesignL); }, true},
        {"Fy", [&](DesignState& s) { s.DesignFy = nudged(s.DesignFy); }, true},
        {"kappa", [&](DesignState& s) { s.DesignKappa = nudged(s.DesignKappa); }, true},
        {"section", [](DesignState& s) { s.ShapeName = QStringLiteral("W310x45"); }, true},
        {"table", [](DesignState& s) { s.ShapeTableName = QStringLiteral("S - American Standard Beams"); }, true},
        {"report header", [](DesignState& s) { s.ReportHeaderChanged = true; }, true},
        {"Mfx and Mfy swapped", [](DesignState& s) { std::swap(s.DesignMfx, s.DesignMfy); }, true},
        {"Cf, which no bending report reads", [](DesignState& s) { s.DesignCf = 500; }, false},
        {"KLz, which no bending report reads", [](DesignState& s) { s.DesignKLz = 3000; }, false},
    };
    for (const Change& c : changes) {
        DesignState changed = base;
        c.apply(changed);
        EXPECT_EQ(reportIsCurrent(changed, program), !c.rebuilds) << c.what;
    }
}

// A record with any impossible value must be refused with the message shown for it.
TEST_F(Kurvat, ACaseFileWithAnImpossibleNumberIsRefusedWhole) {
    TMainForm& main = start();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const QString fyFault = QStringLiteral("Fy is -50 MPa, but must be at least 1 and at most 2000 MPa");
    const QString kappaFault = QStringLiteral("Kappa is 7.5, but must be at least -1 and at most 1");
    const QString tableFault = QStringLiteral("shape table position 999 lies outside the list of %1 shape tables")
                                   .arg(testsupport::listedShapeTables(main));
    // The number of criterion items sets the first position past the list.
    const int items = testsupport::criterionItems(main);
    const std::vector<testsupport::RefusedCase> cases{
        {"NaN Mfx", [](TConfigRecord& r) { r.MfxSlot.Value = nan; }, "Mfx,max is not a finite number"},
        {"Fy -50", [](TConfigRecord& r) { r.FySlot.Value = -50; }, fyFault},
        {"kappa 7.5", [](TConfigRecord& r) { r.KappaSlot.Value = 7.5; }, kappaFault},
        {"table 999", [](TConfigRecord& r) { r.ShapeTableIndex = 999; }, tableFault},
        {"+inf L", [](TConfigRecord& r) { r.LySlot.Value = inf; }, "L is not a finite number"},
        {"Mfx,min -1", [](TConfigRecord& r) { r.MfxMinSlot.Value = -1; },
         "Mfx,min is -1 kN m, but must be at least 0 and at most 50000 kN m"},
        {"old NaN Mfx", [](TConfigRecord& r) { r.MfxSlot.Value = nan; }, "Mfx,max is not a finite number", true},
        {"old kappa 7.5", [](TConfigRecord& r) { r.KappaSlot.Value = 7.5; }, kappaFault, true},
        {"old table 998", [](TConfigRecord& r) { r.ShapeTableIndex = 998; }, tableFault, true},
        {"kappa strip -5..5 ",
         [](TConfigRecord& r) {
             // The strip is wider than kappa's allowed -1..1, even though its value of 0 lies
             // inside.
             r.KappaSlot = {-5, 5, 0, 0.01};
         },
         "the strip of Kappa runs from -5 to 5, but its ends must be at least -1 and at most 1"},
        {"Fy strip to 5000", [](TConfigRecord& r) { r.FySlot.LimitMax = 5000; },
         "the strip of Fy runs from 200 to 5000 MPa, but its ends must be at least 1 and at most 2000 MPa"},
        {"L step 0", [](TConfigRecord& r) { r.LySlot.Increment = 0; },
         "the step of L is 0 mm, but must be greater than 0"},
        {"Mfx criterion out of order", [](TConfigRecord& r) { r.Criteria[1] = {0, 12000, 9000, 3000, 200, 1}; },
         "the range of selection criterion 2, from 9000 to 3000 kN m, does not lie in order on its strip from 0 to "
         "12000 kN m"},
        {"criterion past the list", [=](TConfigRecord& r) { r.Criteria[0].ComboIndex = items; },
         testsupport::criterionPositionFault(1, items, items)},
        {"company name 250 long", [](TConfigRecord&) {}, testsupport::kOverlongCompanyFault, false,
         testsupport::overlongCompanyName},
    };
    // Each case is written as a file under work/ starting from the defaults, changed by its
    // lambda, and then opened.
    testsupport::expectRefusedWhole(main, boxes, root + QStringLiteral("work/"), bendingDefaults(), cases);
}

TEST_F(Kurvat, TheRecordsLimitsAreThoseOfTheInputControls) {
    // The limits the record declares for each value must match those of the input controls.
    testsupport::expectDeclaredLimitsMatchTheControls(start());
}

// A case whose first computation fails (a section of its table is damaged in
// the database) is not taken: the case held before stays whole under its name.
TEST_F(Kurvat, ACaseWhoseFirstComputationFailsLeavesTheHeldCase) {
    // A broken table in the shipped copy makes the first computation of the opened case fail.
    TMainForm& main = start();
    testsupport::expectADamagedShippedTableKeepsTheHeldCase(main, boxes, root + QStringLiteral("shipped"),
                                                            root + QStringLiteral("work/"), bendingDefaults());
}

TEST_F(Kurvat, EveryInputAtTheEndsOfItsLimitsGivesAReport) {
    // Templates are copied first so that each case can produce a report.
    testsupport::copyStagedTemplates(QStringLiteral("kurvat"), exeDir);
    testsupport::expectInputsAtTheirEndsCompute(start(), boxes, root + QStringLiteral("work/"), bendingDefaults());
}
