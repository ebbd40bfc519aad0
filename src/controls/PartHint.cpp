/*
 * Splits a hint at its first bar; text without a bar becomes both the tooltip and the status tip.
 * "A | B | C" gives "A" and "B | C".
 */
#include "controls/PartHint.h"

#include <QWidget>

namespace controls {

void setPartHint(QWidget* part, const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    const QString shortHint = bar < 0 ? hint : hint.left(bar);
    const QString longHint = bar < 0 ? hint : hint.mid(bar + 1);
    part->setToolTip(shortHint.trimmed());
    part->setStatusTip(longHint.trimmed());
}

}  // namespace controls
