/*
 * Turns a shape table's title into the gap between the two members of its built-up sections, and
 * resolves the per-section marker to each section's own d - 2b.
 */
#include "steel/MemberGap.h"

namespace steel {

double memberGapOfTitle(const QString& title, double current) {
    if (title.contains(QStringLiteral("c=d"))) return kGapPerSection;
    if (!title.contains(QStringLiteral("Gap"))) return current;
    for (int gap : {8, 10, 12, 16, 20})
        if (title.contains(QString::number(gap) + QStringLiteral(" Gap"))) return gap;
    return 0;
}

double memberGapOfSection(const QString& title, const Section& section, double current) {
    return title.contains(QStringLiteral("c=d")) ? perSectionGap(section) : current;
}

}  // namespace steel
