#pragma once
// The Graph tab. Until the candidate curves exist it draws none: it keeps the
// graph mode of the design record and answers its messages.
#include "frame/Global.h"

#include <cstdint>

class QLabel;

namespace frame {

class TGraphForm : public TChildForm {
    Q_OBJECT
public:
    explicit TGraphForm(TMainForm& mainForm);

    QLabel* NoticeLabel = nullptr;
    // 1 Cf, 2 Mfx, 3 Mfy: the mode the record stores.
    std::int32_t GraphMode = 1;

    void Redraw();
    void SelectCurrent();
    void SaveState();
    void LoadState();

protected:
    void showEvent(QShowEvent* event) override;
};

TChildForm* createGraphForm(TMainForm& mainForm);

}  // namespace frame
