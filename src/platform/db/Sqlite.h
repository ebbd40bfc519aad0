#pragma once
// Thin RAII wrappers over the SQLite C interface, used inside the layer only.
// Every failure raises DatabaseError with SQLite's message.
#include "platform/db/DatabaseError.h"

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace db::sqlite {

// An identifier in double quotes, inner quotes doubled: the only way a table
// or column name enters SQL text.
QString quoteIdentifier(const QString& name);

// ReadWrite reads a file that the process may not write, as SQLite does,
// and fails at the first write; ReadOnly never writes.
enum class OpenMode { ReadWrite, ReadOnly, CreateNew };

class Connection {
public:
    Connection(const QString& file, OpenMode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& file() const { return file_; }
    void exec(const QString& sql);
    [[noreturn]] void fail(const QString& what) const;
    // Why the system refused what SQLite last failed at: "<file or folder>:
    // <the system's error>" when the database file or its folder may not be
    // written (where the journal and log files go), or the system's error
    // behind a failed read or write; empty when SQLite's own message is all.
    QString systemReason() const;

private:
    sqlite3* db_ = nullptr;
    QString file_;
};

class Statement {
public:
    Statement(const Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value);  // 1-based
    void reset();
    bool step();  // true while a row is available
    int columnCount() const;
    QString columnName(int column) const;
    QString declaredType(int column) const;
    QVariant value(int column) const;  // null, qlonglong, double or QString

private:
    const Connection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The milliseconds a connection waits for another writer before giving up.
constexpr int busyTimeoutMs = 10000;

}  // namespace db::sqlite
