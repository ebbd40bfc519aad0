#include "beam_column/Option.h"

#include "frame/DesignState.h"
#include "frame/Messages.h"
#include "platform/text/NumberFormat.h"

#include <QLabel>

namespace beam_column {

TOptionForm::TOptionForm(frame::TMainForm& mainForm)
    : TChildForm(mainForm, QStringLiteral("Factors"), QSize(613, 355)) {
    FactorsLabel = new QLabel(this);
    FactorsLabel->setObjectName(QStringLiteral("FactorsLabel"));
    FactorsLabel->setGeometry(16, 16, 580, 320);
    FactorsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FactorsLabel->setTextFormat(Qt::PlainText);

    setHandler(frame::UM_SAVESTATE, [this] { SaveState(); });
    setHandler(frame::UM_LOADSTATE, [this] { LoadState(); });
    LoadState();
}

QString TOptionForm::factorsText() const {
    const auto line = [](const char* name, double value, const char* unit) {
        return QStringLiteral("%1 = %2 %3\n").arg(QLatin1String(name), text::numberText(value), QLatin1String(unit));
    };
    return QStringLiteral("Factors of the open case (entry is not available in this version):\n\n") +
           line("Mfx,min", State.DesignMfxMin, "kN m") + line("Mfy,min", State.DesignMfyMin, "kN m") +
           line("Kx", State.DesignKx, "") + line("Ky", State.DesignKy, "") +
           line("kappa x", State.DesignKappaX, "") + line("kappa y", State.DesignKappaY, "") +
           line("omega1 x", State.DesignOmega1X, "") + line("omega2 x", State.DesignOmega2X, "") +
           line("omega1 y", State.DesignOmega1Y, "");
}

// The record keeps the factors it was loaded with: nothing here changes them.
void TOptionForm::SaveState() {}

void TOptionForm::LoadState() { FactorsLabel->setText(factorsText()); }

frame::TChildForm* createOptionForm(frame::TMainForm& mainForm) { return new TOptionForm(mainForm); }

}  // namespace beam_column
