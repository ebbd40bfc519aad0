#pragma once
// The Factors tab of the beam-column program. Until its controls are in place
// it lists the factors of the open case, read-only.
#include "frame/Global.h"

class QLabel;

namespace beam_column {

class TOptionForm : public frame::TChildForm {
    Q_OBJECT
public:
    explicit TOptionForm(frame::TMainForm& mainForm);

    QLabel* FactorsLabel = nullptr;

    void SaveState();
    void LoadState();

    QString factorsText() const;
};

frame::TChildForm* createOptionForm(frame::TMainForm& mainForm);

}  // namespace beam_column
