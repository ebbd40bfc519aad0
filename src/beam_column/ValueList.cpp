/*
 * Builds a plain-text list under a heading naming what is listed, one line "name = number unit"
 * per value, in the order the values are given.
 */
#include "beam_column/ValueList.h"

#include "platform/text/NumberFormat.h"

namespace beam_column {

QString valueListText(const char* what, std::initializer_list<ListedValue> values) {
    QString text = QLatin1String(what) + QStringLiteral(" of the open case (entry is not available in this version):\n\n");
    for (const ListedValue& v : values)
        text += QStringLiteral("%1 = %2 %3\n").arg(QLatin1String(v.name), text::numberText(v.value), QLatin1String(v.unit));
    return text;
}

}  // namespace beam_column
