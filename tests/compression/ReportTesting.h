#pragma once
// A formatter's substitutions applied to a template text as the report
// engine applies them, so the report tests see what the filled report says.
#include "steel/ReportFill.h"

#include <QString>

#include <ostream>

namespace compression::testing {

inline QString applyFill(const QString& text, const steel::ReportFill& fill) {
    return steel::applyReportFill(text, fill);
}

}  // namespace compression::testing

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
