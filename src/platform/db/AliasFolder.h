#pragma once
// Where an alias's tables live.
#include <QString>

namespace db {

// The section database the install tree ships: $SUITE_SHAPE_DIR when set,
// else the folder "database" two folders above the running program's folder,
// so a copied or moved tree finds its own.
QString shippedDatabaseFolder();
// The same for a program in `programFolder`.
QString shippedDatabaseFolder(const QString& programFolder);

// The folder of an alias (letter case ignored): the alias's PATH in the engine
// configuration when it has one; for "SHAPE" with no configuration file or no
// such alias, the shipped database. Any other unknown alias raises DatabaseError.
QString aliasFolder(const QString& alias);

// aliasFolder(alias) + "/" + databaseFileName().
QString aliasDatabaseFile(const QString& alias);

}  // namespace db
