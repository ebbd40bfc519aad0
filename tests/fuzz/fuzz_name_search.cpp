// Typed names: whatever the user types, the name search's filter parses to
// exactly one "begins with" comparison of the name field in capitals with the
// whole typed key, so no typed character is filter syntax.
#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/NameSearch.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString key = db::nameSearchKey(typed);
    for (const QString& field : {QStringLiteral("Designation"), QStringLiteral("Name Imperial")}) {
        const db::FilterNode node = db::parseFilter(db::nameStartFilter(field, typed));
        if (node.kind != db::FilterNode::Kind::Compare || node.comparison.field != field ||
            node.comparison.op != db::CompareOp::Equal || !node.comparison.isText || !node.comparison.upperField ||
            !node.comparison.prefix || node.comparison.text != key)
            __builtin_trap();
    }
    return 0;
}
