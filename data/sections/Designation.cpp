/*
 * Trims and upper-cases a label, then, unless keepCapitalX, lowers only its first X.
 */
#include "sections/Designation.h"

namespace sections {

QString searchableName(const QString& sourceLabel, bool keepCapitalX) {
    QString name = sourceLabel.trimmed().toUpper();
    if (!keepCapitalX) {
        const qsizetype at = name.indexOf(QLatin1Char('X'));
        if (at >= 0) name[at] = QLatin1Char('x');
    }
    return name;
}

}  // namespace sections
