#include "beam_column/Design.h"

#include "beam_column/ValueList.h"
#include "frame/DesignState.h"
#include "frame/ListLabel.h"
#include "frame/Messages.h"

#include <QLabel>

namespace beam_column {

TDesignForm::TDesignForm(frame::TMainForm& mainForm)
    : TChildForm(mainForm, QStringLiteral("Input"), QSize(613, 355)) {
    InputsLabel = frame::createListLabel(this, "InputsLabel", 320);

    setHandler(frame::UM_SAVESTATE, [this] { SaveState(); });
    setHandler(frame::UM_LOADSTATE, [this] { LoadState(); });
    setHandler(frame::UM_SHOWDEFAULTDIAGRAM, [this] { ShowDefaultDiagram(); });
    LoadState();
}

QString TDesignForm::inputsText() const {
    return valueListText("Design inputs", {{"Cf", State.DesignCf, "kN"},
                                           {"Mfx", State.DesignMfx, "kN m"},
                                           {"Mfy", State.DesignMfy, "kN m"},
                                           {"Lx", State.DesignLx, "mm"},
                                           {"Ly", State.DesignLy, "mm"},
                                           {"Fy", State.DesignFy, "MPa"}});
}

// The record keeps the inputs it was loaded with: nothing here changes them.
void TDesignForm::SaveState() {}

void TDesignForm::LoadState() { InputsLabel->setText(inputsText()); }

void TDesignForm::ShowDefaultDiagram() {}

frame::TChildForm* createDesignForm(frame::TMainForm& mainForm) { return new TDesignForm(mainForm); }

}  // namespace beam_column
