#include "beam_column/Option.h"

#include "beam_column/ValueList.h"
#include "frame/DesignState.h"
#include "frame/ListLabel.h"
#include "frame/Messages.h"

#include <QLabel>

namespace beam_column {

TOptionForm::TOptionForm(frame::TMainForm& mainForm)
    : TChildForm(mainForm, QStringLiteral("Factors"), QSize(613, 355)) {
    FactorsLabel = frame::createListLabel(this, "FactorsLabel", 320);

    setHandler(frame::UM_SAVESTATE, [this] { SaveState(); });
    setHandler(frame::UM_LOADSTATE, [this] { LoadState(); });
    LoadState();
}

QString TOptionForm::factorsText() const {
    return valueListText("Factors", {{"Mfx,min", State.DesignMfxMin, "kN m"},
                                     {"Mfy,min", State.DesignMfyMin, "kN m"},
                                     {"Kx", State.DesignKx, ""},
                                     {"Ky", State.DesignKy, ""},
                                     {"kappa x", State.DesignKappaX, ""},
                                     {"kappa y", State.DesignKappaY, ""},
                                     {"omega1 x", State.DesignOmega1X, ""},
                                     {"omega2 x", State.DesignOmega2X, ""},
                                     {"omega1 y", State.DesignOmega1Y, ""}});
}

// The record keeps the factors it was loaded with: nothing here changes them.
void TOptionForm::SaveState() {}

void TOptionForm::LoadState() { FactorsLabel->setText(factorsText()); }

frame::TChildForm* createOptionForm(frame::TMainForm& mainForm) { return new TOptionForm(mainForm); }

}  // namespace beam_column
