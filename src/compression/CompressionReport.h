#pragma once
// The design report of the selected section: the template chosen by family
// and the substitutions that fill it with the section's data, the report's
// classification, the slenderness, the flexural resistance and, where the
// symmetry calls for it, the flexural-torsional resistance.
#include "compression/MemberCheck.h"
#include "steel/ReportFill.h"
#include "steel/Section.h"

#include <QString>

#include <string>

namespace compression {

// The template a family code has no template of its own gets: the common
// values, slenderness and resistances, without a classification.
inline constexpr const char* kGenericTemplateName = "CRPT_GEN.HTM";

// The template file of a family, e.g. "CRPT_W.HTM" for "W", "M", "HP",
// "WWF" and "SLB"; kGenericTemplateName for a code outside the families.
QString compressionTemplateName(const QString& shapeCode);

struct ReportInput {
    QString ShapeName;      // the selected section
    std::string ShapeCode;  // family code of the current table
    std::string ShapeType;  // "DS", "SX", "SY" or "AS"
    // As last read: rx' and ry' of a single angle, b1 and Y (from the far
    // face) of a "WRF" section already in place.
    steel::Section section;
    DesignInputs design;   // Cf, KLx, KLy, KLz, Fy, E, G, phi and the n set when the section was read
    double MemberGap = 0;  // mm
};

// The substitutions that fill a template after its header tags, in the order
// they are applied. Throws fpmath::ArithmeticError on a floating-point fault
// (a section with rx = 0, a single-angle cubic with complex roots, ...).
steel::ReportFill compressionReport(const ReportInput& input);

}  // namespace compression
