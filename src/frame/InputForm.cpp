/*
 * Connects an Input tab to the record and the member diagram. Loading and saving go through the
 * program's input table and State.Config. Each user change is passed to the state and then
 * quick-checked. Mouse moves reach handlers from value controls' own callbacks, or from group
 * boxes through this form's event filter.
 */
#include "frame/InputForm.h"

#include "controls/LScroll.h"
#include "frame/DesignInputs.h"
#include "frame/DesignState.h"
#include "frame/FormHost.h"
#include "frame/Messages.h"
#include "frame/QuickCheck.h"
#include "frame/View.h"

#include <QGroupBox>
#include <QMouseEvent>

namespace frame {

TInputForm::TInputForm(FormHost& mainForm) : TChildForm(mainForm, QStringLiteral("Input"), QSize(620, 388)) {
    // Registered in the constructor, so these messages reach the form as soon as it exists.
    setHandler(UM_SAVESTATE, [this] { SaveState(); });
    setHandler(UM_LOADSTATE, [this] { LoadState(); });
    setHandler(UM_SHOWDEFAULTDIAGRAM, [this] { ShowDefaultDiagram(); });
}

void TInputForm::LoadInputs() { loadInputControls(*this, MainForm.Program, State.Config); }

void TInputForm::SaveState() { saveInputControls(*this, MainForm.Program, State.Config); }

void TInputForm::LoadState() { LoadInputs(); }

void TInputForm::CheckOK() { quickCheck(MainForm); }

void TInputForm::ShapeTableOpened() { ShowDefaultDiagram(); }

// The state takes the change before the quick check runs, one check per change.
void TInputForm::inputChanged(const TLimitScroll& scroll) {
    takeInputChange(State, MainForm.Program, scroll);
    CheckOK();
}

QString TInputForm::familyPicture(const char* suffix) const {
    return State.ExePath + State.DiagramPrefix + QLatin1String(suffix);
}

QString TInputForm::programPicture(const char* name) const { return State.ExePath + QLatin1String(name); }

bool TInputForm::pictureFailed() const { return ImageView->pictureFailed(); }

const QString& TInputForm::currentPicture() const { return ImageView->currentPicture(); }

void TInputForm::ShowDiagram(const QString& FileName, int Highlight) {
    ImageView->ShowDiagram(FileName, diagramMode(), Highlight);
}

void TInputForm::ShowDiagramOverlay(const QString& BaseName, const QString& OverlayName, int Highlight) {
    ImageView->ShowDiagramOverlay(BaseName, OverlayName, diagramMode(), Highlight);
}

void TInputForm::routeMouseMoves(TLimitScroll* scroll, std::function<void(int, int)> handler) {
    // The sender, buttons and modifiers are dropped, so the handler gets only the position in the
    // control's coordinates.
    scroll->SetOnMouseMove([handler = std::move(handler)](QObject*, Qt::MouseButtons, Qt::KeyboardModifiers, int x,
                                                          int y) { handler(x, y); });
}

void TInputForm::routeMouseMoves(QGroupBox* group, std::function<void(int, int)> handler) {
    // Tracking lets moves arrive with no button held; the filter on this form sees them before the
    // group box does.
    group->setMouseTracking(true);
    group->installEventFilter(this);
    GroupMoves.emplace_back(group, std::move(handler));
}

void TInputForm::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    ShtMouseMove(pos.x(), pos.y());
    TChildForm::mouseMoveEvent(event);
}

// Only moves on a registered group box are taken. The first matching handler gets the position,
// and returning true keeps the move away from mouseMoveEvent. Every other event goes on to the
// base filter.
bool TInputForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (const auto& [group, handler] : GroupMoves) {
            if (group != watched) continue;
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            handler(pos.x(), pos.y());
            return true;
        }
    }
    return TChildForm::eventFilter(watched, event);
}

}  // namespace frame

#include "moc_InputForm.cpp"
