#pragma once
// The Check tab. Until the report engine exists it shows a plain summary of
// the report header and the selected section instead of the design report.
#include "frame/Global.h"

class QLabel;

namespace frame {

class TCheckForm : public TChildForm {
    Q_OBJECT
public:
    explicit TCheckForm(TMainForm& mainForm);

    QLabel* SummaryLabel = nullptr;

    void UpdateReport();
    void PrintReport();
    void UMExportReport();
    void CopyReport();
};

TChildForm* createCheckForm(TMainForm& mainForm);

}  // namespace frame
