// Filter expressions from arbitrary bytes: parsed, then applied to a small
// table, must either work or raise the database error.
#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/Table.h"

#include <QTemporaryDir>

#include <cstdint>

namespace {

// Builds a three-row SQLite table W once through StorageWriter, then opens it with filtering on.
// Later calls reuse the same open table. The rows hold a quote in a name, a null Area and an empty
// designation, so filters meet these edge values.
db::Table& fixtureTable() {
    static QTemporaryDir dir;
    static db::Table table;
    if (!table.isOpen()) {
        const QString file = dir.filePath("shapes.sqlite");
        db::StorageWriter writer(file);
        writer.createTable("W", {{"Designation", db::ColumnType::Text},
                                 {"Area", db::ColumnType::Real},
                                 {"b/t", db::ColumnType::Real},
                                 {"Filter", db::ColumnType::Integer}});
        writer.insertRow("W", {"W310x39", 4940.0, 8.5, 1});
        writer.insertRow("W", {"O'Brien", QVariant(), 5.0, 0});
        writer.insertRow("W", {"", -1.0, 0.0, 1});
        writer.commit();
        table.setDatabaseName(file);
        table.setTableName("W");
        table.open();
        table.setFiltered(true);
    }
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString expression = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        // Text the parser refuses ends the run here, so only expressions that parse are set on the
        // table.
        db::parseFilter(expression);
    } catch (const db::DatabaseError&) {
        return 0;
    }
    db::Table& table = fixtureTable();
    try {
        table.setFilter(expression);
        // Reads Area as text on each row the filter lets through, including the null one. A
        // database error raised here is allowed.
        for (int i = 0; i < table.recordCount(); ++i, table.next()) (void)table.fieldByName("Area").asString();
    } catch (const db::DatabaseError&) {
    }
    // A typed text, quoted, always parses to one comparison holding exactly that text.
    const db::FilterNode quoted = db::parseFilter("('Designation' = " + db::quoteFilterPrefix(expression) + ")");
    // quoteFilterPrefix has to escape every character, so that the parsed comparison's text equals
    // the raw input exactly.
    if (quoted.kind != db::FilterNode::Kind::Compare || quoted.comparison.text != expression) __builtin_trap();
    return 0;
}
