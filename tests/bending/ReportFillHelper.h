#pragma once
// A formatter's substitutions applied to a small text as the report engine
// applies them.
#include "steel/ReportFill.h"

#include <QString>

namespace bending_test {

inline QString applyFill(const steel::ReportFill& fill, const QString& text) {
    return steel::applyReportFill(text, fill);
}

}  // namespace bending_test
