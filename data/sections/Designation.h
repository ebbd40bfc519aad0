#pragma once
// Section names in the letter case that the programs' name search produces:
// the search upper-cases the typed text and, outside the families whose
// names use "X" as a letter (C, MC, PIPE), turns its first "X" into "x".
#include <QString>

namespace sections {

// "W310X97" gives "W310x97"; "Pipe50XXS" with keepCapitalX gives "PIPE50XXS".
// Used for both the metric and the imperial names.
QString searchableName(const QString& sourceLabel, bool keepCapitalX);

}  // namespace sections
