/*
 * Builds a new SQLite database in a sibling ".partial" file and moves it over the target path only
 * when commit() succeeds. The constructor opens the partial file and starts one transaction.
 * createTable() runs CREATE TABLE and prepares one INSERT per table, cached under the lower-case
 * table name. insertRow() rebinds and steps that cached statement. commit() drops the statements,
 * commits, closes the connection, removes the target's companion files and renames the partial
 * file over the target, while the destructor deletes the partial file whenever commit() did not
 * finish.
 */
#include "platform/db/StorageWriter.h"

#include "platform/db/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <optional>

namespace db {

QString databaseFileName() { return QStringLiteral("shapes.sqlite"); }

namespace {

// Maps a column type to its SQLite declared type; the return after the switch covers a value
// outside the enum.
QString typeName(ColumnType type) {
    switch (type) {
    case ColumnType::Integer:
        return QStringLiteral("INTEGER");
    case ColumnType::Real:
        return QStringLiteral("REAL");
    case ColumnType::Text:
        return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

}  // namespace

// The rows go into a file beside the target, which replaces the target only
// on commit, so a reader never sees a half-written database.
struct StorageWriter::Impl {
    QString target;
    QString partial;
    std::optional<sqlite::Connection> connection;
    QHash<QString, std::shared_ptr<sqlite::Statement>> inserts;  // by lower-case table name
    // Column count per lower-case table name, which insertRow() compares with the number of values
    // given.
    QHash<QString, int> columnCounts;
    // Set only after the rename succeeds; it turns a second commit() into a no-op and stops the
    // destructor from deleting anything.
    bool committed = false;
};

StorageWriter::StorageWriter(const QString& databaseFile) : impl_(std::make_unique<Impl>()) {
    // Made absolute so the later remove and rename calls do not depend on the working directory at
    // commit time.
    impl_->target = QFileInfo(databaseFile).absoluteFilePath();
    impl_->partial = impl_->target + QStringLiteral(".partial");
    const QFileInfo info(impl_->target);
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        throw DatabaseError(QStringLiteral("Cannot create folder %1").arg(info.absolutePath()));
    // A partial file left by a writer that never committed is removed first, so the connection
    // below starts from no file.
    QFile::remove(impl_->partial);
    impl_->connection.emplace(impl_->partial, sqlite::OpenMode::CreateNew);
    // The BEGIN opened here stays open until commit() sends COMMIT, so every table and row lands
    // in one transaction.
    impl_->connection->exec(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN"));
}

StorageWriter::~StorageWriter() {
    if (impl_->committed) return;
    // Statements go before the connection they were prepared on, and the connection is closed
    // before its file is removed.
    impl_->inserts.clear();
    impl_->connection.reset();
    QFile::remove(impl_->partial);
}

void StorageWriter::createTable(const QString& table, const QList<ColumnDef>& columns) {
    if (impl_->committed) throw DatabaseError(QStringLiteral("Database %1 is already committed").arg(impl_->target));
    if (table.isEmpty() || columns.isEmpty())
        throw DatabaseError(QStringLiteral("Table '%1' needs a name and at least one column").arg(table));
    QStringList defs;
    QStringList marks;
    for (const ColumnDef& column : columns) {
        if (column.name.isEmpty())
            throw DatabaseError(QStringLiteral("Table '%1' has a column without a name").arg(table));
        defs << sqlite::quoteIdentifier(column.name) + QLatin1Char(' ') + typeName(column.type);
        // One placeholder per column, so three columns give VALUES (?, ?, ?).
        marks << QStringLiteral("?");
    }
    impl_->connection->exec(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(sqlite::quoteIdentifier(table), defs.join(", ")));
    // Lower-case key, so insertRow("Shapes") finds a table created as "SHAPES".
    const QString key = table.toLower();
    impl_->inserts.insert(
        key, std::make_shared<sqlite::Statement>(
                 *impl_->connection,
                 QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(sqlite::quoteIdentifier(table), marks.join(", "))));
    impl_->columnCounts.insert(key, static_cast<int>(columns.size()));
}

void StorageWriter::insertRow(const QString& table, const QVariantList& values) {
    const QString key = table.toLower();
    const auto insert = impl_->inserts.value(key);
    // After commit() the statement cache is empty, so this check also rejects rows for every
    // table.
    if (!insert || impl_->committed)
        throw DatabaseError(QStringLiteral("Table '%1' was not created by this writer").arg(table));
    if (values.size() != impl_->columnCounts.value(key))
        throw DatabaseError(QStringLiteral("Table '%1' has %2 columns, the row has %3 values")
                                .arg(table)
                                .arg(impl_->columnCounts.value(key))
                                .arg(values.size()));
    // reset() readies the cached statement for another row; bind positions are 1-based, so value i
    // goes to placeholder i + 1.
    insert->reset();
    for (int i = 0; i < values.size(); ++i) insert->bind(i + 1, values[i]);
    insert->step();
}

void StorageWriter::commit() {
    if (impl_->committed) return;
    // Prepared statements are released before COMMIT and before the connection closes.
    impl_->inserts.clear();
    impl_->connection->exec(QStringLiteral("COMMIT"));
    // The file keeps a rollback journal, SQLite's default (see JournalMode.h).
    impl_->connection.reset();
    // What SQLite kept beside the file being replaced belongs to that file: a
    // journal or log left by a crash would be played into the new one.
    for (const char* companion : {"-journal", "-wal", "-shm"}) QFile::remove(impl_->target + QLatin1String(companion));
    std::error_code error;
    // The error_code overload reports failure instead of throwing; on failure committed stays
    // false, so the destructor still removes the partial file.
    std::filesystem::rename(impl_->partial.toStdString(), impl_->target.toStdString(), error);
    if (error)
        throw DatabaseError(
            QStringLiteral("Cannot write database %1: %2").arg(impl_->target, QString::fromStdString(error.message())));
    impl_->committed = true;
}

}  // namespace db
