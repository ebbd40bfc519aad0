#include "beam_column/Option.h"

#include "beam_column/MomentFactors.h"
#include "controls/LScroll.h"
#include "frame/ConfigRecord.h"
#include "frame/DesignInputs.h"
#include "frame/DesignState.h"
#include "frame/EndMoments.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/FormHost.h"
#include "frame/Messages.h"
#include "frame/QuickCheck.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>

#include <cmath>
#include <functional>
#include <initializer_list>

namespace beam_column {

namespace {

// Radio buttons that exclude each other only: automatic exclusion would
// also take in the buttons of panels inside the same group box.
void makeExclusive(QWidget* owner, std::initializer_list<QRadioButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* button : buttons) group->addButton(button);
}

// Checking the button runs its click handler when it was not checked yet;
// the other button of the pair is unchecked silently.
void checkCurvature(QRadioButton& single, QRadioButton& doubleCurvature, bool singleCurvature) {
    (singleCurvature ? single : doubleCurvature).setChecked(true);
}

// 1 no transverse loads, 2 distributed, any other code concentrated.
void checkLoadCase(QRadioButton& trans, QRadioButton& dist, QRadioButton& conc, std::int32_t code) {
    (code == 1 ? trans : code == 2 ? dist : conc).setChecked(true);
}

// The load case the buttons show; with none checked, a concentrated load.
LoadCase loadCaseOf(const QRadioButton& trans, const QRadioButton& dist) {
    if (trans.isChecked()) return LoadCase::NoTransverseLoads;
    if (dist.isChecked()) return LoadCase::DistributedLoads;
    return LoadCase::ConcentratedLoad;
}

std::int32_t loadCaseCode(const QRadioButton& trans, const QRadioButton& dist) {
    return static_cast<std::int32_t>(loadCaseOf(trans, dist));
}

std::uint8_t switchByte(bool on) { return on ? 1 : 0; }

}  // namespace

TOptionForm::TOptionForm(frame::FormHost& mainForm) : TChildForm(mainForm, QStringLiteral("Factors"), QSize(620, 388)) {
    setFont(frame::formFont());
    CreateControls();
    // The hard limits stand in the program's declared table, with the record's.
    frame::applyHardLimits(*this, MainForm.Program);
    setHandler(frame::UM_SAVESTATE, [this] { SaveState(); });
    setHandler(frame::UM_LOADSTATE, [this] { LoadState(); });
    FormCreate();
}

void TOptionForm::CreateControls() {
    using frame::LimitScrollRow;
    using frame::makeCheck;
    using frame::makeGroup;
    using frame::makeLabel;
    using frame::makeLimitScroll;
    using frame::makePanel;
    using frame::makeRadio;
    // Created in tab order: Kx, moments about x, Ky, moments about y.
    GroupBox3 = makeGroup(this, "GroupBox3", QStringLiteral("Effective Length Factor for Lx"), {4, 4, 297, 63});
    KxScroll = makeLimitScroll(
        GroupBox3,
        LimitScrollRow("KxScroll", {24, 16}, QStringLiteral("Kx")).onChange([this](QObject*) { KxScrollChange(); }));

    GroupBox2 = makeGroup(this, "GroupBox2", QStringLiteral("Moments about X-Axis"), {4, 71, 297, 285});
    Panel1 = makePanel(GroupBox2, "Panel1", {11, 13, 269, 62});
    TransRadioX = makeRadio(Panel1, "TransRadioX", QStringLiteral("No transverse loads between supports"),
                            {5, 1, 252, 20}, [this] { TransClickX(); });
    DistRadioX = makeRadio(Panel1, "DistRadioX", QStringLiteral("Distributed load or point loads between supports"),
                           {5, 21, 252, 20}, [this] { DistClickX(); });
    ConcRadioX = makeRadio(Panel1, "ConcRadioX", QStringLiteral("Concentrated load or moment between supports"),
                           {5, 41, 252, 20}, [this] { ConcClickX(); });
    MidCheckX = makeCheck(GroupBox2, "MidCheckX", QStringLiteral("Maximum moment occurs between lateral supports"),
                          {16, 75, 265, 20}, [this] { MidClickX(); });
    Label1 = makeLabel(GroupBox2, "Label1", QStringLiteral("Minimum end moment:"), {16, 97, 105, 13});
    SCurveRadioX = makeRadio(GroupBox2, "SCurveRadioX", QStringLiteral("Single curvature"), {24, 111, 105, 20},
                             [this] { SCurveClickX(); });
    DCurveRadioX = makeRadio(GroupBox2, "DCurveRadioX", QStringLiteral("Double curvature"), {136, 111, 105, 20},
                             [this] { DCurveClickX(); });
    Mfx2Scroll = makeLimitScroll(
        GroupBox2, LimitScrollRow("Mfx2Scroll", {24, 130}, QStringLiteral("Mfx,min"), QStringLiteral("kN m"))
                       .onChange([this](QObject*) { Mfx2ScrollChange(); }));
    Label2 = makeLabel(GroupBox2, "Label2", QStringLiteral("Factors for nonuniform moment distribution:"),
                       {16, 176, 201, 13});
    Omega1ScrollX = makeLimitScroll(
        GroupBox2, LimitScrollRow("Omega1ScrollX", {24, 192}, QStringLiteral("Omega1")).onChange([this](QObject*) {
            Omega1ChangeX();
        }));
    Omega1CheckX =
        makeCheck(GroupBox2, "Omega1CheckX", QStringLiteral("Auto"), {244, 216, 49, 20}, [this] { Omega1ClickX(); });
    Omega2ScrollX = makeLimitScroll(
        GroupBox2, LimitScrollRow("Omega2ScrollX", {24, 238}, QStringLiteral("Omega2")).onChange([this](QObject*) {
            Omega2ChangeX();
        }));
    Omega2CheckX =
        makeCheck(GroupBox2, "Omega2CheckX", QStringLiteral("Auto"), {244, 262, 49, 20}, [this] { Omega2ClickX(); });

    GroupBox4 = makeGroup(this, "GroupBox4", QStringLiteral("Effective Length Factor for Ly"), {311, 4, 297, 63});
    KyScroll = makeLimitScroll(
        GroupBox4,
        LimitScrollRow("KyScroll", {24, 16}, QStringLiteral("Ky")).onChange([this](QObject*) { KyScrollChange(); }));

    GroupBox1 = makeGroup(this, "GroupBox1", QStringLiteral("Moments about Y-Axis"), {311, 71, 297, 219});
    Panel2 = makePanel(GroupBox1, "Panel2", {11, 13, 277, 62});
    TransRadioY = makeRadio(Panel2, "TransRadioY", TransRadioX->text(), {5, 1, 252, 20}, [this] { TransClickY(); });
    DistRadioY = makeRadio(Panel2, "DistRadioY", DistRadioX->text(), {5, 21, 252, 20}, [this] { DistClickY(); });
    ConcRadioY = makeRadio(Panel2, "ConcRadioY", ConcRadioX->text(), {5, 41, 252, 20}, [this] { ConcClickY(); });
    Label5 = makeLabel(GroupBox1, "Label5", QStringLiteral("Minimum end moment:"), {16, 77, 105, 13});
    SCurveRadioY = makeRadio(GroupBox1, "SCurveRadioY", QStringLiteral("Single curvature"), {24, 91, 105, 20},
                             [this] { SCurveClickY(); });
    DCurveRadioY = makeRadio(GroupBox1, "DCurveRadioY", QStringLiteral("Double curvature"), {136, 91, 105, 20},
                             [this] { DCurveClickY(); });
    Mfy2Scroll = makeLimitScroll(
        GroupBox1, LimitScrollRow("Mfy2Scroll", {24, 110}, QStringLiteral("Mfy,min"), QStringLiteral("kN m"))
                       .onChange([this](QObject*) { Mfy2ScrollChange(); }));
    Label6 = makeLabel(GroupBox1, "Label6", QStringLiteral("Factor for nonuniform moment distribution:"),
                       {16, 156, 196, 13});
    Omega1ScrollY = makeLimitScroll(
        GroupBox1, LimitScrollRow("Omega1ScrollY", {24, 172}, QStringLiteral("Omega1")).onChange([this](QObject*) {
            Omega1ChangeY();
        }));
    Omega1CheckY =
        makeCheck(GroupBox1, "Omega1CheckY", QStringLiteral("Auto"), {244, 196, 49, 20}, [this] { Omega1ClickY(); });

    makeExclusive(this, {TransRadioX, DistRadioX, ConcRadioX});
    makeExclusive(this, {SCurveRadioX, DCurveRadioX});
    makeExclusive(this, {TransRadioY, DistRadioY, ConcRadioY});
    makeExclusive(this, {SCurveRadioY, DCurveRadioY});
}

void TOptionForm::FormCreate() { LoadFactors(); }

void TOptionForm::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    // Only when the tab is shown, not when the window comes back on screen.
    if (!event->spontaneous()) FormShow();
}

void TOptionForm::enableMinMomentX() {
    if (State.DesignMfx == 0) {
        Mfx2Scroll->SetEnabled(false);
        return;
    }
    const bool enabled = !MidCheckX->isChecked();
    Mfx2Scroll->SetEnabled(enabled);
    SCurveRadioX->setEnabled(enabled);
    DCurveRadioX->setEnabled(enabled);
    Label1->setEnabled(enabled);
}

void TOptionForm::FormShow() {
    // The minimum end moments are capped here, where the user sees it; the
    // entries then follow their strips.
    if (State.DesignMfx != 0) frame::limitMinMoment(*Mfx2Scroll, State.DesignMfx);
    enableMinMomentX();

    if (State.DesignMfy == 0) {
        Mfy2Scroll->SetEnabled(false);
    } else {
        frame::limitMinMoment(*Mfy2Scroll, State.DesignMfy);
        Mfy2Scroll->SetEnabled(true);
        SCurveRadioY->setEnabled(true);
        DCurveRadioY->setEnabled(true);
        Label5->setEnabled(true);
    }

    CalcFactors();
    checkIfDirty();
}

// ---- the record ------------------------------------------------------------

void TOptionForm::SaveState() {
    // The automatic factors are stored as shown: brought up to date first,
    // as a moment changed on the Input tab since the tab was last shown.
    ShowFactors();
    frame::TConfigRecord& c = State.Config;
    frame::saveInputControls(*this, MainForm.Program, c);
    c.MomentBetweenSupports = switchByte(MidCheckX->isChecked());
    c.SingleCurvatureX = switchByte(SCurveRadioX->isChecked());
    c.Omega1XAuto = switchByte(Omega1CheckX->isChecked());
    c.Omega2XAuto = switchByte(Omega2CheckX->isChecked());
    c.LoadCaseX = loadCaseCode(*TransRadioX, *DistRadioX);
    c.SingleCurvatureY = switchByte(SCurveRadioY->isChecked());
    c.Omega1YAuto = switchByte(Omega1CheckY->isChecked());
    c.LoadCaseY = loadCaseCode(*TransRadioY, *DistRadioY);
    c.KappaX = State.DesignKappaX;
    c.KappaY = State.DesignKappaY;
}

void TOptionForm::LoadState() { LoadFactors(); }

// The order matters: each check box or radio button that changes runs its
// click handler at once, with the controls set so far. The strips are loaded
// first: setting them runs no handler. Whatever the handlers did on the way,
// the factors are derived at the end from the whole restored tab.
void TOptionForm::LoadFactors() {
    const frame::TConfigRecord& c = State.Config;
    State.DesignKappaX = c.KappaX;
    State.DesignKappaY = c.KappaY;

    frame::loadInputControls(*this, MainForm.Program, c);
    MidCheckX->setChecked(c.MomentBetweenSupports != 0);
    checkCurvature(*SCurveRadioX, *DCurveRadioX, c.SingleCurvatureX != 0);
    Omega1CheckX->setChecked(c.Omega1XAuto != 0);
    Omega2CheckX->setChecked(c.Omega2XAuto != 0);
    Omega1ScrollX->SetEnabled(!Omega1CheckX->isChecked());
    Omega2ScrollX->SetEnabled(!Omega2CheckX->isChecked());
    checkLoadCase(*TransRadioX, *DistRadioX, *ConcRadioX, c.LoadCaseX);

    checkCurvature(*SCurveRadioY, *DCurveRadioY, c.SingleCurvatureY != 0);
    Omega1CheckY->setChecked(c.Omega1YAuto != 0);
    Omega1ScrollY->SetEnabled(!Omega1CheckY->isChecked());
    checkLoadCase(*TransRadioY, *DistRadioY, *ConcRadioY, c.LoadCaseY);

    MidCheckX->setEnabled(!TransRadioX->isChecked());
    // A maximum moment between the supports locks omega2 on Auto, also when
    // the record's own Auto byte, restored after the box, says otherwise.
    if (MidCheckX->isChecked()) Omega2CheckX->setChecked(true);
    Omega2CheckX->setEnabled(!MidCheckX->isChecked());
    Omega2ScrollX->SetEnabled(!MidCheckX->isChecked() && !Omega2CheckX->isChecked());

    // A factor entered in the record stays as entered: a handler above may
    // have computed it while its Auto box still showed the state before the
    // load.
    const auto keepEntered = [](const QCheckBox& autoBox, TLimitScroll& scroll, const frame::TScrollSlot& slot,
                                double& factor) {
        if (autoBox.isChecked()) return;
        frame::loadScroll(scroll, slot);
        factor = slot.Value;
    };
    keepEntered(*Omega1CheckX, *Omega1ScrollX, c.Omega1XSlot, State.DesignOmega1X);
    keepEntered(*Omega2CheckX, *Omega2ScrollX, c.Omega2XSlot, State.DesignOmega2X);
    keepEntered(*Omega1CheckY, *Omega1ScrollY, c.Omega1YSlot, State.DesignOmega1Y);
    CalcFactors();
}

// ---- the rules -------------------------------------------------------------

// The entries of the strips too: showing the tab may have capped them.
void TOptionForm::takeSwitches() {
    State.MfxMinEntry = Mfx2Scroll->Value();
    State.MfyMinEntry = Mfy2Scroll->Value();
    State.SingleCurvatureX = SCurveRadioX->isChecked();
    State.SingleCurvatureY = SCurveRadioY->isChecked();
    State.MomentBetweenSupports = MidCheckX->isChecked();
    State.LoadCaseX = loadCaseCode(*TransRadioX, *DistRadioX);
    State.LoadCaseY = loadCaseCode(*TransRadioY, *DistRadioY);
    State.Omega1XAuto = Omega1CheckX->isChecked();
    State.Omega2XAuto = Omega2CheckX->isChecked();
    State.Omega1YAuto = Omega1CheckY->isChecked();
}

void TOptionForm::CalcFactors() {
    takeSwitches();
    frame::deriveDesignValues(State, MainForm.Program);
    ShowFactors();
    State.GraphDirty = true;
}

// An automatic factor's control shows it cut to hundredths; the state keeps
// it whole. An entered factor's control keeps what the user typed.
void TOptionForm::ShowFactors() {
    if (Omega1CheckX->isChecked()) Omega1ScrollX->SetValue(truncateToHundredths(State.DesignOmega1X));
    if (Omega2CheckX->isChecked()) Omega2ScrollX->SetValue(truncateToHundredths(State.DesignOmega2X));
    if (Omega1CheckY->isChecked()) Omega1ScrollY->SetValue(truncateToHundredths(State.DesignOmega1Y));
}

void TOptionForm::CheckOK() { frame::quickCheck(MainForm); }

void TOptionForm::checkIfDirty() {
    if (State.GraphDirty) CheckOK();
}

// ---- handlers --------------------------------------------------------------

void TOptionForm::KxScrollChange() {
    frame::takeInputChange(State, MainForm.Program, *KxScroll);
    CheckOK();
}

void TOptionForm::KyScrollChange() {
    frame::takeInputChange(State, MainForm.Program, *KyScroll);
    CheckOK();
}

void TOptionForm::Omega1ChangeX() {
    frame::takeInputChange(State, MainForm.Program, *Omega1ScrollX);
    CheckOK();
}

void TOptionForm::Omega1ChangeY() {
    frame::takeInputChange(State, MainForm.Program, *Omega1ScrollY);
    CheckOK();
}

void TOptionForm::Omega2ChangeX() {
    frame::takeInputChange(State, MainForm.Program, *Omega2ScrollX);
    CheckOK();
}

void TOptionForm::factorsChanged() {
    CalcFactors();
    checkIfDirty();
}

void TOptionForm::Mfx2ScrollChange() {
    frame::takeInputChange(State, MainForm.Program, *Mfx2Scroll);
    factorsChanged();
}

void TOptionForm::Mfy2ScrollChange() {
    frame::takeInputChange(State, MainForm.Program, *Mfy2Scroll);
    factorsChanged();
}

void TOptionForm::SCurveClickX() { factorsChanged(); }
void TOptionForm::DCurveClickX() { factorsChanged(); }
void TOptionForm::SCurveClickY() { factorsChanged(); }
void TOptionForm::DCurveClickY() { factorsChanged(); }
void TOptionForm::TransClickY() { factorsChanged(); }
void TOptionForm::DistClickY() { factorsChanged(); }
void TOptionForm::ConcClickY() { factorsChanged(); }

void TOptionForm::DistClickX() {
    MidCheckX->setEnabled(!TransRadioX->isChecked());
    factorsChanged();
}

void TOptionForm::ConcClickX() { DistClickX(); }

// Without transverse loads the maximum moment lies at an end: the box for a
// maximum between the supports is cleared and locked, and omega2 is
// computed again.
void TOptionForm::TransClickX() {
    MidCheckX->setEnabled(false);
    if (MidCheckX->isChecked()) {
        MidCheckX->setChecked(false);
        Omega2CheckX->setEnabled(true);
        Omega2CheckX->setChecked(true);
    }
    factorsChanged();
}

// With the maximum moment between the lateral supports omega2 is always
// computed (from kappa -1): its Auto box is checked and locked.
void TOptionForm::MidClickX() {
    const bool between = MidCheckX->isChecked();
    if (between) Omega2CheckX->setChecked(true);
    CalcFactors();
    Omega2ScrollX->SetEnabled(!between && !Omega2CheckX->isChecked());
    Omega2CheckX->setEnabled(!between);
    enableMinMomentX();
    checkIfDirty();
}

// Cleared, a factor keeps its last value until the user enters one.
void TOptionForm::Omega1ClickX() {
    Omega1ScrollX->SetEnabled(!Omega1CheckX->isChecked());
    factorsChanged();
}

void TOptionForm::Omega1ClickY() {
    Omega1ScrollY->SetEnabled(!Omega1CheckY->isChecked());
    factorsChanged();
}

void TOptionForm::Omega2ClickX() {
    Omega2ScrollX->SetEnabled(!Omega2CheckX->isChecked());
    factorsChanged();
}

frame::TChildForm* createOptionForm(frame::FormHost& mainForm) { return new TOptionForm(mainForm); }

}  // namespace beam_column

#include "moc_Option.cpp"
