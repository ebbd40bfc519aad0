#pragma once
// The Sections tab. Until the section database is in place it holds no shape
// tables: it answers its messages the way the real form's protocol does
// (a filter run always ends with a redraw of the graph) and says that the
// section tables are not available yet.
#include "frame/Global.h"

class QLabel;

namespace frame {

class TSelectForm : public TChildForm {
    Q_OBJECT
public:
    explicit TSelectForm(TMainForm& mainForm);

    QLabel* NoticeLabel = nullptr;

    void UMApplyFilter();
    void UMUpdateProperties();
    void UMResetShapeTable();
    void SaveState();
    void LoadState();
    void UMCheckSection();
    void UMChangeShapeTable();
};

TChildForm* createSelectForm(TMainForm& mainForm);

}  // namespace frame
