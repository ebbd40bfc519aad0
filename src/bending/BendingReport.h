#pragma once
// The bending program's design report: the template chosen for a section and
// the formatter's substitutions, as data. The report engine reads the
// template, fills the header tags and then applies the steps in order.
#include "bending/MemberCheck.h"
#include "steel/ReportFill.h"
#include "steel/Section.h"

#include <QString>
#include <QStringList>

#include <array>

namespace bending {

// Family part of a template name: "W_", "S_", "RE_", "SQ_", "RO_", "C_",
// "CB_", "CT_", or empty for a code outside these families.
QString bendingTemplateFamily(const QString& shapeCode);

// "M" + family + "C1" (class below 3) or "C3" + "S.HTM" (DesignL = 0) or
// "U.HTM", e.g. "MW_C1U.HTM", "MC_C3S.HTM", "MC1S.HTM".
QString bendingTemplateName(const QString& shapeCode, int flexuralClass, double designL);

// The design values whose change rebuilds the report, in the order compared:
// DesignMfx, DesignMfy, DesignL, DesignFy, DesignKappa.
std::array<double, 5> bendingReportSkipValues(const BendingDesign& design);

struct ReportInput {
    QString ShapeName;
    QString ShapeCode;
    int FlexuralClass = 0;
    BendingDesign design;
    double MemberGap = 0;    // the design state's gap of a built-up channel pair, mm
    steel::Section section;  // SectionProperties of the selected section
};

// The placeholders and block choices of the report, after the header tags.
// The check is the member rule at the selected section's class; the element
// bands are the report's own and show no class 4 (a slender section shows
// its class 3 limit, and the "c4Param" block says it is outside the check).
// Throws fpmath::ArithmeticError on a floating-point fault, such as a zero
// resistance under the ratios.
steel::ReportFill bendingReport(const ReportInput& input);

}  // namespace bending
