#pragma once
// The engine configuration: a small text file of the suite's own holding the
// database aliases and a few engine settings, found by every program at one
// place (engineConfigPath()).
//
// File format (UTF-8 text, one item a line):
//   ; comment            lines starting with ';' or '#' and blank lines are ignored
//   [\DATABASES\shape\DB INFO]       a node, named by its path
//   PATH=/usr/share/steel/database   an entry of the node: name '=' value
//   LOCAL SHARE=TRUE
//   [\DRIVERS\PARADOX\INIT]
//   NET DIR=C:\ (the value is kept as written)
//   [\SYSTEM\INIT]
//   LOCAL SHARE=FALSE
// An alias is the node "\DATABASES\<alias>\DB INFO". Node paths and alias
// names match with letter case ignored and without regard to a trailing '\';
// entry names are kept as written. Every error is a DatabaseError.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {

struct ConfigEntry {
    QString name;
    QString value;
    bool operator==(const ConfigEntry&) const = default;
};

struct ConfigNode {
    QString path;
    QList<ConfigEntry> entries;
};

// $SUITE_DB_CONFIG when set, else <per-user config folder>/steel-suite/engine.cfg
// (normally ~/.config/steel-suite/engine.cfg).
QString engineConfigPath();

// What the engine tells about itself: the configuration file in use.
struct SystemConfig {
    QString configFile;
};
SystemConfig readSystemConfig();

// The node path of an alias's parameters.
QString aliasNodePath(const QString& alias);

class EngineConfig {
public:
    // The configuration a fresh machine starts with: the alias "shape" on the
    // shipped section database, local sharing off, network folder "C:\".
    static EngineConfig defaults(const QString& file = engineConfigPath());
    // Reads the file; a missing file gives defaults(file). A file that cannot
    // be read or parsed raises DatabaseError.
    static EngineConfig load(const QString& file = engineConfigPath());
    // Opens an existing file (never creates one): a missing file raises.
    static EngineConfig open(const QString& file);
    // Parses configuration text; sourceName names it in error messages.
    static EngineConfig parse(const QString& text, const QString& sourceName);

    const QString& filePath() const { return file_; }

    bool hasAlias(const QString& alias) const;
    QStringList aliasNames() const;
    // The value of one parameter of an alias, nothing when alias or parameter is missing.
    std::optional<QString> aliasParameter(const QString& alias, const QString& name) const;
    // Each line "NAME=value" replaces that parameter of an existing alias (or
    // adds it to the alias). A missing alias raises: aliases are never created here.
    void modifyAlias(const QString& alias, const QStringList& parameterLines);

    // The entries of a node, in stored order; a missing node raises.
    QList<ConfigEntry> readNode(const QString& nodePath) const;
    // Replaces the entries of an existing node (a missing node raises).
    void writeNode(const QString& nodePath, const QList<ConfigEntry>& entries);
    // Sets the value of the node's entry named exactly entryName; false when
    // the node has no such entry (nothing changes then). A missing node raises.
    bool writeEntry(const QString& nodePath, const QString& entryName, const QString& value);

    // Writes the configuration to filePath() atomically, creating folders.
    void save() const;
    // The text save() writes.
    QString toText() const;

private:
    EngineConfig() = default;
    ConfigNode* findNode(const QString& nodePath);
    const ConfigNode* findNode(const QString& nodePath) const;

    QString file_;
    QList<ConfigNode> nodes_;
};

}  // namespace db
