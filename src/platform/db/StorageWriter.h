#pragma once
// Writes a database file of section tables: used by the generator of the
// shipped database and by tests that need a small fixture.
#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

namespace db {

enum class ColumnType { Integer, Real, Text };

struct ColumnDef {
    QString name;
    ColumnType type;
};

// The file name of an alias's database inside the alias's folder.
QString databaseFileName();  // "shapes.sqlite"

// Creates (or replaces) a database file and fills it inside one transaction.
// Throws DatabaseError. Destroying the writer without commit() discards the
// work and leaves no file behind.
class StorageWriter {
public:
    explicit StorageWriter(const QString& databaseFile);
    ~StorageWriter();
    StorageWriter(const StorageWriter&) = delete;
    StorageWriter& operator=(const StorageWriter&) = delete;

    void createTable(const QString& table, const QList<ColumnDef>& columns);
    // Values in column order; a null QVariant stores NULL.
    void insertRow(const QString& table, const QVariantList& values);
    void commit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace db
