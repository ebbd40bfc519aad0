#include "frame/Check.h"

#include "frame/DesignState.h"
#include "frame/ListLabel.h"
#include "frame/Messages.h"

#include <QLabel>

namespace frame {

TCheckForm::TCheckForm(TMainForm& mainForm) : TChildForm(mainForm, QStringLiteral("Check"), QSize(613, 355)) {
    SummaryLabel = createListLabel(this, "SummaryLabel", 320);

    setHandler(UM_UPDATEREPORT, [this] { UpdateReport(); });
    setHandler(UM_PRINTREPORT, [this] { PrintReport(); });
    setHandler(UM_EXPORTREPORT, [this] { UMExportReport(); });
    setHandler(UM_COPYREPORT, [this] { CopyReport(); });
    UpdateReport();
}

void TCheckForm::UpdateReport() {
    const QString section = State.ShapeName.isEmpty() ? QStringLiteral("none selected") : State.ShapeName;
    SummaryLabel->setText(QStringLiteral("%1\n%2\n%3\nAuthor: %4    Checked by: %5\n\nSection: %6\n\n"
                                         "The design report is not available in this version.")
                              .arg(State.ReportCompany, State.ReportProjectName, State.ReportProjectArea,
                                   State.ReportAuthor, State.ReportChecker, section));
    State.ReportHeaderChanged = false;
}

// Printing, export and copying need the report itself; there is nothing to
// put out yet.
void TCheckForm::PrintReport() {}
void TCheckForm::UMExportReport() {}
void TCheckForm::CopyReport() {}

TChildForm* createCheckForm(TMainForm& mainForm) { return new TCheckForm(mainForm); }

}  // namespace frame
