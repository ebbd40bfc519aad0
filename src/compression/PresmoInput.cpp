/*
 * Builds the Input tab of the compression program and links its controls to the member diagram.
 * createComponents lays out three group boxes with five limit scrolls, sends every scroll change
 * to inputChanged, and routes mouse moves over scrolls and group boxes to handlers that choose a
 * picture. The constructor then applies the program's hard limits and calls FormCreate, which
 * loads the inputs and creates the image view. State.DiagramPrefix selects the picture family, and
 * every ShowDiagram call decides again whether KLz can be edited.
 */
#include "compression/PresmoInput.h"

#include "compression/CompressionDiagram.h"
#include "controls/LScroll.h"
#include "frame/DesignInputs.h"
#include "frame/DesignState.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/FormHost.h"
#include "frame/Messages.h"
#include "frame/View.h"

#include <QGroupBox>

namespace compression {

TDesignForm::TDesignForm(frame::FormHost& mainForm) : TInputForm(mainForm) {
    // createComponents runs first so that the controls exist when the hard limits and the loaded
    // inputs are applied to them.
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
    using frame::makeLimitScroll;
    GroupBox7 = makeGroup(this, "GroupBox7", QStringLiteral("Factored Compressive Force"), {4, 4, 257, 74});
    CfScroll =
        makeLimitScroll(GroupBox7, LimitScrollRow("CfScroll", {18, 20}, QStringLiteral("Cf"), QStringLiteral("kN")));

    GroupBox8 = makeGroup(this, "GroupBox8", QStringLiteral("Factored Unbraced Length"), {4, 86, 257, 188});
    KLxScroll =
        makeLimitScroll(GroupBox8, LimitScrollRow("KLxScroll", {18, 24}, QStringLiteral("KLx"), QStringLiteral("mm")));
    KLyScroll =
        makeLimitScroll(GroupBox8, LimitScrollRow("KLyScroll", {18, 79}, QStringLiteral("KLy"), QStringLiteral("mm")));
    KLzScroll =
        makeLimitScroll(GroupBox8, LimitScrollRow("KLzScroll", {18, 134}, QStringLiteral("KLz"), QStringLiteral("mm")));
    // KLz is disabled at creation. enableKLz sets its real state as soon as LoadInputs has read
    // ShapeType.
    KLzScroll->SetEnabled(false);

    GroupBox9 = makeGroup(this, "GroupBox9", QStringLiteral("Specified Material Properties"), {4, 282, 257, 74});
    FyScroll =
        makeLimitScroll(GroupBox9, LimitScrollRow("FyScroll", {18, 20}, QStringLiteral("Fy"), QStringLiteral("MPa")));

    Panel2 = frame::makePanel(this, "Panel2", {269, 10, 340, 346}, QFrame::Panel | QFrame::Sunken);

    // Only the three length scrolls get an explicit tab order, running KLx, then KLy, then KLz.
    setTabOrder(KLxScroll, KLyScroll);
    setTabOrder(KLyScroll, KLzScroll);

    // Each handler passes its own scroll to the base class's inputChanged, which tells it which
    // input changed.
    CfScroll->SetOnScrollChange([this](QObject*) { inputChanged(*CfScroll); });
    FyScroll->SetOnScrollChange([this](QObject*) { inputChanged(*FyScroll); });
    KLxScroll->SetOnScrollChange([this](QObject*) { inputChanged(*KLxScroll); });
    KLyScroll->SetOnScrollChange([this](QObject*) { inputChanged(*KLyScroll); });
    KLzScroll->SetOnScrollChange([this](QObject*) { inputChanged(*KLzScroll); });

    routeMouseMoves(CfScroll, [this](int x, int y) { CfMouseMove(x, y); });
    routeMouseMoves(KLxScroll, [this](int x, int y) { KLxMouseMove(x, y); });
    routeMouseMoves(KLyScroll, [this](int x, int y) { KLyMouseMove(x, y); });
    routeMouseMoves(KLzScroll, [this](int x, int y) { KLzMouseMove(x, y); });
    routeMouseMoves(FyScroll, [this](int x, int y) { FyMouseMove(x, y); });

    // Mouse moves over the group boxes, outside their scrolls, land here. GroupBox8 holds three
    // inputs, so KLMouseMove splits it by height.
    routeMouseMoves(GroupBox7, [this](int x, int y) { CfMouseMove(x, y); });
    routeMouseMoves(GroupBox8, [this](int x, int y) { KLMouseMove(x, y); });
    routeMouseMoves(GroupBox9, [this](int x, int y) { FyMouseMove(x, y); });
}

void TDesignForm::FormCreate() {
    LoadInputs();
    ImageView = new frame::TImageView(Panel2, compressionDiagramLabels, kDiagramPictureOrigin);
    ImageView->setObjectName(QStringLiteral("ImageView"));
    ImageView->SetBounds(5, 5, 330, 336);
    // A missing start picture stops all later picture loads without a message.
    ImageView->ShowStartDiagram(programPicture(kStartPicture), 1, NoLabel);
    // The prefix is set to cw after the start picture is shown. cw is also what diagramPrefixOf
    // returns for a shape code it does not list.
    State.DiagramPrefix = QStringLiteral("cw");
    ImageView->show();
}

// Only ShapeType DS disables KLz; SX, SY and AS shapes leave it editable.
void TDesignForm::enableKLz() { KLzScroll->SetEnabled(State.ShapeType != QStringLiteral("DS")); }

void TDesignForm::LoadInputs() {
    TInputForm::LoadInputs();
    enableKLz();
}

void TDesignForm::ShowDefaultDiagram() { ShowDiagram(familyPicture(kDefaultPictureSuffix), NoLabel); }

// ---- diagram ----------------------------------------------------------------

int TDesignForm::diagramMode() const { return compression::diagramMode(State.DiagramPrefix); }

void TDesignForm::ShowDiagram(const QString& FileName, int Highlight) {
    // enableKLz runs after the base class's call, so every picture shown brings the KLz control in
    // line with the current ShapeType.
    TInputForm::ShowDiagram(FileName, Highlight);
    enableKLz();
}

// ---- mouse moves ------------------------------------------------------------

void TDesignForm::ShtMouseMove(int, int) { ShowDiagram(familyPicture(kDefaultPictureSuffix), NoLabel); }

void TDesignForm::CfMouseMove(int, int) {
    // The Cf picture is the family's default picture with the program-level ccf overlay drawn on
    // top, and CfLabel highlighted.
    ShowDiagramOverlay(familyPicture(kDefaultPictureSuffix), programPicture(kCfOverlay), CfLabel);
}

void TDesignForm::KLxMouseMove(int, int) { ShowDiagram(familyPicture(kKLxPictureSuffix), KLxLabel); }

void TDesignForm::KLyMouseMove(int, int) { ShowDiagram(familyPicture(kKLyPictureSuffix), KLyLabel); }

void TDesignForm::KLzMouseMove(int, int) {
    // If the prefix has no klz picture, the picture on show is left unchanged.
    if (prefixHasKLzPicture(State.DiagramPrefix)) ShowDiagram(familyPicture(kKLzPictureSuffix), KLzLabel);
}

// The group box is split at the gaps between its three inputs.
void TDesignForm::KLMouseMove(int X, int Y) {
    // The bands are in GroupBox8 coordinates. The KLx row starts at y 24 and the KLy row at 79, so
    // 71 and 126 fall in the gaps between rows. For example, y 100 shows KLy, and y 150 shows KLz
    // if the prefix has a klz picture, otherwise the default picture.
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

// Factory that presmoTabs registers for the Input tab.
frame::TChildForm* createDesignForm(frame::FormHost& mainForm) { return new TDesignForm(mainForm); }

}  // namespace compression

#include "moc_PresmoInput.cpp"
