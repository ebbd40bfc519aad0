/*
 * Keeps the engine configuration as an ordered list of nodes, each an ordered list of name and
 * value entries. parse builds it from text, load and open choose between a file and the defaults,
 * and every lookup goes through findNode, which compares normalised node paths. Writes through
 * modifyAlias and writeNode check names and values so that the text toText produces parses back to
 * the same entries; save writes that text atomically and reports failures as DatabaseError.
 */
#include "platform/db/EngineConfig.h"

#include "platform/db/AliasFolder.h"
#include "platform/db/DatabaseError.h"
#include "platform/files/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace db {

namespace {

// Trims, drops trailing backslashes (keeping at least one character) and lowercases, so
// "\DATABASES\Shape\DB INFO\" and "\databases\shape\db info" give the same key.
QString nodeKey(const QString& path) {
    QString key = path.trimmed();
    while (key.endsWith(QLatin1Char('\\')) && key.size() > 1) key.chop(1);
    return key.toLower();
}

bool hasLineBreak(const QString& text) { return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')); }

// A name that reads back as the same entry from the text file.
bool isStorableName(const QString& name) {
    // parse trims names and splits at the first '=', and it reads '[', ';' and '#' at the start of
    // a line as a node or a comment, so each of these would change the entry on reading back.
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed == name && !name.contains(QLatin1Char('=')) && !hasLineBreak(name) &&
           !name.startsWith(QLatin1Char('[')) && !name.startsWith(QLatin1Char(';')) &&
           !name.startsWith(QLatin1Char('#'));
}

QString readWholeFile(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Cannot read engine configuration %1: %2").arg(file, in.errorString()));
    // The content is decoded as UTF-8, matching what save writes.
    return QString::fromUtf8(in.readAll());
}

}  // namespace

QString engineConfigPath() {
    const QString overridden = qEnvironmentVariable("SUITE_DB_CONFIG");
    // The override is used as given, without cleaning.
    if (!overridden.isEmpty()) return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/steel-suite/engine.cfg");
}

SystemConfig readSystemConfig() { return SystemConfig{engineConfigPath()}; }

QString aliasNodePath(const QString& alias) { return QStringLiteral("\\DATABASES\\%1\\DB INFO").arg(alias); }

// The shipped folder is looked up when the defaults are built, so $SUITE_SHAPE_DIR at that moment
// decides the "shape" PATH.
EngineConfig EngineConfig::defaults(const QString& file) {
    EngineConfig config;
    config.file_ = file;
    config.nodes_ = {
        {aliasNodePath(QStringLiteral("shape")),
         {{QStringLiteral("PATH"), shippedDatabaseFolder()}, {QStringLiteral("LOCAL SHARE"), QStringLiteral("FALSE")}}},
        {QStringLiteral("\\DRIVERS\\PARADOX\\INIT"), {{QStringLiteral("NET DIR"), QStringLiteral("C:\\")}}},
        {QStringLiteral("\\SYSTEM\\INIT"), {{QStringLiteral("LOCAL SHARE"), QStringLiteral("FALSE")}}},
    };
    return config;
}

EngineConfig EngineConfig::load(const QString& file) {
    // A missing file gives the defaults bound to that path, so a later save creates it.
    if (!QFileInfo::exists(file)) return defaults(file);
    EngineConfig config = parse(readWholeFile(file), file);
    // file_ is set again because parse stored the path only as a name for its messages.
    config.file_ = file;
    return config;
}

EngineConfig EngineConfig::open(const QString& file) {
    if (!QFileInfo::exists(file))
        throw DatabaseError(QStringLiteral("Engine configuration file %1 does not exist").arg(file));
    return load(file);
}

EngineConfig EngineConfig::parse(const QString& text, const QString& sourceName) {
    EngineConfig config;
    config.file_ = sourceName;
    // Splitting on '\n' and chopping '\r' below lets files with either line ending read alike.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        while (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString trimmed = line.trimmed();
        // A ';' or '#' makes a comment only as the first non-blank character; elsewhere it is part
        // of the value.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) continue;
        // Errors name the 1-based line of the text.
        const auto corrupt = [&](const QString& why) {
            return DatabaseError(
                QStringLiteral("Engine configuration %1, line %2: %3").arg(sourceName).arg(i + 1).arg(why));
        };
        if (trimmed.startsWith(QLatin1Char('['))) {
            // "[]" fails the length check and "[ ]" the empty-path check below.
            if (!trimmed.endsWith(QLatin1Char(']')) || trimmed.size() < 3)
                throw corrupt(QStringLiteral("malformed node"));
            const QString path = trimmed.mid(1, trimmed.size() - 2).trimmed();
            if (path.isEmpty()) throw corrupt(QStringLiteral("malformed node"));
            // Duplicates are found by the normalised key, so "[\SYSTEM\INIT]" and
            // "[\system\init\]" clash.
            if (config.findNode(path)) throw corrupt(QStringLiteral("node %1 appears twice").arg(path));
            config.nodes_.append(ConfigNode{path, {}});
            continue;
        }
        // The '=' is sought in the untrimmed line: the name is trimmed, but the value keeps
        // everything after the first '=', spaces included.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) throw corrupt(QStringLiteral("entry without '='"));
        if (config.nodes_.isEmpty()) throw corrupt(QStringLiteral("entry outside a node"));
        const QString name = line.left(eq).trimmed();
        if (name.isEmpty()) throw corrupt(QStringLiteral("entry without a name"));
        // Repeated entry names are not rejected; they stay in order, and name lookups take the
        // first one.
        config.nodes_.last().entries.append(ConfigEntry{name, line.mid(eq + 1)});
    }
    return config;
}

// A linear search that recomputes the key of every node; the first match wins.
ConfigNode* EngineConfig::findNode(const QString& nodePath) {
    const QString key = nodeKey(nodePath);
    for (ConfigNode& node : nodes_)
        if (nodeKey(node.path) == key) return &node;
    return nullptr;
}

const ConfigNode* EngineConfig::findNode(const QString& nodePath) const {
    // The const overload shares the non-const search and only hands the result back as a pointer
    // to const.
    return const_cast<EngineConfig*>(this)->findNode(nodePath);
}

bool EngineConfig::hasAlias(const QString& alias) const {
    // An empty alias is refused before the lookup, as in aliasParameter and modifyAlias.
    return !alias.isEmpty() && findNode(aliasNodePath(alias)) != nullptr;
}

QStringList EngineConfig::aliasNames() const {
    static const QString prefix = QStringLiteral("\\databases\\");
    static const QString suffix = QStringLiteral("\\db info");
    QStringList names;
    for (const ConfigNode& node : nodes_) {
        const QString key = nodeKey(node.path);
        // The length check ensures a nonempty alias name; the name is cut from the original path,
        // so "[\DATABASES\Shape\DB INFO]" yields "Shape" with its letter case kept.
        if (key.startsWith(prefix) && key.endsWith(suffix) && key.size() > prefix.size() + suffix.size())
            names << node.path.trimmed().mid(prefix.size(), key.size() - prefix.size() - suffix.size());
    }
    return names;
}

std::optional<QString> EngineConfig::aliasParameter(const QString& alias, const QString& name) const {
    if (alias.isEmpty()) return std::nullopt;
    const ConfigNode* node = findNode(aliasNodePath(alias));
    if (!node) return std::nullopt;
    for (const ConfigEntry& entry : node->entries)
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) return entry.value;
    return std::nullopt;
}

void EngineConfig::modifyAlias(const QString& alias, const QStringList& parameterLines) {
    ConfigNode* node = alias.isEmpty() ? nullptr : findNode(aliasNodePath(alias));
    if (!node) throw DatabaseError(QStringLiteral("Unknown database alias: %1").arg(alias));
    QList<ConfigEntry> changes;
    // Every line is checked before any change is made, so one bad line leaves the alias untouched;
    // a line without '=' gets an empty name and fails.
    for (const QString& line : parameterLines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? QString() : line.left(eq).trimmed();
        if (!isStorableName(name) || hasLineBreak(line))
            throw DatabaseError(QStringLiteral("Invalid alias parameter: %1").arg(line));
        changes.append(ConfigEntry{name, line.mid(eq + 1)});
    }
    for (const ConfigEntry& change : changes) {
        // An existing parameter is matched ignoring letter case and keeps its stored spelling;
        // when one name appears twice in the lines, the later value wins.
        auto it = std::find_if(node->entries.begin(), node->entries.end(), [&](const ConfigEntry& entry) {
            return entry.name.compare(change.name, Qt::CaseInsensitive) == 0;
        });
        if (it != node->entries.end())
            it->value = change.value;
        else
            node->entries.append(change);
    }
}

QList<ConfigEntry> EngineConfig::readNode(const QString& nodePath) const {
    const ConfigNode* node = findNode(nodePath);
    if (!node) throw DatabaseError(QStringLiteral("Node %1 was not found in configuration file").arg(nodePath));
    return node->entries;
}

void EngineConfig::writeNode(const QString& nodePath, const QList<ConfigEntry>& entries) {
    ConfigNode* node = findNode(nodePath);
    if (!node) throw DatabaseError(QStringLiteral("Node %1 was not found in configuration file").arg(nodePath));
    // All entries are checked before the node is replaced, so an invalid one leaves the node
    // unchanged.
    for (const ConfigEntry& entry : entries)
        if (!isStorableName(entry.name) || hasLineBreak(entry.value))
            throw DatabaseError(QStringLiteral("Invalid configuration entry: %1").arg(entry.name));
    node->entries = entries;
}

bool EngineConfig::writeEntry(const QString& nodePath, const QString& entryName, const QString& value) {
    QList<ConfigEntry> entries = readNode(nodePath);
    bool found = false;
    // Matching here is exact and case-sensitive, unlike aliasParameter, and every entry of that
    // name gets the value.
    for (ConfigEntry& entry : entries)
        if (entry.name == entryName) {
            entry.value = value;
            found = true;
        }
    // writeNode checks again, so a value holding a line break raises and leaves the node as it
    // was.
    if (found) writeNode(nodePath, entries);
    return found;
}

QString EngineConfig::toText() const {
    QString text = QStringLiteral("; Database engine configuration of the steel design suite.\n");
    for (const ConfigNode& node : nodes_) {
        // Node paths and entries are written as stored, in order, in the form parse reads.
        text += QStringLiteral("\n[%1]\n").arg(node.path);
        for (const ConfigEntry& entry : node.entries)
            text += entry.name + QLatin1Char('=') + entry.value + QLatin1Char('\n');
    }
    return text;
}

void EngineConfig::save() const {
    const QFileInfo info(file_);
    // mkpath creates any missing parent folders and returns false when it cannot.
    if (!QDir().mkpath(info.absolutePath()))
        throw DatabaseError(QStringLiteral("Cannot create folder %1").arg(info.absolutePath()));
    try {
        // A WriteError is reported as DatabaseError, so callers of save see one error type.
        files::writeAtomically(file_, toText().toUtf8());
    } catch (const files::WriteError& error) {
        throw DatabaseError(
            QStringLiteral("Cannot write engine configuration: %1").arg(QString::fromStdString(error.what())));
    }
}

}  // namespace db
