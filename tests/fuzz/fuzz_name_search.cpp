// Typed designations: whatever the user types, the browser's name filters
// parse to exactly one comparison of "Designation" holding the normalised
// text, so no typed character is filter syntax.
#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"
#include "shape_browser/BrowserRules.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = shape_browser::normalisedSearchText(typed);
    // A trailing "*" stays the filter language's "begins with" wildcard.
    const bool star = text.endsWith(QLatin1Char('*'));
    const db::FilterNode exact = db::parseFilter(shape_browser::exactNameFilter(text));
    if (exact.kind != db::FilterNode::Kind::Compare || exact.comparison.field != QStringLiteral("Designation") ||
        exact.comparison.op != db::CompareOp::Equal || exact.comparison.text != (star ? text.chopped(1) : text))
        __builtin_trap();
    const db::FilterNode from = db::parseFilter(shape_browser::fromNameFilter(text));
    if (from.kind != db::FilterNode::Kind::Compare || from.comparison.op != db::CompareOp::GreaterEqual ||
        from.comparison.text != text || !from.comparison.prefix)
        __builtin_trap();
    return 0;
}
