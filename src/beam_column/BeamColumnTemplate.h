#pragma once
// The report template of a beam-column section: "B" + family + class +
// support, e.g. "BI_C2U.HTM". The templates are installed beside the program.
#include <QString>
#include <QStringList>

namespace beam_column {

// Family part: "I_" for W, M, HP, WWF and SLB, "S_" for S, "RE_" for HRE,
// "SQ_" for HSQ, "RO_" for HRO and PIPE, nothing for any other code. Class
// part: "C2" for a class 2 I-shape or S shape, "C3" for class 3 or more,
// else "C1". Support part: "S.HTM" when DesignLy is 0, else "U.HTM".
QString beamColumnTemplateName(const QString& shapeCode, int flexuralClass, double designLy);

// Every name the rule above can give, in a fixed order: what the build
// generates and installs.
QStringList beamColumnTemplateNames();

}  // namespace beam_column
