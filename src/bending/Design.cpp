#include "bending/Design.h"

#include "bending/KurvatDiagram.h"
#include "bending/Option.h"
#include "controls/LScroll.h"
#include "frame/DesignInputs.h"
#include "frame/DesignState.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/Main.h"
#include "frame/Messages.h"
#include "frame/QuickCheck.h"
#include "frame/View.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

namespace bending {

TDesignForm::TDesignForm(frame::TMainForm& mainForm) : TChildForm(mainForm, QStringLiteral("Input"), QSize(620, 388)) {
    createComponents();
    setHandler(frame::UM_SAVESTATE, [this] { SaveState(); });
    setHandler(frame::UM_LOADSTATE, [this] { LoadState(); });
    setHandler(frame::UM_SHOWDEFAULTDIAGRAM, [this] { ShowDefaultDiagram(); });
    FormCreate();
}

void TDesignForm::createComponents() {
    setFont(frame::formFont());
    setMouseTracking(true);

    using frame::LimitScrollRow;
    using frame::makeGroup;
    using frame::makeLabel;
    using frame::makeLimitScroll;
    MomentGroup = makeGroup(this, "MomentGroup", QStringLiteral("Factored Applied Moments"), {4, 4, 257, 169});
    Label1 = makeLabel(MomentGroup, "Label1", QStringLiteral("Maximum moment about x-axis:"), QRect{8, 24, 146, 13});
    Mfx1Scroll = makeLimitScroll(
        MomentGroup,
        LimitScrollRow("Mfx1Scroll", {18, 42}, QStringLiteral("Mfx,max"), QStringLiteral("kN m")).limits(0, 50000));
    Label2 = makeLabel(MomentGroup, "Label2", QStringLiteral("Maximum moment about y-axis:"), QRect{8, 96, 146, 13});
    MfyScroll = makeLimitScroll(
        MomentGroup, LimitScrollRow("MfyScroll", {18, 114}, QStringLiteral("Mfy"), QStringLiteral("kN m")).limits(0, 50000));

    LengthGroup = makeGroup(this, "LengthGroup", QStringLiteral("Laterally Unsupported Length"), {4, 182, 257, 76});
    LyScroll = makeLimitScroll(
        LengthGroup, LimitScrollRow("LyScroll", {18, 22}, QStringLiteral("L"), QStringLiteral("mm")).limits(0, 50000));

    MatGroup = makeGroup(this, "MatGroup", QStringLiteral("Specified Material Properties"), {4, 267, 257, 76});
    // The yield strength may not be 0.
    FyScroll = makeLimitScroll(
        MatGroup, LimitScrollRow("FyScroll", {18, 22}, QStringLiteral("Fy"), QStringLiteral("MPa")).limits(0, 2000, false));

    Panel1 = frame::makePanel(this, "Panel1", {267, 9, 340, 334}, QFrame::Panel | QFrame::Sunken);

    Mfx1Scroll->SetOnScrollChange([this](QObject*) { Mfx1ScrollChange(); });
    MfyScroll->SetOnScrollChange([this](QObject*) { MfyScrollChange(); });
    LyScroll->SetOnScrollChange([this](QObject*) { LyScrollChange(); });
    FyScroll->SetOnScrollChange([this](QObject*) { FyScrollChange(); });

    auto bind = [](TLimitScroll* scroll, auto handler) {
        scroll->SetOnMouseMove(
            [handler](QObject*, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { handler(x, y); });
    };
    bind(Mfx1Scroll, [this](int x, int y) { MfxMouseMove(x, y); });
    bind(MfyScroll, [this](int x, int y) { MfyMouseMove(x, y); });
    bind(LyScroll, [this](int x, int y) { LyMouseMove(x, y); });
    bind(FyScroll, [this](int x, int y) { FyMouseMove(x, y); });

    // Moves over a group box (or passed up to it from a control inside) go to
    // the group's handler and stop there, so the form's own handler sees only
    // its free surface.
    for (QGroupBox* group : {MomentGroup, LengthGroup, MatGroup}) {
        group->setMouseTracking(true);
        group->installEventFilter(this);
    }
}

void TDesignForm::FormCreate() {
    LoadInputs();
    ImageView = new frame::TImageView(Panel1, bendingDiagramLabels, kBendingPictureOrigin);
    ImageView->setObjectName(QStringLiteral("ImageView"));
    ImageView->SetBounds(5, 5, 330, 324);
    // A missing start picture stops all later picture loads without a message.
    ImageView->ShowStartDiagram(programPicture("bwdef.bmp"), kStandardLayout, NoHighlight);
    State.DiagramPrefix = QStringLiteral("bw");
    ImageView->show();
}

void TDesignForm::LoadInputs() { frame::loadInputControls(*this, MainForm.Program, State.Config); }

void TDesignForm::SaveState() { frame::saveInputControls(*this, MainForm.Program, State.Config); }

void TDesignForm::LoadState() { LoadInputs(); }

void TDesignForm::ShowDefaultDiagram() { ShowDiagram(familyPicture(kDefaultPictureSuffix), NoHighlight); }

void TDesignForm::CheckOK() { frame::quickCheck(MainForm); }

// ---- change handlers --------------------------------------------------------

// The strip cannot go below 0, so the value is already the size of the moment.
// With kappa computed automatically, kappa follows the new maximum moment at
// once (as the Options tab would on its next showing), so the check, the
// curves and the report never pair the moment with a ratio made for another.
void TDesignForm::Mfx1ScrollChange() {
    frame::takeInputChange(State, MainForm.Program, *Mfx1Scroll);
    const int options = frame::tabIndexOf(MainForm.Program, frame::TabRole::Factors);
    if (auto* form = options < 0 ? nullptr : qobject_cast<TOptionForm*>(MainForm.ChildForms[options]))
        form->FollowMaxMoment();
    CheckOK();
}

void TDesignForm::MfyScrollChange() { inputChanged(*MfyScroll); }
void TDesignForm::LyScrollChange() { inputChanged(*LyScroll); }
void TDesignForm::FyScrollChange() { inputChanged(*FyScroll); }

void TDesignForm::inputChanged(const TLimitScroll& scroll) {
    frame::takeInputChange(State, MainForm.Program, scroll);
    CheckOK();
}

// ---- diagram ----------------------------------------------------------------

QString TDesignForm::familyPicture(const char* suffix) const {
    return State.ExePath + State.DiagramPrefix + QLatin1String(suffix);
}

QString TDesignForm::programPicture(const char* name) const { return State.ExePath + QLatin1String(name); }

bool TDesignForm::pictureFailed() const { return ImageView->pictureFailed(); }

const QString& TDesignForm::currentPicture() const { return ImageView->currentPicture(); }

void TDesignForm::ShowDiagram(const QString& FileName, int Highlight) {
    ImageView->ShowDiagram(FileName, diagramMode(State.DiagramPrefix), Highlight);
}

void TDesignForm::ShowDiagramOverlay(const QString& BaseName, const QString& OverlayName, int Highlight) {
    ImageView->ShowDiagramOverlay(BaseName, OverlayName, diagramMode(State.DiagramPrefix), Highlight);
}

// ---- mouse moves ------------------------------------------------------------

void TDesignForm::ShtMouseMove(int, int) { ShowDiagram(familyPicture(kDefaultPictureSuffix), NoHighlight); }

// The moment group is split between its two inputs.
void TDesignForm::MfMouseMove(int X, int Y) {
    if (Y < 89)
        MfxMouseMove(X, Y);
    else
        MfyMouseMove(X, Y);
}

void TDesignForm::MfxMouseMove(int, int) {
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), programPicture(kMfxOverlay), MomentXHighlight);
}

void TDesignForm::MfyMouseMove(int, int) {
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), programPicture(kMfyOverlay), MomentYHighlight);
}

void TDesignForm::LyMouseMove(int, int) { ShowDiagram(familyPicture(kSupportPictureSuffix), LengthHighlight); }

void TDesignForm::FyMouseMove(int, int) { ShowDiagram(familyPicture(kMaterialPictureSuffix), MaterialHighlight); }

void TDesignForm::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    ShtMouseMove(pos.x(), pos.y());
    TChildForm::mouseMoveEvent(event);
}

bool TDesignForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return TChildForm::eventFilter(watched, event);
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == MomentGroup)
        MfMouseMove(pos.x(), pos.y());
    else if (watched == LengthGroup)
        LyMouseMove(pos.x(), pos.y());
    else if (watched == MatGroup)
        FyMouseMove(pos.x(), pos.y());
    else
        return TChildForm::eventFilter(watched, event);
    return true;
}

frame::TChildForm* createDesignForm(frame::TMainForm& mainForm) { return new TDesignForm(mainForm); }

}  // namespace bending
