#pragma once
// The shape browser's rules: which template a family's property report
// uses, what it fills in, the table title and member gap read from a table's
// title.
#include "steel/MemberGap.h"
#include "steel/ReportFill.h"
#include "steel/Section.h"

#include <QString>

namespace shape_browser {

// The family group of the report template ("W" for W, M, HP and SLB ...);
// empty for a code without its own template.
QString reportTemplateGroup(const QString& shapeCode);
// The template's file name: group + "_RPT.HTM".
QString reportTemplateFile(const QString& shapeCode);

// The title shown for a table: its raw title after the first " - " (the
// whole title when it has none), in upper case.
QString tableTitleText(const QString& rawTitle);

// What a table's title says about the gap between the members of a double
// section: nothing (the gap stays as it was), a fixed gap, or one computed
// per section (steel::perSectionGap).
struct GapRule {
    enum class Kind { Unchanged, Fixed, PerSection };
    Kind kind = Kind::Unchanged;
    double gap = 0;
};
GapRule memberGapRule(const QString& tableTitle);

// The values a property report shows.
struct ReportValues {
    QString shapeCode;
    steel::Section section;
    double memberGap = 0;
    double sx2 = 0;  // second elastic modulus of a WRF section
};
// The numbers of the report, in order; b1 and Sx2 for WRF sections only.
steel::ReportFill propertyReportFill(const ReportValues& values);

}  // namespace shape_browser
