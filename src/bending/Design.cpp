/*
 * Builds the bending Input tab: four limit scrolls in three groups beside a panel holding the
 * member diagram. Each scroll is wired to a change handler that passes the control to the base
 * form's inputChanged. Each scroll and group is also wired to a mouse-move handler that chooses a
 * picture and a highlight. Family pictures are built from State.DiagramPrefix, which FormCreate
 * sets to "bw" together with the start picture.
 */
#include "bending/Design.h"

#include "bending/KurvatDiagram.h"
#include "controls/LScroll.h"
#include "frame/DesignInputs.h"
#include "frame/DesignState.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/FormHost.h"
#include "frame/Messages.h"
#include "frame/View.h"

#include <QGroupBox>
#include <QLabel>

namespace bending {

TDesignForm::TDesignForm(frame::FormHost& mainForm) : TInputForm(mainForm) {
    // applyHardLimits needs the scrolls to exist, so it follows createComponents. FormCreate runs
    // last, so LoadInputs fills scrolls that already carry their limits.
    createComponents();
    // The hard limits stand in the program's declared table, with the record's.
    frame::applyHardLimits(*this, MainForm.Program);
    FormCreate();
}

void TDesignForm::createComponents() {
    setFont(frame::formFont());
    // Mouse tracking lets moves arrive without a button held, which the diagram switching relies
    // on.
    setMouseTracking(true);

    using frame::LimitScrollRow;
    using frame::makeGroup;
    using frame::makeLabel;
    using frame::makeLimitScroll;
    MomentGroup = makeGroup(this, "MomentGroup", QStringLiteral("Factored Applied Moments"), {4, 4, 257, 169});
    Label1 = makeLabel(MomentGroup, "Label1", QStringLiteral("Maximum moment about x-axis:"), QRect{8, 24, 146, 13});
    Mfx1Scroll = makeLimitScroll(
        MomentGroup, LimitScrollRow("Mfx1Scroll", {18, 42}, QStringLiteral("Mfx,max"), QStringLiteral("kN m")));
    Label2 = makeLabel(MomentGroup, "Label2", QStringLiteral("Maximum moment about y-axis:"), QRect{8, 96, 146, 13});
    MfyScroll = makeLimitScroll(MomentGroup,
                                LimitScrollRow("MfyScroll", {18, 114}, QStringLiteral("Mfy"), QStringLiteral("kN m")));

    LengthGroup = makeGroup(this, "LengthGroup", QStringLiteral("Laterally Unsupported Length"), {4, 182, 257, 76});
    LyScroll =
        makeLimitScroll(LengthGroup, LimitScrollRow("LyScroll", {18, 22}, QStringLiteral("L"), QStringLiteral("mm")));

    MatGroup = makeGroup(this, "MatGroup", QStringLiteral("Specified Material Properties"), {4, 267, 257, 76});
    FyScroll =
        makeLimitScroll(MatGroup, LimitScrollRow("FyScroll", {18, 22}, QStringLiteral("Fy"), QStringLiteral("MPa")));

    // The panel sits to the right of the groups and spans their full height; the image view is
    // placed inside it.
    Panel1 = frame::makePanel(this, "Panel1", {267, 9, 340, 334}, QFrame::Panel | QFrame::Sunken);

    Mfx1Scroll->SetOnScrollChange([this](QObject*) { Mfx1ScrollChange(); });
    MfyScroll->SetOnScrollChange([this](QObject*) { MfyScrollChange(); });
    LyScroll->SetOnScrollChange([this](QObject*) { LyScrollChange(); });
    FyScroll->SetOnScrollChange([this](QObject*) { FyScrollChange(); });

    routeMouseMoves(Mfx1Scroll, [this](int x, int y) { MfxMouseMove(x, y); });
    routeMouseMoves(MfyScroll, [this](int x, int y) { MfyMouseMove(x, y); });
    routeMouseMoves(LyScroll, [this](int x, int y) { LyMouseMove(x, y); });
    routeMouseMoves(FyScroll, [this](int x, int y) { FyMouseMove(x, y); });

    // Routing the groups' own moves as well means the pointer over a group's labels or margins
    // also switches the diagram. The moment group splits its moves in MfMouseMove.
    routeMouseMoves(MomentGroup, [this](int x, int y) { MfMouseMove(x, y); });
    routeMouseMoves(LengthGroup, [this](int x, int y) { LyMouseMove(x, y); });
    routeMouseMoves(MatGroup, [this](int x, int y) { FyMouseMove(x, y); });
}

void TDesignForm::FormCreate() {
    LoadInputs();
    ImageView = new frame::TImageView(Panel1, bendingDiagramLabels, kBendingPictureOrigin);
    ImageView->setObjectName(QStringLiteral("ImageView"));
    // Inset by 5 pixels on every side within the 340 by 334 panel.
    ImageView->SetBounds(5, 5, 330, 324);
    // A missing start picture stops all later picture loads without a message.
    ImageView->ShowStartDiagram(programPicture("bwdef.bmp"), kStandardLayout, NoHighlight);
    // Set to match the start picture, so later familyPicture calls build names of the same family.
    State.DiagramPrefix = QStringLiteral("bw");
    ImageView->show();
}

void TDesignForm::ShowDefaultDiagram() { ShowDiagram(familyPicture(kDefaultPictureSuffix), NoHighlight); }

// ---- change handlers --------------------------------------------------------

// The strip cannot go below 0, so the value is already the size of the moment.
// An automatic kappa follows the new maximum moment in the state at once, so
// the check, the curves and the report never pair the moment with a ratio
// made for another.
void TDesignForm::Mfx1ScrollChange() { inputChanged(*Mfx1Scroll); }

void TDesignForm::MfyScrollChange() { inputChanged(*MfyScroll); }
void TDesignForm::LyScrollChange() { inputChanged(*LyScroll); }
void TDesignForm::FyScrollChange() { inputChanged(*FyScroll); }

// ---- diagram ----------------------------------------------------------------

int TDesignForm::diagramMode() const { return bending::diagramMode(State.DiagramPrefix); }

// ---- mouse moves ------------------------------------------------------------

void TDesignForm::ShtMouseMove(int, int) { ShowDiagram(familyPicture(kDefaultPictureSuffix), NoHighlight); }

// The moment group is split between its two inputs.
void TDesignForm::MfMouseMove(int X, int Y) {
    // The split at 89 lies between the x-moment input (label at 24, scroll at 42) and the y-moment
    // label at 96. For example, Y = 100 shows the y-moment picture.
    if (Y < 89)
        MfxMouseMove(X, Y);
    else
        MfyMouseMove(X, Y);
}

void TDesignForm::MfxMouseMove(int, int) {
    // The moment overlay is drawn over the family's plain member picture, not over the support or
    // material picture.
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), programPicture(kMfxOverlay), MomentXHighlight);
}

void TDesignForm::MfyMouseMove(int, int) {
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), programPicture(kMfyOverlay), MomentYHighlight);
}

// The unsupported length shows the member with its lateral braces.
void TDesignForm::LyMouseMove(int, int) { ShowDiagram(familyPicture(kSupportPictureSuffix), LengthHighlight); }

// The yield strength shows the material sketch.
void TDesignForm::FyMouseMove(int, int) { ShowDiagram(familyPicture(kMaterialPictureSuffix), MaterialHighlight); }

frame::TChildForm* createDesignForm(frame::FormHost& mainForm) { return new TDesignForm(mainForm); }

}  // namespace bending

#include "moc_Design.cpp"
