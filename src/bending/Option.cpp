#include "bending/Option.h"

#include "controls/LScroll.h"
#include "frame/DesignInputs.h"
#include "frame/DesignState.h"
#include "frame/EndMoments.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/FormHost.h"
#include "frame/Messages.h"
#include "frame/QuickCheck.h"
#include "steel/MomentGradient.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include <initializer_list>

namespace bending {

TOptionForm::TOptionForm(frame::FormHost& mainForm) : TChildForm(mainForm, QStringLiteral("Options"), QSize(620, 388)) {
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
    using frame::makeLabel;
    using frame::makeLimitScroll;
    using frame::makeRadio;
    // Created in tab order: support boxes, Mfx,min, double then single
    // curvature, kappa, its Auto box.
    GroupBox2 = frame::makeGroup(this, "GroupBox2", QStringLiteral("Moments about X-Axis"), {8, 8, 365, 221});
    MidCheck = makeCheck(GroupBox2, "MidCheck", QStringLiteral("Maximum moment occurs between lateral supports"),
                         {16, 20, 341, 25}, [this] { MidClick(); });
    SptCheck = makeCheck(GroupBox2, "SptCheck",
                         QStringLiteral("Compression flange unsupported at one end of unsupported length"),
                         {16, 44, 341, 25}, [this] { SptClick(); });
    Label1 = makeLabel(GroupBox2, "Label1", QStringLiteral("Minimum end moment:"), QRect{16, 76, 105, 13});
    Mfx2Scroll = makeLimitScroll(
        GroupBox2, LimitScrollRow("Mfx2Scroll", {25, 93}, QStringLiteral("Mfx,min"), QStringLiteral("kN m"))
                       .onChange([this](QObject*) { Mfx2ScrollChange(); }));
    DCurveRadio = makeRadio(GroupBox2, "DCurveRadio", QStringLiteral("Double curvature"), {248, 116, 105, 18},
                            [this] { DCurveClick(); });
    SCurveRadio = makeRadio(GroupBox2, "SCurveRadio", QStringLiteral("Single curvature"), {248, 92, 105, 18},
                            [this] { SCurveClick(); });
    Label2 = makeLabel(GroupBox2, "Label2", QStringLiteral("Ratio of moments at opposite ends of unbraced length:"),
                       QRect{16, 148, 258, 13});
    KappaScroll = makeLimitScroll(
        GroupBox2, LimitScrollRow("KappaScroll", {25, 165}, QStringLiteral("Kappa")).onChange([this](QObject*) {
            KappaScrollChange();
        }));
    KappaCheck =
        makeCheck(GroupBox2, "KappaCheck", QStringLiteral("Automatic"), {248, 184, 105, 25}, [this] { KappaClick(); });
    auto* curvature = new QButtonGroup(this);
    curvature->addButton(SCurveRadio);
    curvature->addButton(DCurveRadio);
}

void TOptionForm::FormCreate() { LoadFactors(); }

void TOptionForm::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    // Only when the tab is shown, not when the window comes back on screen.
    if (!event->spontaneous()) FormShow();
}

void TOptionForm::FormShow() {
    if (State.DesignMfx == 0) {
        Mfx2Scroll->SetEnabled(false);
    } else {
        // The entry is capped here, where the user sees it.
        if (frame::limitMinMoment(*Mfx2Scroll, State.DesignMfx)) {
            takeSwitches();
            State.GraphDirty = true;
            CheckOK();
        }
        Mfx2Scroll->SetEnabled(!supported());
        Label1->setEnabled(!supported());
    }
    if (KappaCheck->isChecked()) updateKappa();
}

// ---- the record ------------------------------------------------------------

void TOptionForm::SaveState() {
    // Kappa is stored as shown: brought up to date first, as Mfx,max may
    // have changed on the Input tab since the tab was last shown.
    if (KappaCheck->isChecked()) showKappa();
    frame::TConfigRecord& c = State.Config;
    frame::saveInputControls(*this, MainForm.Program, c);
    c.MomentBetweenSupports = MidCheck->isChecked() ? 1 : 0;
    c.FlangeUnsupported = SptCheck->isChecked() ? 1 : 0;
    c.SingleCurvatureX = SCurveRadio->isChecked() ? 1 : 0;
    c.KappaAuto = KappaCheck->isChecked() ? 1 : 0;
}

void TOptionForm::LoadState() { LoadFactors(); }

// The controls take the record without running their handlers; kappa and
// the enabling then follow from the whole restored tab, by the same rules
// as every click, so a reopened case shows and checks what was saved.
void TOptionForm::LoadFactors() {
    const frame::TConfigRecord& c = State.Config;
    frame::loadInputControls(*this, MainForm.Program, c);
    {
        const QSignalBlocker mid(MidCheck), spt(SptCheck), single(SCurveRadio), twice(DCurveRadio), kappa(KappaCheck);
        MidCheck->setChecked(c.MomentBetweenSupports != 0);
        SptCheck->setChecked(c.FlangeUnsupported != 0);
        (c.SingleCurvatureX != 0 ? SCurveRadio : DCurveRadio)->setChecked(true);
        KappaCheck->setChecked(c.KappaAuto != 0);
    }
    applyEnabling();
    CalcKappa();
    showKappa();
    State.GraphDirty = true;
}

// ---- the rules -------------------------------------------------------------

bool TOptionForm::supported() const { return MidCheck->isChecked() || SptCheck->isChecked(); }

void TOptionForm::applyEnabling() {
    const bool free = !supported();
    Mfx2Scroll->SetEnabled(free);
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, SCurveRadio, DCurveRadio, KappaCheck, Label2})
        control->setEnabled(free);
    KappaScroll->SetEnabled(free && !KappaCheck->isChecked());
}

void TOptionForm::takeSwitches() {
    State.MfxMinEntry = Mfx2Scroll->Value();
    State.SingleCurvatureX = SCurveRadio->isChecked();
    State.MomentBetweenSupports = MidCheck->isChecked();
    State.FlangeUnsupported = SptCheck->isChecked();
    State.KappaAuto = KappaCheck->isChecked();
}

// The program's rule derives kappa from the tab's switches and the moments;
// a new kappa changes omega2 and with it the curves and their screening.
void TOptionForm::CalcKappa() {
    takeSwitches();
    frame::deriveDesignValues(State, MainForm.Program);
}

// The control shows kappa cut toward zero to hundredths; the state keeps it whole.
void TOptionForm::showKappa() { KappaScroll->SetValue(steel::truncateToHundredths(State.DesignKappa)); }

void TOptionForm::updateKappa() {
    CalcKappa();
    showKappa();
    State.GraphDirty = true;
    CheckOK();
}

void TOptionForm::CheckOK() { frame::quickCheck(MainForm); }

// ---- handlers --------------------------------------------------------------

void TOptionForm::MidClick() {
    applyEnabling();
    updateKappa();
}

void TOptionForm::SptClick() { MidClick(); }

// An entered kappa does not follow the end moments; the state still takes
// the entry and the curvature, as the tab shows them.
void TOptionForm::Mfx2ScrollChange() {
    if (KappaCheck->isChecked())
        updateKappa();
    else
        takeSwitches();
}

void TOptionForm::SCurveClick() { Mfx2ScrollChange(); }
void TOptionForm::DCurveClick() { Mfx2ScrollChange(); }

// Cleared, the last kappa stays until the user enters one; the strip opens
// only where no support condition fixes kappa at -1.
void TOptionForm::KappaClick() {
    KappaScroll->SetEnabled(!supported() && !KappaCheck->isChecked());
    if (KappaCheck->isChecked()) {
        updateKappa();
    } else {
        takeSwitches();
    }
}

void TOptionForm::KappaScrollChange() {
    frame::takeInputChange(State, MainForm.Program, *KappaScroll);
    CheckOK();
}

frame::TChildForm* createOptionForm(frame::FormHost& mainForm) { return new TOptionForm(mainForm); }

}  // namespace bending

#include "moc_Option.cpp"
