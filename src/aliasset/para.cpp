/*
 * Makes the alias utility's changes to the engine configuration. UpdateDbAlias loads the
 * configuration, rewrites the alias, saves it, and then makes two SetConfigParameter calls. Each
 * of those calls opens the system configuration file again, edits one entry of one node and saves
 * it. If either call throws, the alias change has already been saved.
 */
#include "aliasset/para.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/EngineConfig.h"

namespace aliasset {

bool UpdateDbAlias(const QString& alias, const QString& path, const QString& netDir) {
    db::EngineConfig config = db::EngineConfig::load();
    if (!config.hasAlias(alias)) return false;
    config.modifyAlias(alias, {QStringLiteral("PATH=") + path, QStringLiteral("LOCAL SHARE=TRUE")});
    config.save();
    // These two calls run after config.save(), so a DatabaseError raised here reaches the caller
    // with the new alias path already written.
    SetConfigParameter(QStringLiteral("\\DRIVERS\\PARADOX\\INIT\\;NET DIR"), netDir);
    SetConfigParameter(QStringLiteral("\\SYSTEM\\INIT\\;LOCAL SHARE"), QStringLiteral("TRUE"));
    return true;
}

void SetConfigParameter(const QString& item, const QString& value) {
    const qsizetype semicolon = item.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        throw db::DatabaseError(
            QStringLiteral("Invalid parameter passed to function.  There must be a semi-colon delimited sting passed"));
    const QString node = item.left(semicolon);
    const QString entry = item.mid(semicolon + 1);

    db::EngineConfig config = db::EngineConfig::open(db::readSystemConfig().configFile);
    QList<db::ConfigEntry> entries = config.readNode(node);
    bool found = false;
    for (db::ConfigEntry& candidate : entries) {
        if (candidate.name != entry) continue;
        candidate.value = value;
        found = true;
    }
    // The node is written back only when a matching entry exists, so a missing entry leaves the
    // file as it was before the throw.
    if (found) {
        config.writeNode(node, entries);
        config.save();
    }
    if (!found) throw db::DatabaseError(item + QStringLiteral(" entry was not found in configuration file"));
}

}  // namespace aliasset
