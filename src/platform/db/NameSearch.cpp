/*
 * The typed text is normalised once by nameSearchKey and then used twice: as a quoted upper-case
 * prefix in the filter from nameStartFilter, and as the key Table::locate looks up in
 * goToNamedOrFirstRow.
 */
#include "platform/db/NameSearch.h"

#include "platform/db/FilterExpression.h"
#include "platform/db/Table.h"

namespace db {

QString nameSearchKey(const QString& typed) { return typed.trimmed().toUpper(); }

QString nameStartFilter(const QString& nameField, const QString& typed) {
    return QStringLiteral("(UPPER(") + quoteFilterText(nameField) + QStringLiteral(") = ") +
           quoteFilterPrefix(nameSearchKey(typed)) + QStringLiteral(")");
}

bool goToNamedOrFirstRow(Table& table, const QString& nameField, const QString& typed) {
    if (table.isEmpty()) return false;
    const QString key = nameSearchKey(typed);
    // When the key is blank or locate finds nothing, the first row becomes current instead.
    if (key.isEmpty() || !table.locate(nameField, key)) table.first();
    return true;
}

}  // namespace db
