#include "beam_column/Design.h"

#include "frame/DesignState.h"
#include "frame/Messages.h"
#include "platform/text/NumberFormat.h"

#include <QLabel>

namespace beam_column {

TDesignForm::TDesignForm(frame::TMainForm& mainForm)
    : TChildForm(mainForm, QStringLiteral("Input"), QSize(613, 355)) {
    InputsLabel = new QLabel(this);
    InputsLabel->setObjectName(QStringLiteral("InputsLabel"));
    InputsLabel->setGeometry(16, 16, 580, 320);
    InputsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InputsLabel->setTextFormat(Qt::PlainText);

    setHandler(frame::UM_SAVESTATE, [this] { SaveState(); });
    setHandler(frame::UM_LOADSTATE, [this] { LoadState(); });
    setHandler(frame::UM_SHOWDEFAULTDIAGRAM, [this] { ShowDefaultDiagram(); });
    LoadState();
}

QString TDesignForm::inputsText() const {
    const auto line = [](const char* name, double value, const char* unit) {
        return QStringLiteral("%1 = %2 %3\n").arg(QLatin1String(name), text::numberText(value), QLatin1String(unit));
    };
    return QStringLiteral("Design inputs of the open case (entry is not available in this version):\n\n") +
           line("Cf", State.DesignCf, "kN") + line("Mfx", State.DesignMfx, "kN m") +
           line("Mfy", State.DesignMfy, "kN m") + line("Lx", State.DesignLx, "mm") +
           line("Ly", State.DesignLy, "mm") + line("Fy", State.DesignFy, "MPa");
}

// The record keeps the inputs it was loaded with: nothing here changes them.
void TDesignForm::SaveState() {}

void TDesignForm::LoadState() { InputsLabel->setText(inputsText()); }

void TDesignForm::ShowDefaultDiagram() {}

frame::TChildForm* createDesignForm(frame::TMainForm& mainForm) { return new TDesignForm(mainForm); }

}  // namespace beam_column
