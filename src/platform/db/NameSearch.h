#pragma once
// The search of a table by a typed section name, shared by every form that
// offers one: the typed text is compared without regard to letter case, from
// the start of the name, and every typed character stays a character.
#include <QString>

namespace db {

class Table;

// A typed name as the search compares it: surrounding blanks dropped and
// letters in capitals, so "w310x39", "W310X39" and " W310x39 " are one key.
QString nameSearchKey(const QString& typed);

// The rows whose `nameField` begins with the typed name, letter case
// ignored: "(UPPER('Designation') = 'W310X39*')". Field and text are quoted
// literals, so a quote, parenthesis, "*" or AND typed is part of the name.
QString nameStartFilter(const QString& nameField, const QString& typed);

// Makes current, among the filtered rows, the row whose name equals the
// typed name (letter case ignored) or else the first row; false when no row
// passes the filter.
bool goToNamedOrFirstRow(Table& table, const QString& nameField, const QString& typed);

}  // namespace db
