/*
 * Resolves a database alias to the folder holding its tables. The engine configuration's PATH for
 * the alias is used first; only the alias "SHAPE" falls back to the database shipped beside the
 * program, found from the running program's folder or an environment override. Every other alias
 * without a PATH raises DatabaseError.
 */
#include "platform/db/AliasFolder.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/EngineConfig.h"
#include "platform/db/StorageWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace db {

namespace {

QString programFolder() {
    // Without an application object the executable's folder is read from the /proc/self/exe link
    // instead.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

}  // namespace

QString shippedDatabaseFolder() { return shippedDatabaseFolder(programFolder()); }

QString shippedDatabaseFolder(const QString& programFolder) {
    const QString overridden = qEnvironmentVariable("SUITE_SHAPE_DIR");
    if (!overridden.isEmpty()) return QDir::cleanPath(overridden);
    // For a program in /opt/suite/bin/x64 this gives /opt/suite/database.
    return QDir::cleanPath(programFolder + QStringLiteral("/../../database"));
}

QString aliasFolder(const QString& alias) {
    // The configuration is read anew on each call; with no file, load gives the defaults, whose
    // "shape" alias already points at the shipped folder.
    const EngineConfig config = EngineConfig::load();
    if (const auto path = config.aliasParameter(alias, QStringLiteral("PATH")); path && !path->trimmed().isEmpty()) {
        QString folder = path->trimmed();
        // Backslashes become slashes so a path written with backslash separators still works after
        // cleaning.
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return QDir::cleanPath(folder);
    }
    if (alias.compare(QStringLiteral("SHAPE"), Qt::CaseInsensitive) == 0) return shippedDatabaseFolder();
    throw DatabaseError(QStringLiteral("Unknown database alias: %1").arg(alias));
}

// Raises exactly as aliasFolder does for an unknown alias.
QString aliasDatabaseFile(const QString& alias) { return aliasFolder(alias) + QLatin1Char('/') + databaseFileName(); }

}  // namespace db
