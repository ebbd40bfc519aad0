/*
 * Input tab form of the beam-column program. createComponents builds three group boxes of
 * TLimitScroll inputs and binds their change and mouse-move callbacks. The constructor then
 * applies the program's hard limits, and FormCreate loads the inputs and starts the member
 * diagram, in that order, since both need the controls to exist. Every change handler hands its
 * control to inputChanged. Each mouse-move handler picks a family picture, or the default picture
 * with a load overlay, together with the diagram group to mark. Group boxes split the pointer
 * position by Y to reach the handler of the input beneath it.
 */
#include "beam_column/Design.h"

#include "beam_column/BeamColumnDiagram.h"
#include "controls/LScroll.h"
#include "frame/DesignInputs.h"
#include "frame/DesignState.h"
#include "frame/DiagramLabels.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/FormHost.h"
#include "frame/Messages.h"
#include "frame/View.h"

#include <QGroupBox>
#include <QLabel>

namespace beam_column {

// Controls are built first, so the hard limits have scrolls to act on and LoadInputs has fields to
// fill.
TDesignForm::TDesignForm(frame::FormHost& mainForm) : TInputForm(mainForm) {
    createComponents();
    // The hard limits stand in the program's declared table, with the record's.
    frame::applyHardLimits(*this, MainForm.Program);
    FormCreate();
}

void TDesignForm::createComponents() {
    setFont(frame::formFont());
    setMouseTracking(true);

    using frame::LimitScrollRow;
    using frame::makeGroup;
    using frame::makeLabel;
    using frame::makeLimitScroll;
    // Every input may be 0 and has a hard upper limit.
    MomentGroup = makeGroup(this, "MomentGroup", QStringLiteral("Factored Applied Loads"), {4, 4, 257, 221});
    Label3 = makeLabel(MomentGroup, "Label3", QStringLiteral("Compressive force:"), QRect{8, 19, 90, 13});
    CfScroll =
        makeLimitScroll(MomentGroup, LimitScrollRow("CfScroll", {18, 36}, QStringLiteral("Cf"), QStringLiteral("kN")));
    Label1 = makeLabel(MomentGroup, "Label1", QStringLiteral("Maximum moment about x-axis:"), QRect{8, 85, 146, 13});
    Mfx1Scroll = makeLimitScroll(
        MomentGroup, LimitScrollRow("Mfx1Scroll", {18, 102}, QStringLiteral("Mfx,max"), QStringLiteral("kN m")));
    Label2 = makeLabel(MomentGroup, "Label2", QStringLiteral("Maximum moment about y-axis:"), QRect{8, 151, 146, 13});
    Mfy1Scroll = makeLimitScroll(
        MomentGroup, LimitScrollRow("Mfy1Scroll", {18, 168}, QStringLiteral("Mfy,max"), QStringLiteral("kN m")));

    LengthGroup = makeGroup(this, "LengthGroup", QStringLiteral("Unsupported Lengths"), {4, 231, 257, 124});
    LxScroll =
        makeLimitScroll(LengthGroup, LimitScrollRow("LxScroll", {18, 20}, QStringLiteral("Lx"), QStringLiteral("mm")));
    LyScroll =
        makeLimitScroll(LengthGroup, LimitScrollRow("LyScroll", {18, 70}, QStringLiteral("Ly"), QStringLiteral("mm")));

    MatGroup = makeGroup(this, "MatGroup", QStringLiteral("Specified Material Properties"), {268, 281, 340, 74});
    FyScroll =
        makeLimitScroll(MatGroup, LimitScrollRow("FyScroll", {18, 20}, QStringLiteral("Fy"), QStringLiteral("MPa")));

    Panel1 = frame::makePanel(this, "Panel1", {268, 9, 340, 267}, QFrame::Panel | QFrame::Sunken);

    // Only the three load inputs get an explicit tab order; the rest keep Qt's default chain.
    setTabOrder(CfScroll, Mfx1Scroll);
    setTabOrder(Mfx1Scroll, Mfy1Scroll);

    // Each scroll reports its changes through its own handler, which forwards the control itself
    // to inputChanged.
    CfScroll->SetOnScrollChange([this](QObject* sender) { CfScrollChange(sender); });
    Mfx1Scroll->SetOnScrollChange([this](QObject* sender) { MfxScrollChange(sender); });
    Mfy1Scroll->SetOnScrollChange([this](QObject* sender) { MfyScrollChange(sender); });
    LxScroll->SetOnScrollChange([this](QObject* sender) { LxScrollChange(sender); });
    LyScroll->SetOnScrollChange([this](QObject* sender) { LyScrollChange(sender); });
    FyScroll->SetOnScrollChange([this](QObject* sender) { FyScrollChange(sender); });

    // Moves over a scroll come in that scroll's coordinates and go straight to its picture.
    routeMouseMoves(CfScroll, [this](int x, int y) { CfMouseMove(x, y); });
    routeMouseMoves(Mfx1Scroll, [this](int x, int y) { MfxMouseMove(x, y); });
    routeMouseMoves(Mfy1Scroll, [this](int x, int y) { MfyMouseMove(x, y); });
    routeMouseMoves(LxScroll, [this](int x, int y) { LxMouseMove(x, y); });
    routeMouseMoves(LyScroll, [this](int x, int y) { LyMouseMove(x, y); });
    routeMouseMoves(FyScroll, [this](int x, int y) { FyMouseMove(x, y); });

    // Moves over the bare group boxes come in box coordinates and are split by Y, except MatGroup,
    // which holds a single input.
    routeMouseMoves(MomentGroup, [this](int x, int y) { ForceMouseMove(x, y); });
    routeMouseMoves(LengthGroup, [this](int x, int y) { LMouseMove(x, y); });
    routeMouseMoves(MatGroup, [this](int x, int y) { FyMouseMove(x, y); });
}

void TDesignForm::FormCreate() {
    // Runs before the image view exists, so loading values draws no diagram.
    LoadInputs();
    ImageView = new frame::TImageView(Panel1, beamColumnDiagramLabels);
    ImageView->setObjectName(QStringLiteral("ImageView"));
    ImageView->SetBounds(5, 5, 330, 257);
    // A missing start picture stops all later picture loads without a message.
    ImageView->ShowStartDiagram(programPicture("bcwdef.bmp"), frame::kStandardDiagram, frame::NoGroup);
    // Set after the start picture is shown; familyPicture builds later names from this prefix plus
    // a suffix.
    State.DiagramPrefix = QStringLiteral("bcw");
    ImageView->show();
}

void TDesignForm::ShowDefaultDiagram() { ShowDiagram(familyPicture(kDefaultPictureSuffix), frame::NoGroup); }

// ---- change handlers --------------------------------------------------------

void TDesignForm::CfScrollChange(QObject*) { inputChanged(*CfScroll); }
// Kappa and the automatic omegas follow the moments in the state at once.
void TDesignForm::MfxScrollChange(QObject*) { inputChanged(*Mfx1Scroll); }
void TDesignForm::MfyScrollChange(QObject*) { inputChanged(*Mfy1Scroll); }
void TDesignForm::LxScrollChange(QObject*) { inputChanged(*LxScroll); }
void TDesignForm::LyScrollChange(QObject*) { inputChanged(*LyScroll); }
void TDesignForm::FyScrollChange(QObject*) { inputChanged(*FyScroll); }

// ---- diagram ----------------------------------------------------------------

int TDesignForm::diagramMode() const {
    const QString& prefix = State.DiagramPrefix;
    // Round and square hollow prefixes use the hollow diagram mode; "bcw" and "bcre" use the
    // standard mode.
    return prefix == QLatin1String("bcro") || prefix == QLatin1String("bcsq") ? frame::kHollowDiagram
                                                                              : frame::kStandardDiagram;
}

// ---- mouse moves ------------------------------------------------------------

void TDesignForm::ShtMouseMove(int, int) { ShowDiagram(familyPicture(kDefaultPictureSuffix), frame::NoGroup); }

void TDesignForm::CfMouseMove(int, int) {
    // The shared load overlay is drawn over the current family's default picture, and the axial
    // force group is marked.
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), programPicture(kCfOverlay), frame::AxialForceGroup);
}

void TDesignForm::MfxMouseMove(int, int) {
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), programPicture(kMfxOverlay), frame::MomentXGroup);
}

void TDesignForm::MfyMouseMove(int, int) {
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), programPicture(kMfyOverlay), frame::MomentYGroup);
}

// The group box is split at the gaps between its three inputs.
void TDesignForm::ForceMouseMove(int X, int Y) {
    // The Mfx label starts at Y 85 and the Mfy label at 151, so Y = 100 goes to Mfx and Y = 160 to
    // Mfy.
    if (Y <= 83)
        CfMouseMove(X, Y);
    else if (Y <= 151)
        MfxMouseMove(X, Y);
    else
        MfyMouseMove(X, Y);
}

// Lx and Ly show whole per-family pictures, not overlays.
void TDesignForm::LxMouseMove(int, int) { ShowDiagram(familyPicture(kLengthXPictureSuffix), frame::LengthXGroup); }

void TDesignForm::LyMouseMove(int, int) { ShowDiagram(familyPicture(kLengthYPictureSuffix), frame::LengthYGroup); }

void TDesignForm::LMouseMove(int X, int Y) {
    // The Ly scroll starts at Y 70, so a move at Y 66 or above it still shows Lx.
    if (Y <= 66)
        LxMouseMove(X, Y);
    else
        LyMouseMove(X, Y);
}

// The material picture marks no label.
void TDesignForm::FyMouseMove(int, int) { ShowDiagram(familyPicture(kMaterialPictureSuffix), 6); }

frame::TChildForm* createDesignForm(frame::FormHost& mainForm) { return new TDesignForm(mainForm); }

}  // namespace beam_column

#include "moc_Design.cpp"
