#include "frame/Graph.h"

#include "frame/DesignState.h"
#include "frame/ListLabel.h"
#include "frame/Messages.h"

#include <QLabel>

namespace frame {

TGraphForm::TGraphForm(TMainForm& mainForm) : TChildForm(mainForm, QStringLiteral("Graph"), QSize(613, 355)) {
    NoticeLabel = createListLabel(this, "NoticeLabel", 60);
    NoticeLabel->setText(QStringLiteral("No candidate curves: the section tables are not available in this version."));
    if (State.Config.GraphMode >= 1 && State.Config.GraphMode <= 3) GraphMode = State.Config.GraphMode;

    setHandler(UM_REDRAWGRAPH, [this] { Redraw(); });
    setHandler(UM_SELECTCURVE, [this] { SelectCurrent(); });
    setHandler(UM_SAVESTATE, [this] { SaveState(); });
    setHandler(UM_LOADSTATE, [this] { LoadState(); });
}

void TGraphForm::showEvent(QShowEvent* event) {
    // The mode comes back from the record each time the tab is shown.
    if (State.Config.GraphMode >= 1 && State.Config.GraphMode <= 3) GraphMode = State.Config.GraphMode;
    TChildForm::showEvent(event);
}

void TGraphForm::Redraw() {}

void TGraphForm::SelectCurrent() {}

void TGraphForm::SaveState() { State.Config.GraphMode = GraphMode; }

void TGraphForm::LoadState() {}

TChildForm* createGraphForm(TMainForm& mainForm) { return new TGraphForm(mainForm); }

}  // namespace frame
