/*
 * Exercises the beam-column Factors tab through a fixture that builds the main form and drives the
 * tab's controls as a user would. Values go in by setting a scroll strip's value and calling its
 * change handler, or by clicking buttons and boxes. Each case then reads the shared DesignState
 * the form writes: kappa, the omega factors, their case codes and the dirty flags. Showing the tab
 * afresh means switching to the Input tab and back, which reruns the tab's show logic against the
 * current maximum moments. Saves are read from the state's Config record, and opening a file is
 * mimicked by applying a record to the state and sending the tab its load message.
 */
#include "MainFormFixture.h"
#include "beam_column/Design.h"
#include "beam_column/MomentFactors.h"
#include "beam_column/Option.h"
#include "beam_column/TarvoxProgram.h"
#include "beam_column/TarvoxRecord.h"
#include "controls/LScroll.h"
#include "frame/ConfigFile.h"
#include "frame/DesignState.h"
#include "frame/QuickCheck.h"
#include "steel/MomentGradient.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace frame;
using namespace beam_column;
using beam_column::TOptionForm;
namespace omega1_case = beam_column::omega1_case;
namespace omega2_case = beam_column::omega2_case;

namespace {

class FactorsTabForm : public testsupport::MainFormFixture {
protected:
    // The child form at the FactorsTab index is cast to TOptionForm without a check, so this is
    // only valid after make() has built the form with that tab in place.
    TOptionForm& factors() { return *static_cast<TOptionForm*>(form->ChildForms[beam_column::FactorsTab]); }
    DesignState& state() { return form->State; }

    // A value the user enters: the control takes it and reports the change.
    static void enter(TLimitScroll* scroll, double value) {
        scroll->SetValue(value);
        // The change handler is called directly after SetValue, so the form's reaction to a typed
        // value runs the same way every time a test enters a number.
        scroll->OnScrollChange()(scroll);
    }

    // What opening a file does for this tab: the record applied to the state,
    // then the load message.
    void applyRecord(const TConfigRecord& record) {
        // The order matters: the state must hold the record's values before the load message makes
        // the tab restore its controls from it.
        ApplyConfig(form->State, form->Program, record);
        sendMessage(form->ChildForms[beam_column::FactorsTab], UM_LOADSTATE);
    }

    // Shows the Factors tab afresh, as a click on its tab after another does.
    void showFactors() {
        // Switching to the Input tab first means the next switch really changes tabs, so the
        // Factors tab goes through its show logic even when it is already current.
        switchTo(InputTab);
        switchTo(beam_column::FactorsTab);
    }
};

// A wide-flange column section in the state's property order.
steel::Section columnSection() {
    return {17100, 153, 94.3, 0, 0, 0, 0, 0, 0, 415e6, 2330e3, 2550e3, 151e6, 817e3, 1240e3, 3.08e6, 4.16e12};
}

}  // namespace

TEST_F(FactorsTabForm, ControlsCarryTheirCaptionsLimitsAndPlaces) {
    make();
    TOptionForm& f = factors();
    EXPECT_EQ(f.GroupBox3->title(), QStringLiteral("Effective Length Factor for Lx"));
    EXPECT_EQ(f.GroupBox4->title(), QStringLiteral("Effective Length Factor for Ly"));
    EXPECT_EQ(f.GroupBox2->title(), QStringLiteral("Moments about X-Axis"));
    EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("Moments about Y-Axis"));
    EXPECT_EQ(f.MidCheckX->text(), QStringLiteral("Maximum moment occurs between lateral supports"));
    EXPECT_EQ(f.TransRadioY->text(), QStringLiteral("No transverse loads between supports"));
    EXPECT_EQ(f.DistRadioY->text(), QStringLiteral("Distributed load or point loads between supports"));
    EXPECT_EQ(f.ConcRadioY->text(), QStringLiteral("Concentrated load or moment between supports"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Factors for nonuniform moment distribution:"));
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Factor for nonuniform moment distribution:"));
    EXPECT_EQ(f.Omega2CheckX->geometry(), QRect(244, 262, 49, 20));
    EXPECT_EQ(f.Mfy2Scroll->geometry(), QRect(24, 110, 216, 40));

    struct Limits {
        TLimitScroll* scroll;
        const char* title;
        const char* dimension;
        double absMin, absMax;
    };
    // Each strip's title, unit and absolute range are checked in one loop; the table gives Kx and
    // Ky 0.5 to 2.0, the minimum moments 0 to 50000 kN m, Omega1 0.4 to 1.0 and Omega2 1.0 to 2.5.
    for (const Limits& l :
         {Limits{f.KxScroll, "Kx", "", 0.5, 2.0}, Limits{f.KyScroll, "Ky", "", 0.5, 2.0},
          Limits{f.Mfx2Scroll, "Mfx,min", "kN m", 0, 50000}, Limits{f.Mfy2Scroll, "Mfy,min", "kN m", 0, 50000},
          Limits{f.Omega1ScrollX, "Omega1", "", 0.4, 1.0}, Limits{f.Omega1ScrollY, "Omega1", "", 0.4, 1.0},
          Limits{f.Omega2ScrollX, "Omega2", "", 1.0, 2.5}}) {
        SCOPED_TRACE(l.title);
        EXPECT_EQ(l.scroll->Title(), QString::fromLatin1(l.title));
        EXPECT_EQ(l.scroll->Dimension(), QString::fromLatin1(l.dimension));
        EXPECT_EQ(l.scroll->AbsMin(), l.absMin);
        EXPECT_EQ(l.scroll->AbsMax(), l.absMax);
        EXPECT_TRUE(l.scroll->EqualAbsMin());
        EXPECT_TRUE(l.scroll->EqualAbsMax());
    }

    // Tab order runs through Kx, the x moments, Ky, then the y moments.
    QList<QWidget*> chain;
    // The focus chain is circular, so the walk stops on the first widget seen twice, with 200
    // steps as a bound in case the chain never returns to KxScroll.
    for (QWidget* w = f.KxScroll; chain.size() < 200 && !chain.contains(w); w = w->nextInFocusChain()) chain << w;
    EXPECT_LT(chain.indexOf(f.KxScroll), chain.indexOf(f.TransRadioX));
    EXPECT_LT(chain.indexOf(f.Omega2CheckX), chain.indexOf(f.KyScroll));
    EXPECT_LT(chain.indexOf(f.KyScroll), chain.indexOf(f.TransRadioY));
}

TEST_F(FactorsTabForm, DefaultRecordGivesTheFactorsOfAUniformMoment) {
    make();
    TOptionForm& f = factors();
    const DesignState& s = state();
    // Mfx 4000, Mfx,min 0 in single curvature, no transverse loads, all Auto.
    EXPECT_EQ(s.DesignKappaX, 0);
    EXPECT_EQ(s.DesignOmega1X, 0.6);
    EXPECT_EQ(s.Omega1CaseX, omega1_case::FromKappa);
    EXPECT_EQ(s.DesignOmega2X, 1.75);
    EXPECT_EQ(s.Omega2CaseX, omega2_case::FromKappa);
    // No moment about y.
    EXPECT_EQ(s.DesignKappaY, -1);
    EXPECT_EQ(s.DesignOmega1Y, 1.0);
    EXPECT_EQ(s.Omega1CaseY, omega1_case::NoMoment);
    EXPECT_EQ(f.Omega1ScrollY->Value(), 1.0);

    EXPECT_TRUE(f.TransRadioX->isChecked());
    EXPECT_TRUE(f.SCurveRadioX->isChecked());
    EXPECT_FALSE(f.DCurveRadioX->isChecked());
    EXPECT_TRUE(f.TransRadioY->isChecked());
    EXPECT_TRUE(f.SCurveRadioY->isChecked());
    EXPECT_FALSE(f.MidCheckX->isChecked());
    EXPECT_FALSE(f.MidCheckX->isEnabled());
    for (QCheckBox* box : {f.Omega1CheckX, f.Omega2CheckX, f.Omega1CheckY}) EXPECT_TRUE(box->isChecked());
    for (TLimitScroll* scroll : {f.Omega1ScrollX, f.Omega2ScrollX, f.Omega1ScrollY}) EXPECT_FALSE(scroll->Enabled());
    EXPECT_EQ(f.KxScroll->Value(), 1.0);
    EXPECT_EQ(f.KxScroll->Increment(), 0.01);
}

TEST_F(FactorsTabForm, EndMomentsGiveKappaAndTheAutomaticOmegas) {
    struct Case {
        const char* name;
        double maxMoment, minMoment;
        bool single;
        double kappa, omega1, omega2, shown1, shown2;
    };
    // Every row fits omega1 = 0.6 - 0.4 kappa and omega2 = 1.75 + 1.05 kappa + 0.3 kappa squared.
    // For example, single curvature with 100 of 200 gives kappa -0.5, so omega1 = 0.6 + 0.2 = 0.8
    // and omega2 = 1.75 - 0.525 + 0.075 = 1.3.
    const Case cases[] = {
        {"single 100 of 200", 200, 100, true, -0.5, 0.8, 1.3, 0.8, 1.3},
        {"double 100 of 200", 200, 100, false, 0.5, 0.4, 2.35, 0.4, 2.35},
        {"single 100 of 300", 300, 100, true, -1.0 / 3, 0.6 + 0.4 / 3, 1.75 - 0.35 + 0.3 / 9, 0.73, 1.43},
    };
    make();
    TOptionForm& f = factors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().DesignMfx = c.maxMoment;
        // The tab is shown again after each new Mfx so the minimum strip picks up the new maximum
        // before the curvature and minimum are set.
        showFactors();
        (c.single ? f.SCurveRadioX : f.DCurveRadioX)->click();
        // The flag is cleared first so the next check proves that this entry set it.
        state().GraphDirty = false;
        enter(f.Mfx2Scroll, c.minMoment);
        EXPECT_TRUE(state().GraphDirty);
        // Single curvature stores the minimum moment as negative, and that sign is what turns
        // kappa negative.
        EXPECT_EQ(state().DesignMfxMin, c.single ? -c.minMoment : c.minMoment);
        EXPECT_NEAR(state().DesignKappaX, c.kappa, 1e-12);
        // The state keeps the whole factor; the control shows hundredths.
        EXPECT_NEAR(state().DesignOmega1X, c.omega1, 1e-12);
        EXPECT_NEAR(state().DesignOmega2X, c.omega2, 1e-12);
        // In the third row the state holds 0.7333... and 1.4333..., while the strips show them
        // rounded to hundredths as 0.73 and 1.43.
        EXPECT_EQ(f.Omega1ScrollX->Value(), c.shown1);
        EXPECT_EQ(f.Omega2ScrollX->Value(), c.shown2);
        EXPECT_EQ(state().Omega1CaseX, omega1_case::FromKappa);
        EXPECT_EQ(state().Omega2CaseX, omega2_case::FromKappa);
    }
    // A save stores what the controls show.
    f.SaveState();
    EXPECT_EQ(state().Config.Omega1XSlot.Value, 0.73);
    EXPECT_EQ(state().Config.Omega2XSlot.Value, 1.43);
    EXPECT_NEAR(state().Config.KappaX, -1.0 / 3, 1e-12);
}

TEST_F(FactorsTabForm, MomentsAboutYFollowTheirOwnControls) {
    make();
    TOptionForm& f = factors();
    state().DesignMfy = 200;
    showFactors();
    EXPECT_TRUE(f.Mfy2Scroll->Enabled());
    // The strip's upper limit follows DesignMfy, here 200.
    EXPECT_EQ(f.Mfy2Scroll->LimitMax(), 200);
    enter(f.Mfy2Scroll, 100);
    EXPECT_EQ(state().DesignMfyMin, -100);
    // 100 entered in single curvature against 200 gives -100 / 200 = -0.5, and omega1 = 0.6 + 0.2
    // = 0.8.
    EXPECT_EQ(state().DesignKappaY, -0.5);
    EXPECT_NEAR(state().DesignOmega1Y, 0.8, 1e-12);
    EXPECT_EQ(state().Omega1CaseY, omega1_case::FromKappa);
    f.DCurveRadioY->click();
    // Switching to double curvature flips only the sign, giving kappa 0.5 and omega1 0.6 - 0.2 =
    // 0.4.
    EXPECT_EQ(state().DesignKappaY, 0.5);
    EXPECT_NEAR(state().DesignOmega1Y, 0.4, 1e-12);
    f.DistRadioY->click();
    // A distributed load sets omega1 to 1.0 and a concentrated load to 0.85, whatever kappa is.
    EXPECT_EQ(state().DesignOmega1Y, 1.0);
    EXPECT_EQ(state().Omega1CaseY, omega1_case::DistributedLoads);
    f.ConcRadioY->click();
    EXPECT_EQ(state().DesignOmega1Y, 0.85);
    EXPECT_EQ(state().Omega1CaseY, omega1_case::ConcentratedLoad);
    // The x factors are untouched by the y controls.
    EXPECT_EQ(state().DesignOmega1X, 0.6);
    EXPECT_EQ(state().Omega1CaseX, omega1_case::FromKappa);

    // Without a moment about y the strip is locked and kappa is -1.
    state().DesignMfy = 0;
    showFactors();
    EXPECT_FALSE(f.Mfy2Scroll->Enabled());
    EXPECT_EQ(state().DesignKappaY, -1);
    // The stored minimum stays positive because double curvature was the last choice made about y.
    EXPECT_EQ(state().DesignMfyMin, 100);  // kept from the last moment (double curvature)
}

TEST_F(FactorsTabForm, TransverseLoadsFixOmega1AboutX) {
    make();
    TOptionForm& f = factors();
    // Against the default Mfx of 4000, 2000 in single curvature gives kappa -0.5.
    enter(f.Mfx2Scroll, 2000);
    f.DistRadioX->click();
    EXPECT_EQ(state().DesignOmega1X, 1.0);
    EXPECT_EQ(state().Omega1CaseX, omega1_case::DistributedLoads);
    EXPECT_EQ(f.Omega1ScrollX->Value(), 1.0);
    EXPECT_TRUE(f.MidCheckX->isEnabled());
    f.ConcRadioX->click();
    EXPECT_EQ(state().DesignOmega1X, 0.85);
    EXPECT_EQ(state().Omega1CaseX, omega1_case::ConcentratedLoad);
    EXPECT_EQ(f.Omega1ScrollX->Value(), 0.85);
    // Kappa and omega2 stay those of the end moments.
    EXPECT_EQ(state().DesignKappaX, -0.5);
    EXPECT_NEAR(state().DesignOmega2X, 1.3, 1e-12);
    // The curvature buttons are a group of their own.
    EXPECT_TRUE(f.ConcRadioX->isChecked());
    EXPECT_TRUE(f.SCurveRadioX->isChecked());
}

TEST_F(FactorsTabForm, MaximumMomentBetweenSupportsLocksOmega2UntilTransverseLoadsGo) {
    make();
    TOptionForm& f = factors();
    enter(f.Mfx2Scroll, 2000);
    f.DistRadioX->click();
    // Clearing the Auto box for omega2 before the maximum-moment box is checked tests that
    // checking it forces the Auto box back on.
    f.Omega2CheckX->click();  // entered omega2 first: the box must come back on
    EXPECT_TRUE(f.Omega2ScrollX->Enabled());
    f.MidCheckX->click();
    // The maximum-moment box makes kappa -1 and omega2 1.0 while the stored end moment stays
    // untouched.
    EXPECT_EQ(state().DesignKappaX, -1);
    EXPECT_EQ(state().DesignMfxMin, -2000);  // kept
    EXPECT_EQ(state().DesignOmega2X, 1.0);
    EXPECT_EQ(f.Omega2ScrollX->Value(), 1.0);
    EXPECT_EQ(state().Omega2CaseX, omega2_case::MomentBetweenSupports);
    EXPECT_TRUE(f.Omega2CheckX->isChecked());
    EXPECT_FALSE(f.Omega2CheckX->isEnabled());
    EXPECT_FALSE(f.Omega2ScrollX->Enabled());
    EXPECT_FALSE(f.Mfx2Scroll->Enabled());
    EXPECT_FALSE(f.SCurveRadioX->isEnabled());
    EXPECT_FALSE(f.DCurveRadioX->isEnabled());
    EXPECT_FALSE(f.Label1->isEnabled());
    // Omega1 of a distributed load does not depend on kappa.
    EXPECT_EQ(state().DesignOmega1X, 1.0);

    // Going back to no transverse loads unchecks and disables the maximum-moment box, and the end
    // moments again give kappa -0.5, omega1 0.8 and omega2 1.3. Omega2 stays automatic because its
    // box was forced on earlier.
    f.TransRadioX->click();
    EXPECT_FALSE(f.MidCheckX->isChecked());
    EXPECT_FALSE(f.MidCheckX->isEnabled());
    EXPECT_TRUE(f.Omega2CheckX->isEnabled());
    EXPECT_TRUE(f.Omega2CheckX->isChecked());
    EXPECT_FALSE(f.Omega2ScrollX->Enabled());
    EXPECT_TRUE(f.Mfx2Scroll->Enabled());
    EXPECT_TRUE(f.SCurveRadioX->isEnabled());
    EXPECT_EQ(state().DesignKappaX, -0.5);
    EXPECT_NEAR(state().DesignOmega2X, 1.3, 1e-12);
    EXPECT_NEAR(state().DesignOmega1X, 0.8, 1e-12);
    EXPECT_EQ(state().Omega2CaseX, omega2_case::FromKappa);
    EXPECT_EQ(state().Omega1CaseX, omega1_case::FromKappa);
}

TEST_F(FactorsTabForm, ClearingAnAutoBoxMarksTheFactorEnteredAndKeepsItsValue) {
    make();
    TOptionForm& f = factors();
    struct Case {
        QCheckBox* box;
        TLimitScroll* scroll;
        // Member pointers let the same loop read and write the X and Y factors and their case
        // codes.
        double DesignState::*factor;
        std::int32_t DesignState::*code;
        int entered;
        double typed;
    };
    const Case cases[] = {
        {f.Omega1CheckX, f.Omega1ScrollX, &DesignState::DesignOmega1X, &DesignState::Omega1CaseX, omega1_case::Entered,
         0.9},
        {f.Omega1CheckY, f.Omega1ScrollY, &DesignState::DesignOmega1Y, &DesignState::Omega1CaseY, omega1_case::Entered,
         0.55},
        {f.Omega2CheckX, f.Omega2ScrollX, &DesignState::DesignOmega2X, &DesignState::Omega2CaseX, omega2_case::Entered,
         2.1},
    };
    for (const Case& c : cases) {
        // The parent's name is included because the X and Y boxes may share an object name.
        SCOPED_TRACE(c.box->parentWidget()->objectName().toStdString() + " " + c.box->objectName().toStdString());
        // The value before the click is the automatic one, and it must come back once the box is
        // checked again.
        const double computed = state().*c.factor;
        c.box->click();
        EXPECT_EQ(state().*c.code, c.entered);
        EXPECT_EQ(state().*c.factor, computed);
        EXPECT_TRUE(c.scroll->Enabled());
        // The flag is cleared so the next check proves that the entered value set it.
        state().GraphDirty = false;
        enter(c.scroll, c.typed);
        EXPECT_EQ(state().*c.factor, c.typed);
        EXPECT_TRUE(state().GraphDirty);
        // Entered factors survive the next visit of the tab.
        showFactors();
        EXPECT_EQ(state().*c.factor, c.typed);
        EXPECT_EQ(state().*c.code, c.entered);
        // Back to Auto: computed again.
        c.box->click();
        EXPECT_EQ(state().*c.factor, computed);
        EXPECT_FALSE(c.scroll->Enabled());
    }
    EXPECT_EQ(state().Omega1CaseX, omega1_case::FromKappa);
    EXPECT_EQ(state().Omega2CaseX, omega2_case::FromKappa);
    // Omega1 about y returns to NoMoment rather than FromKappa, because the default state has no
    // moment about y.
    EXPECT_EQ(state().Omega1CaseY, omega1_case::NoMoment);
}

TEST_F(FactorsTabForm, ShowingTheTabLimitsTheMinimumMomentToTheMaximum) {
    make();
    TOptionForm& f = factors();
    enter(f.Mfx2Scroll, 200);
    // The step is only stated as 50 here; the lowered maximum below must change it.
    ASSERT_EQ(f.Mfx2Scroll->Increment(), 50);
    state().DesignMfx = 120;  // lowered on the Input tab
    showFactors();
    EXPECT_EQ(f.Mfx2Scroll->LimitMax(), 120);
    EXPECT_EQ(f.Mfx2Scroll->Value(), 120);
    EXPECT_EQ(f.Mfx2Scroll->Increment(), 1.2);  // trunc(120 / 50) = 2 steps
    // The minimum was capped at the new maximum of 120, so kappa is -120 / 120 = -1, which makes
    // both omegas 1.0.
    EXPECT_EQ(state().DesignKappaX, -1);
    EXPECT_EQ(state().DesignOmega1X, 1.0);
    EXPECT_EQ(state().DesignOmega2X, 1.0);

    // The lowered step stays when the maximum grows again.
    state().DesignMfx = 4000;
    showFactors();
    EXPECT_EQ(f.Mfx2Scroll->LimitMax(), 4000);
    // Raising the maximum again does not move the capped value back to 200; it stays at 120.
    EXPECT_EQ(f.Mfx2Scroll->Value(), 120);
    EXPECT_EQ(f.Mfx2Scroll->Increment(), 1.2);

    // No moment about x: the strip is locked and nothing else changes.
    state().DesignMfx = 0;
    showFactors();
    EXPECT_FALSE(f.Mfx2Scroll->Enabled());
    EXPECT_EQ(f.Mfx2Scroll->LimitMax(), 4000);
    // Only the minimum strip is locked; the curvature buttons stay usable.
    EXPECT_TRUE(f.SCurveRadioX->isEnabled());
    EXPECT_EQ(state().DesignKappaX, -1);
    EXPECT_EQ(state().Omega2CaseX, omega2_case::NoMoment);
    EXPECT_EQ(state().Omega1CaseX, omega1_case::NoMoment);
    EXPECT_EQ(state().DesignMfxMin, -120);  // kept
}

// A minimum end moment widened past the maximum stays as entered, while
// kappa takes it at most as large as the maximum: kappa never leaves -1 to 1.
TEST_F(FactorsTabForm, AWidenedMinimumKeepsItsEntryWhileKappaStaysWithinMinusOneAndOne) {
    make();
    TOptionForm& f = factors();
    state().DesignMfx = 200;
    showFactors();
    // The record of message boxes is emptied so the later check sees only what this test raises.
    boxes.clear();
    // The user answered Yes to widening the strip past Mfx,max.
    f.Mfx2Scroll->SetLimitMax(300);
    f.DCurveRadioX->click();
    enter(f.Mfx2Scroll, 300);
    EXPECT_EQ(f.Mfx2Scroll->Value(), 300);
    EXPECT_EQ(state().MfxMinEntry, 300);
    // Kappa takes the minimum as at most the maximum: 300 counts as 200, so kappa is 200 / 200 =
    // 1. Omega1 would be 0.6 - 0.4 = 0.2 and omega2 1.75 + 1.05 + 0.3 = 3.1, and the expected 0.4
    // and 2.5 are the Omega strips' limits.
    EXPECT_EQ(state().DesignKappaX, 1);
    EXPECT_EQ(state().DesignMfxMin, 200);
    EXPECT_EQ(state().DesignOmega1X, 0.4);
    EXPECT_EQ(state().DesignOmega2X, 2.5);
    f.SCurveRadioX->click();
    // Single curvature flips kappa to -1, so both formulas give exactly 1.0.
    EXPECT_EQ(state().DesignKappaX, -1);
    EXPECT_EQ(state().DesignOmega1X, 1.0);
    EXPECT_EQ(state().DesignOmega2X, 1.0);
    EXPECT_EQ(f.Omega1ScrollX->Value(), 1.0);
    EXPECT_EQ(f.Omega2ScrollX->Value(), 1.0);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();

    // Showing the tab again caps the entry where the user sees it.
    showFactors();
    // Showing the tab again cuts the limit back to the current Mfx of 200 and pulls both the shown
    // value and the stored entry down to it.
    EXPECT_EQ(f.Mfx2Scroll->LimitMax(), 200);
    EXPECT_EQ(f.Mfx2Scroll->Value(), 200);
    EXPECT_EQ(state().MfxMinEntry, 200);
    EXPECT_EQ(state().DesignKappaX, -1);
}

// The minimum end moment entered on the Factors tab changes only there: a
// maximum moment stepped down and back up on the Input tab leaves it, and
// kappa and the factors come back with the maximum.
TEST_F(FactorsTabForm, SteppingTheMaximumMomentDownAndUpKeepsTheEnteredMinimum) {
    make();
    TOptionForm& f = factors();
    auto* input = static_cast<TDesignForm*>(form->ChildForms[beam_column::InputTab]);
    switchTo(beam_column::FactorsTab);
    // Single curvature against the default 4000 gives kappa -2000 / 4000 = -0.5.
    enter(f.Mfx2Scroll, 2000);
    switchTo(beam_column::InputTab);
    const struct {
        double maxMoment, kappa, omega1, omega2;
    } steps[] = {
        {4000, -0.5, 0.8, 1.3},
        {1000, -1.0, 1.0, 1.0},  // 2000 counts as 1000 while the maximum is 1000
        {4000, -0.5, 0.8, 1.3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.maxMoment);
        enter(input->Mfx1Scroll, step.maxMoment);
        // The entry itself stays at 2000 at every step; only the kappa derived from it changes
        // with the maximum.
        EXPECT_EQ(f.Mfx2Scroll->Value(), 2000);
        EXPECT_EQ(state().MfxMinEntry, 2000);
        EXPECT_DOUBLE_EQ(state().DesignKappaX, step.kappa);
        EXPECT_NEAR(state().DesignOmega1X, step.omega1, 1e-12);
        EXPECT_NEAR(state().DesignOmega2X, step.omega2, 1e-12);
    }
    // A save in between stores the factors of the current moments.
    enter(input->Mfx1Scroll, 1000);
    f.SaveState();
    EXPECT_EQ(state().Config.MfxMinSlot.Value, 2000);
    EXPECT_EQ(state().Config.Omega2XSlot.Value, 1.0);
    EXPECT_EQ(state().Config.KappaX, -1);
}

TEST_F(FactorsTabForm, SaveWritesTheControlsIntoTheRecord) {
    make();
    TOptionForm& f = factors();
    // SetParams sets the strip's range, value and step without the change handler, and the save
    // still reads them from the control.
    f.KxScroll->SetParams(0.5, 1.5, 0.8, 0.05);
    enter(f.KyScroll, 1.2);
    enter(f.Mfx2Scroll, 1000);
    f.DCurveRadioX->click();
    f.ConcRadioX->click();
    // Checking the maximum-moment box also forces Omega2's Auto box on, which is why Omega2XAuto
    // is saved as 1 below.
    f.MidCheckX->click();
    f.Omega1CheckX->click();
    state().DesignMfy = 500;
    showFactors();
    f.DistRadioY->click();
    enter(f.Mfy2Scroll, 250);
    f.Omega1CheckY->click();

    f.SaveState();
    const TConfigRecord& c = state().Config;
    EXPECT_EQ(c.KxSlot, (TScrollSlot{0.5, 1.5, 0.8, 0.05}));
    EXPECT_EQ(c.KySlot, (TScrollSlot{0.5, 2.0, 1.2, 0.01}));
    // The limit of 4000 is the default Mfx and 50 is the strip's step; the 500 in the y slot
    // follows DesignMfy.
    EXPECT_EQ(c.MfxMinSlot, (TScrollSlot{0, 4000, 1000, 50}));
    EXPECT_EQ(c.MfyMinSlot, (TScrollSlot{0, 500, 250, 50}));
    EXPECT_EQ(c.Omega1XSlot.Value, 0.85);
    EXPECT_EQ(c.Omega2XSlot.Value, 1.0);
    EXPECT_EQ(c.Omega1YSlot.Value, 1.0);
    EXPECT_EQ(c.MomentBetweenSupports, 1);
    EXPECT_EQ(c.SingleCurvatureX, 0);
    EXPECT_EQ(c.SingleCurvatureY, 1);
    EXPECT_EQ(c.Omega1XAuto, 0);
    EXPECT_EQ(c.Omega2XAuto, 1);
    EXPECT_EQ(c.Omega1YAuto, 0);
    // The load-case codes seen here are 3 for a concentrated load and 2 for a distributed load.
    EXPECT_EQ(c.LoadCaseX, 3);
    EXPECT_EQ(c.LoadCaseY, 2);
    // KappaX is -1 from the maximum-moment box, and KappaY is -250 / 500 = -0.5 in single
    // curvature.
    EXPECT_EQ(c.KappaX, -1);
    EXPECT_EQ(c.KappaY, -0.5);
    EXPECT_EQ(state().DesignKy, 1.2);
}

TEST_F(FactorsTabForm, OpeningARecordRestoresTheControlsAndReplaysTheirHandlers) {
    make();
    TOptionForm& f = factors();
    TConfigRecord record = beamColumnDefaults();
    record.MfxSlot.Value = 300;
    // The minimum about y of 40 against an Mfy of 80 in single curvature should give kappa -40 /
    // 80 = -0.5, replacing the stored 0.25.
    record.MfyMinSlot = {0, 800, 40, 10};
    record.MfySlot.Value = 80;
    record.MfxMinSlot = {0, 300, 100, 10};
    record.Omega1XSlot = {0.4, 1.0, 0.95, 0.01};
    record.Omega2XSlot = {1.0, 2.5, 2.2, 0.01};
    record.KySlot = {0.5, 2.0, 0.7, 0.01};
    record.LoadCaseX = 2;
    // 7 is neither of the codes tested above, so it falls to the concentrated button and is saved
    // back as 3.
    record.LoadCaseY = 7;  // any other code: concentrated
    record.SingleCurvatureX = 0;
    record.SingleCurvatureY = 1;
    record.MomentBetweenSupports = 1;
    record.Omega1XAuto = 0;
    // The stored KappaX is -1 to match the maximum-moment box, which overrides the double
    // curvature chosen here.
    record.KappaX = -1;
    record.KappaY = 0.25;
    applyRecord(record);

    EXPECT_TRUE(f.DistRadioX->isChecked());
    EXPECT_TRUE(f.ConcRadioY->isChecked());
    EXPECT_TRUE(f.DCurveRadioX->isChecked());
    EXPECT_FALSE(f.SCurveRadioX->isChecked());
    EXPECT_TRUE(f.SCurveRadioY->isChecked());
    EXPECT_TRUE(f.MidCheckX->isChecked());
    EXPECT_TRUE(f.MidCheckX->isEnabled());
    EXPECT_FALSE(f.Omega1CheckX->isChecked());
    EXPECT_TRUE(f.Omega1ScrollX->Enabled());
    EXPECT_TRUE(f.Omega2CheckX->isChecked());
    EXPECT_FALSE(f.Omega2CheckX->isEnabled());
    EXPECT_EQ(f.KyScroll->Value(), 0.7);
    EXPECT_EQ(f.Mfy2Scroll->Value(), 40);
    EXPECT_EQ(f.Omega1ScrollX->Value(), 0.95);  // entered, as stored
    EXPECT_EQ(state().DesignOmega1X, 0.95);
    EXPECT_EQ(state().Omega1CaseX, omega1_case::Entered);
    // The handlers that ran follow the restored controls.
    EXPECT_EQ(state().DesignKappaX, -1);
    EXPECT_EQ(state().DesignOmega2X, 1.0);
    EXPECT_EQ(f.Omega2ScrollX->Value(), 1.0);
    EXPECT_EQ(state().Omega2CaseX, omega2_case::MomentBetweenSupports);
    EXPECT_EQ(state().DesignMfyMin, -40);
    EXPECT_EQ(state().DesignKappaY, -0.5);
    // A concentrated load about y gives omega1 0.85, independent of the recomputed kappa.
    EXPECT_EQ(state().DesignOmega1Y, 0.85);
    EXPECT_EQ(state().Omega1CaseY, omega1_case::ConcentratedLoad);

    // Saved again, the record keeps what was opened, with the recomputed factors.
    f.SaveState();
    const TConfigRecord& saved = state().Config;
    EXPECT_EQ(saved.MfxMinSlot, record.MfxMinSlot);
    EXPECT_EQ(saved.MfyMinSlot, record.MfyMinSlot);
    EXPECT_EQ(saved.Omega1XSlot, record.Omega1XSlot);
    EXPECT_EQ(saved.KySlot, record.KySlot);
    EXPECT_EQ(saved.LoadCaseY, 3);
    EXPECT_EQ(saved.MomentBetweenSupports, 1);
    EXPECT_EQ(saved.Omega1XAuto, 0);
    EXPECT_EQ(saved.KappaY, -0.5);
}

TEST_F(FactorsTabForm, ReopeningAnEnteredFactorKeepsItsEnteredCode) {
    make();
    TConfigRecord record = beamColumnDefaults();
    record.Omega1XAuto = 0;
    record.Omega2XAuto = 0;
    record.Omega1YAuto = 0;
    record.Omega1XSlot.Value = 0.9;
    record.Omega2XSlot.Value = 2.0;
    record.Omega1YSlot.Value = 0.5;
    // The second time no Auto box changes, so none of their handlers runs.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        applyRecord(record);
        EXPECT_EQ(state().Omega1CaseX, omega1_case::Entered);
        EXPECT_EQ(state().Omega2CaseX, omega2_case::Entered);
        EXPECT_EQ(state().Omega1CaseY, omega1_case::Entered);
        EXPECT_EQ(state().DesignOmega1X, 0.9);
        EXPECT_EQ(state().DesignOmega2X, 2.0);
        EXPECT_EQ(state().DesignOmega1Y, 0.5);
    }
}

TEST_F(FactorsTabForm, EveryChangeChecksTheSelectedSection) {
    make();
    TOptionForm& f = factors();
    DesignState& s = state();
    s.ShapeSelected = true;
    s.ShapeName = QStringLiteral("W310x129");
    s.ShapeCode = QStringLiteral("W");
    s.SectionProperties = columnSection();
    s.DesignCf = 2000;
    s.DesignMfx = 100;
    s.SectionOK = false;
    // The expected status is recomputed straight from the state, independent of the form, so each
    // handler is compared with a fresh check.
    const auto expected = [&s] { return beam_column::checkBeamColumn(beam_column::beamColumnInput(s)).SectionOK; };

    enter(f.KxScroll, 1.0);
    EXPECT_EQ(s.DesignKx, 1.0);
    EXPECT_TRUE(s.SectionOK);
    enter(f.KxScroll, 2.0);
    EXPECT_FALSE(s.SectionOK);  // Cr falls below Cf
    EXPECT_EQ(s.SectionOK, expected());
    enter(f.KxScroll, 1.0);
    ASSERT_TRUE(s.SectionOK);

    // Each kind of handler runs the check with its new factor.
    const std::function<void()> changes[] = {
        [&] { enter(f.KyScroll, 2.0); },
        [&] {
            f.Omega1CheckX->click();
            enter(f.Omega1ScrollX, 1.0);
        },
        [&] {
            f.Omega2CheckX->click();
            enter(f.Omega2ScrollX, 1.0);
        },
        [&] { enter(f.Mfx2Scroll, 100); },
        [&] { f.DCurveRadioX->click(); },
        [&] { f.DistRadioX->click(); },
        [&] { f.MidCheckX->click(); },
        [&] { f.TransRadioX->click(); },
        [&] { showFactors(); },
    };
    for (const auto& change : changes) {
        // The status is set to the opposite of the right answer first, so a handler that skipped
        // the check would leave it wrong and fail.
        s.SectionOK = !expected();
        change();
        EXPECT_EQ(s.SectionOK, expected());
    }

    // Bad section data: the fault is dropped and the status stays.
    s.SectionProperties = {};
    s.SectionOK = true;
    boxes.clear();
    enter(f.KyScroll, 1.5);
    EXPECT_TRUE(s.SectionOK);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(FactorsTabForm, NothingIsCheckedBeforeASectionIsRead) {
    make();
    TOptionForm& f = factors();
    state().ShapeSelected = false;
    state().SectionOK = false;
    state().SectionProperties = columnSection();
    // With no shape selected the factor is still stored, but the false status shows that no check
    // ran.
    enter(f.KxScroll, 0.5);
    EXPECT_FALSE(state().SectionOK);
    EXPECT_EQ(state().DesignKx, 0.5);
}

// A new maximum moment on the Input tab moves kappa and the automatic
// omega2 at once, and the sections are due for screening again.
TEST_F(FactorsTabForm, InputMomentsUpdateKappaAndOmegaAtOnce) {
    make();
    TOptionForm& f = factors();
    switchTo(beam_column::FactorsTab);
    enter(f.Mfx2Scroll, 1000);  // single curvature: kappa = -1000 / 4000
    switchTo(beam_column::InputTab);
    DesignState& s = state();
    EXPECT_DOUBLE_EQ(s.DesignKappaX, -0.25);
    s.SectionsDirty = false;

    auto* input = static_cast<TDesignForm*>(form->ChildForms[beam_column::InputTab]);
    // Doubling the maximum to 2000 halves the ratio's size: kappa goes from -1000 / 4000 to -1000
    // / 2000 = -0.5.
    enter(input->Mfx1Scroll, 2000);
    EXPECT_DOUBLE_EQ(s.DesignKappaX, -0.5);
    // The expected omega2 comes from the steel library's own function rather than a literal.
    EXPECT_DOUBLE_EQ(s.DesignOmega2X, steel::omega2(-0.5));
    EXPECT_TRUE(s.SectionsDirty);
}
