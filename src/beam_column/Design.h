#pragma once
// The Input tab of the beam-column program. Until its value-entry controls
// are in place it lists the design inputs of the open case, read-only.
#include "frame/Global.h"

class QLabel;

namespace beam_column {

class TDesignForm : public frame::TChildForm {
    Q_OBJECT
public:
    explicit TDesignForm(frame::TMainForm& mainForm);

    QLabel* InputsLabel = nullptr;

    void SaveState();
    void LoadState();
    void ShowDefaultDiagram();

    // The listed inputs, one "name = value unit" line each.
    QString inputsText() const;
};

frame::TChildForm* createDesignForm(frame::TMainForm& mainForm);

}  // namespace beam_column
