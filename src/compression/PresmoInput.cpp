#include "compression/PresmoInput.h"

#include "compression/CompressionDiagram.h"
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
#include <QMouseEvent>

namespace compression {

TDesignForm::TDesignForm(frame::TMainForm& mainForm) : TChildForm(mainForm, QStringLiteral("Input"), QSize(620, 388)) {
    createComponents();
    setHandler(frame::UM_SAVESTATE, [this] { SaveState(); });
    setHandler(frame::UM_LOADSTATE, [this] { LoadInputs(); });
    setHandler(frame::UM_SHOWDEFAULTDIAGRAM, [this] { ShowDefaultDiagram(); });
    FormCreate();
}

void TDesignForm::createComponents() {
    setFont(frame::formFont());
    setMouseTracking(true);

    using frame::LimitScrollRow;
    using frame::makeGroup;
    using frame::makeLimitScroll;
    GroupBox7 = makeGroup(this, "GroupBox7", QStringLiteral("Factored Compressive Force"), {4, 4, 257, 74});
    CfScroll = makeLimitScroll(
        GroupBox7, LimitScrollRow("CfScroll", {18, 20}, QStringLiteral("Cf"), QStringLiteral("kN")).limits(0, 50000));

    GroupBox8 = makeGroup(this, "GroupBox8", QStringLiteral("Factored Unbraced Length"), {4, 86, 257, 188});
    KLxScroll = makeLimitScroll(
        GroupBox8, LimitScrollRow("KLxScroll", {18, 24}, QStringLiteral("KLx"), QStringLiteral("mm")).limits(0, 50000));
    KLyScroll = makeLimitScroll(
        GroupBox8, LimitScrollRow("KLyScroll", {18, 79}, QStringLiteral("KLy"), QStringLiteral("mm")).limits(0, 50000));
    KLzScroll = makeLimitScroll(
        GroupBox8, LimitScrollRow("KLzScroll", {18, 134}, QStringLiteral("KLz"), QStringLiteral("mm")).limits(0, 50000));
    KLzScroll->SetEnabled(false);

    GroupBox9 = makeGroup(this, "GroupBox9", QStringLiteral("Specified Material Properties"), {4, 282, 257, 74});
    // The yield strength may not be 0.
    FyScroll = makeLimitScroll(
        GroupBox9,
        LimitScrollRow("FyScroll", {18, 20}, QStringLiteral("Fy"), QStringLiteral("MPa")).limits(0, 2000, false));

    Panel2 = frame::makePanel(this, "Panel2", {269, 10, 340, 346}, QFrame::Panel | QFrame::Sunken);

    setTabOrder(KLxScroll, KLyScroll);
    setTabOrder(KLyScroll, KLzScroll);

    CfScroll->SetOnScrollChange([this](QObject*) { inputChanged(*CfScroll); });
    FyScroll->SetOnScrollChange([this](QObject*) { inputChanged(*FyScroll); });
    KLxScroll->SetOnScrollChange([this](QObject*) { lengthChanged(*KLxScroll, State.DesignKLx); });
    KLyScroll->SetOnScrollChange([this](QObject*) { lengthChanged(*KLyScroll, State.DesignKLy); });
    KLzScroll->SetOnScrollChange([this](QObject*) { inputChanged(*KLzScroll); });

    auto bind = [](TLimitScroll* scroll, auto handler) {
        scroll->SetOnMouseMove([handler](QObject*, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
            handler(x, y);
        });
    };
    bind(CfScroll, [this](int x, int y) { CfMouseMove(x, y); });
    bind(KLxScroll, [this](int x, int y) { KLxMouseMove(x, y); });
    bind(KLyScroll, [this](int x, int y) { KLyMouseMove(x, y); });
    bind(KLzScroll, [this](int x, int y) { KLzMouseMove(x, y); });
    bind(FyScroll, [this](int x, int y) { FyMouseMove(x, y); });

    // Moves over a group box go to the group's handler and stop there, so the
    // form's own handler sees only its free surface.
    for (QGroupBox* group : {GroupBox7, GroupBox8, GroupBox9}) {
        group->setMouseTracking(true);
        group->installEventFilter(this);
    }
}

void TDesignForm::FormCreate() {
    LoadInputs();
    ImageView = new frame::TImageView(Panel2, compressionDiagramLabels, kDiagramPictureOrigin);
    ImageView->setObjectName(QStringLiteral("ImageView"));
    ImageView->SetBounds(5, 5, 330, 336);
    // A missing start picture stops all later picture loads without a message.
    ImageView->ShowStartDiagram(State.ExePath + QLatin1String(kStartPicture), 1, NoLabel);
    State.DiagramPrefix = QStringLiteral("cw");
    ImageView->show();
}

void TDesignForm::enableKLz() { KLzScroll->SetEnabled(State.ShapeType != QStringLiteral("DS")); }

void TDesignForm::LoadInputs() {
    frame::loadInputControls(*this, MainForm.Program, State.Config);
    enableKLz();
}

void TDesignForm::SaveState() { frame::saveInputControls(*this, MainForm.Program, State.Config); }

void TDesignForm::ShowDefaultDiagram() { ShowDiagram(familyPicture(kDefaultPictureSuffix), NoLabel); }

void TDesignForm::CheckOK() { frame::quickCheck(MainForm); }

void TDesignForm::inputChanged(const TLimitScroll& scroll) {
    frame::takeInputChange(State, MainForm.Program, scroll);
    CheckOK();
}

void TDesignForm::lengthChanged(const TLimitScroll& scroll, double previous) {
    if ((previous == 0) != (scroll.Value() == 0)) State.SectionsDirty = true;
    inputChanged(scroll);
}

// ---- diagram ----------------------------------------------------------------

QString TDesignForm::familyPicture(const char* suffix) const {
    return State.ExePath + State.DiagramPrefix + QLatin1String(suffix);
}

bool TDesignForm::pictureFailed() const { return ImageView->pictureFailed(); }

const QString& TDesignForm::currentPicture() const { return ImageView->currentPicture(); }

void TDesignForm::ShowDiagram(const QString& FileName, int Highlight) {
    ImageView->ShowDiagram(FileName, diagramMode(State.DiagramPrefix), Highlight);
    enableKLz();
}

void TDesignForm::ShowDiagramOverlay(const QString& BaseName, const QString& OverlayName, int Highlight) {
    ImageView->ShowDiagramOverlay(BaseName, OverlayName, diagramMode(State.DiagramPrefix), Highlight);
}

// ---- mouse moves ------------------------------------------------------------

void TDesignForm::ShtMouseMove(int, int) { ShowDiagram(familyPicture(kDefaultPictureSuffix), NoLabel); }

void TDesignForm::CfMouseMove(int, int) {
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), State.ExePath + QLatin1String(kCfOverlay), CfLabel);
}

void TDesignForm::KLxMouseMove(int, int) { ShowDiagram(familyPicture(kKLxPictureSuffix), KLxLabel); }

void TDesignForm::KLyMouseMove(int, int) { ShowDiagram(familyPicture(kKLyPictureSuffix), KLyLabel); }

void TDesignForm::KLzMouseMove(int, int) {
    if (prefixHasKLzPicture(State.DiagramPrefix)) ShowDiagram(familyPicture(kKLzPictureSuffix), KLzLabel);
}

// The group box is split at the gaps between its three inputs.
void TDesignForm::KLMouseMove(int X, int Y) {
    if (Y <= 71)
        KLxMouseMove(X, Y);
    else if (Y <= 126)
        KLyMouseMove(X, Y);
    else if (prefixHasKLzPicture(State.DiagramPrefix))
        KLzMouseMove(X, Y);
    else
        ShowDiagram(familyPicture(kDefaultPictureSuffix), NoLabel);
}

void TDesignForm::FyMouseMove(int, int) { ShowDiagram(familyPicture(kMaterialPictureSuffix), MaterialLabel); }

void TDesignForm::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    ShtMouseMove(pos.x(), pos.y());
    TChildForm::mouseMoveEvent(event);
}

bool TDesignForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return TChildForm::eventFilter(watched, event);
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == GroupBox7)
        CfMouseMove(pos.x(), pos.y());
    else if (watched == GroupBox8)
        KLMouseMove(pos.x(), pos.y());
    else if (watched == GroupBox9)
        FyMouseMove(pos.x(), pos.y());
    else
        return TChildForm::eventFilter(watched, event);
    return true;
}

frame::TChildForm* createDesignForm(frame::TMainForm& mainForm) { return new TDesignForm(mainForm); }

}  // namespace compression
