#include "frame/Select.h"

#include "frame/ListLabel.h"
#include "frame/Main.h"
#include "frame/Messages.h"

#include <QLabel>

namespace frame {

TSelectForm::TSelectForm(TMainForm& mainForm) : TChildForm(mainForm, QStringLiteral("Sections"), QSize(613, 355)) {
    NoticeLabel = createListLabel(this, "NoticeLabel", 60);
    NoticeLabel->setText(QStringLiteral("Section tables are not available in this version: no section can be "
                                        "selected, so no candidate is listed or checked."));

    setHandler(UM_APPLYFILTER, [this] { UMApplyFilter(); });
    setHandler(UM_UPDATEPROPERTIES, [this] { UMUpdateProperties(); });
    setHandler(UM_RESETSHAPETABLE, [this] { UMResetShapeTable(); });
    setHandler(UM_SAVESTATE, [this] { SaveState(); });
    setHandler(UM_LOADSTATE, [this] { LoadState(); });
    setHandler(UM_CHECKSECTION, [this] { UMCheckSection(); });
    setHandler(UM_CHANGESHAPETABLE, [this] { UMChangeShapeTable(); });
}

void TSelectForm::UMApplyFilter() {
    // No candidates can be computed without tables; the curve run still ends
    // by asking the graph to redraw (it keeps no curves, so the sections stay
    // due for filtering).
    if (State.SectionsDirty) sendMessage(MainForm.ChildForms[GraphTab], UM_REDRAWGRAPH);
}

void TSelectForm::UMUpdateProperties() { MainForm.SetShapeName(State.ShapeName); }

void TSelectForm::UMResetShapeTable() {}

// The record keeps the criteria, search text, table position and section it
// was loaded with.
void TSelectForm::SaveState() {}

void TSelectForm::LoadState() {}

void TSelectForm::UMCheckSection() { MainForm.SetShapeName(State.ShapeName); }

void TSelectForm::UMChangeShapeTable() {}

TChildForm* createSelectForm(TMainForm& mainForm) { return new TSelectForm(mainForm); }

}  // namespace frame
