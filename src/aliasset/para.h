#pragma once
// Engine-configuration changes of the alias utility. Errors are
// db::DatabaseError and are left to the caller.
#include <QString>

namespace aliasset {

// Points the existing alias at `path` with local sharing on and saves the
// configuration, then sets the Paradox driver's network folder and the
// system's local sharing. False, with nothing changed, when there is no such
// alias: an alias is never created here.
bool UpdateDbAlias(const QString& alias, const QString& path, const QString& netDir);

// Sets one entry of the engine configuration. `item` is a node path and an
// entry name separated by ";" (the first one), e.g. "\SYSTEM\INIT\;LOCAL SHARE";
// the entry name matches letter for letter and every entry of that name gets
// the value. Raises when `item` has no ";" (before the configuration is
// touched), when the node or the entry is missing, or the file cannot be
// read or written.
void SetConfigParameter(const QString& item, const QString& value);

}  // namespace aliasset
