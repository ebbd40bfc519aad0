#pragma once
// A formatter's substitutions applied to a template text as the report
// engine applies them, so the report tests see what the filled report says.
#include "common/QStringPrint.h"
#include "steel/ReportFill.h"

#include <QString>

namespace compression::testing {

inline QString applyFill(const QString& text, const steel::ReportFill& fill) {
    return steel::applyReportFill(text, fill);
}

}  // namespace compression::testing
