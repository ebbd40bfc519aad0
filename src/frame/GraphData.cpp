/*
 * Builds an ordinate caption whose moment unit follows the stored scale.
 */
#include "frame/GraphData.h"

namespace frame {

QString momentCaption(const QString& prefix, double momentScale) {
    return prefix + (momentScale == 1000 ? QStringLiteral("(N m)") : QStringLiteral("(kN m)"));
}

}  // namespace frame
