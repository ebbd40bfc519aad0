/*
 * Connection wraps one sqlite3 handle and Statement wraps one prepared statement, and each
 * destructor releases its handle. A Statement keeps a reference to its Connection, so every SQLite
 * failure is reported through Connection::fail. That function throws DatabaseError with the file
 * name, SQLite's message and, where the system refused access, the reason given by systemReason. A
 * statement is prepared, bound, stepped and read in that order, and reset returns it to its start
 * with no bindings. Values cross as QVariant both ways: integers as 64-bit, reals as double, null
 * as an invalid variant, and anything else as UTF-8 text.
 */
#include "platform/db/Sqlite.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace db::sqlite {

// An inner double quote is doubled: my"t becomes "my""t".
QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

Connection::Connection(const QString& file, OpenMode mode) : file_(file) {
    // CreateNew is the only mode that may create a missing file.
    const int flags = mode == OpenMode::CreateNew  ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
                      : mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY
                                                   : SQLITE_OPEN_READWRITE;
    const QByteArray path = file.toUtf8();
    // FULLMUTEX opens the connection in SQLite's serialized mode, so the handle may be used from
    // several threads.
    const int rc = sqlite3_open_v2(path.constData(), &db_, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually returns a handle even when it fails. That handle carries the
        // message and must still be closed; a null handle means SQLite could not allocate one.
        const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(QStringLiteral("Cannot open database %1: %2").arg(file, message));
    }
    // Another writer is waited for up to busyTimeoutMs (10000 ms) before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    // Extended codes give systemReason the detailed code, which it reduces to the primary one.
    sqlite3_extended_result_codes(db_, 1);
}

Connection::~Connection() { sqlite3_close_v2(db_); }

void Connection::exec(const QString& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(error);
        throw DatabaseError(QStringLiteral("Database %1: %2").arg(file_, message));
    }
}

void Connection::fail(const QString& what) const {
    QString message = QStringLiteral("Database %1: %2: %3").arg(file_, what, QString::fromUtf8(sqlite3_errmsg(db_)));
    if (const QString reason = systemReason(); !reason.isEmpty()) message += QStringLiteral(" (%1)").arg(reason);
    throw DatabaseError(message);
}

QString Connection::systemReason() const {
    // Masking the low byte maps an extended code onto its primary one: every SQLITE_READONLY_*
    // variant is handled as SQLITE_READONLY.
    const int code = sqlite3_extended_errcode(db_) & 0xff;
    const auto systemError = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM) {
        // access(), not a trial open: closing any descriptor of the file would
        // drop the locks SQLite holds on it for this process.
        if (::access(QFile::encodeName(file_).constData(), W_OK) != 0)
            return file_ + QStringLiteral(": ") + systemError(errno);
        // The folder is checked too, because SQLite creates its journal files beside the database.
        const QString folder = QFileInfo(file_).absolutePath();
        if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
            return folder + QStringLiteral(": ") + systemError(errno);
    } else if (code != SQLITE_IOERR && code != SQLITE_FULL) {
        return QString();
    }
    const int error = sqlite3_system_errno(db_);
    // A zero means SQLite recorded no system error for the last failure.
    return error != 0 ? systemError(error) : QString();
}

Statement::Statement(const Connection& connection, const QString& sql) : connection_(connection) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection.handle(), text.constData(), static_cast<int>(text.size()), &stmt_, nullptr) !=
        SQLITE_OK)
        connection.fail(QStringLiteral("cannot prepare statement"));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    // Both an invalid QVariant and a null one bind SQL NULL.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // Bool binds as 0 or 1 through toLongLong.
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        default: {
            // Every other type is bound as its toString text. SQLITE_TRANSIENT makes SQLite copy
            // the bytes, since the buffer dies at the end of this block.
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK) connection_.fail(QStringLiteral("cannot bind value"));
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::step() {
    // A loop on step() ends at SQLITE_DONE or throws; busy and error codes never come back as
    // false.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    connection_.fail(QStringLiteral("statement failed"));
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::columnName(int column) const { return QString::fromUtf8(sqlite3_column_name(stmt_, column)); }

QString Statement::declaredType(int column) const {
    const char* type = sqlite3_column_decltype(stmt_, column);
    // SQLite gives no declared type for an expression column, which comes back as an empty string.
    return type ? QString::fromUtf8(type) : QString();
}

QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_NULL:
        return QVariant();
    default: {
        // TEXT and BLOB land here. The length is read after sqlite3_column_text so that it matches
        // the converted text, and a NUL inside the value does not cut it short.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)));
    }
    }
}

}  // namespace db::sqlite
