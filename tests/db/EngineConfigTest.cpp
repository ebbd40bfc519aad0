// The engine configuration file and the alias folders it gives.
#include "platform/db/EngineConfig.h"

#include "DbFixture.h"
#include "common/TestSupport.h"
#include "platform/db/AliasFolder.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Points SUITE_DB_CONFIG and SUITE_SHAPE_DIR at a private folder for one test.
class EngineConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        savedConfig = qgetenv("SUITE_DB_CONFIG");
        savedShape = qgetenv("SUITE_SHAPE_DIR");
        configFile = dir.filePath("config/steel-suite/engine.cfg");
        qputenv("SUITE_DB_CONFIG", configFile.toUtf8());
        qputenv("SUITE_SHAPE_DIR", dir.filePath("shipped").toUtf8());
    }
    // SUITE_DB_CONFIG is put back with qputenv even when the saved value is empty, while an empty
    // saved SUITE_SHAPE_DIR is removed with qunsetenv.
    void TearDown() override {
        qputenv("SUITE_DB_CONFIG", savedConfig);
        if (savedShape.isEmpty())
            qunsetenv("SUITE_SHAPE_DIR");
        else
            qputenv("SUITE_SHAPE_DIR", savedShape);
    }

    QTemporaryDir dir;
    QString configFile;
    QByteArray savedConfig;
    QByteArray savedShape;
};

// The alias node is written in lowercase, a value holds a second '=', NET DIR ends in a backslash
// and the last line ends in CRLF, so lookups by other case and each of these parsing cases are
// exercised.
const char* sample =
    "; written by hand\n"
    "[\\DATABASES\\shape\\DB INFO]\n"
    "PATH=/old/place\n"
    "LOCAL SHARE=FALSE\n"
    "\n"
    "[\\DRIVERS\\PARADOX\\INIT]\n"
    "NET DIR=C:\\\n"
    "LANGDRIVER=x=y\n"
    "[\\SYSTEM\\INIT]\n"
    "LOCAL SHARE=FALSE\r\n";

TEST_F(EngineConfigTest, PathComesFromTheEnvironmentOrTheUserConfigFolder) {
    EXPECT_EQ(db::engineConfigPath(), configFile);
    EXPECT_EQ(db::readSystemConfig().configFile, configFile);
    qunsetenv("SUITE_DB_CONFIG");
    // Once the variable is unset the path falls back to one ending in /steel-suite/engine.cfg;
    // only that ending is checked.
    EXPECT_TRUE(db::engineConfigPath().endsWith("/steel-suite/engine.cfg"));
}

TEST_F(EngineConfigTest, WithoutAFileTheAliasShapeIsTheShippedDatabase) {
    // load succeeds with no file and supplies the SHAPE alias pointing at SUITE_SHAPE_DIR; alias
    // names match whatever their case, as SHAPE, shape and Shape all resolve, whereas open on a
    // missing file throws and leaves no file behind.
    const db::EngineConfig config = db::EngineConfig::load();
    EXPECT_TRUE(config.hasAlias("SHAPE"));
    EXPECT_EQ(config.aliasParameter("shape", "PATH"), dir.filePath("shipped"));
    EXPECT_EQ(db::aliasFolder("SHAPE"), dir.filePath("shipped"));
    EXPECT_EQ(db::aliasDatabaseFile("Shape"), dir.filePath("shipped/shapes.sqlite"));
    EXPECT_THROW(db::aliasFolder("OTHER"), db::DatabaseError);
    EXPECT_THROW(db::EngineConfig::open(configFile), db::DatabaseError);  // open never creates
    EXPECT_FALSE(QFile::exists(configFile));
}

TEST_F(EngineConfigTest, ReadsNodesAndWritesEntries) {
    testsupport::writeFile(configFile, sample);
    db::EngineConfig config = db::EngineConfig::open(configFile);
    EXPECT_EQ(config.aliasNames(), QStringList{"shape"});
    // Node paths match with or without a trailing backslash and in any case, and entries keep
    // their file order, so value(0) of \system\init is LOCAL SHARE.
    EXPECT_EQ(config.readNode("\\DRIVERS\\PARADOX\\INIT\\"),
              (QList<db::ConfigEntry>{{"NET DIR", "C:\\"}, {"LANGDRIVER", "x=y"}}));
    EXPECT_EQ(config.readNode("\\system\\init").value(0).value, "FALSE");
    // writeEntry returns true only when an entry of exactly that name already exists in the node;
    // a name differing in case returns false rather than adding one, and a value containing a
    // newline throws.
    EXPECT_TRUE(config.writeEntry("\\SYSTEM\\INIT\\", "LOCAL SHARE", "TRUE"));
    EXPECT_FALSE(config.writeEntry("\\SYSTEM\\INIT\\", "local share", "TRUE"));  // entry names are exact
    EXPECT_THROW(config.readNode("\\NOWHERE"), db::DatabaseError);
    EXPECT_THROW(config.writeEntry("\\NOWHERE", "X", "1"), db::DatabaseError);
    EXPECT_THROW(config.writeEntry("\\SYSTEM\\INIT", "LOCAL SHARE", "A\nB"), db::DatabaseError);
    config.save();
    const db::EngineConfig again = db::EngineConfig::open(configFile);
    EXPECT_EQ(again.readNode("\\SYSTEM\\INIT").value(0), (db::ConfigEntry{"LOCAL SHARE", "TRUE"}));
    // Saving and reopening must give back identical text, so the changed value survives the round
    // trip through the file.
    EXPECT_EQ(again.toText(), config.toText());
}

TEST_F(EngineConfigTest, ModifiesAnExistingAliasOnly) {
    testsupport::writeFile(configFile, sample);
    db::EngineConfig config = db::EngineConfig::load();
    config.modifyAlias("SHAPE", {"PATH=/data/sections", "LOCAL SHARE=TRUE"});
    EXPECT_THROW(config.modifyAlias("steel", {"PATH=/x"}), db::DatabaseError);
    EXPECT_THROW(config.modifyAlias("shape", {"no equals sign"}), db::DatabaseError);
    config.save();
    const db::EngineConfig again = db::EngineConfig::load();
    // The node holds exactly the two entries given, in order, so PATH=/old/place and the old LOCAL
    // SHARE value are gone; aliasFolder, called with no config object, sees the saved path.
    EXPECT_EQ(again.readNode(db::aliasNodePath("shape")),
              (QList<db::ConfigEntry>{{"PATH", "/data/sections"}, {"LOCAL SHARE", "TRUE"}}));
    EXPECT_FALSE(again.hasAlias("steel"));
    EXPECT_EQ(db::aliasFolder("shape"), "/data/sections");
}

TEST_F(EngineConfigTest, AliasPathOpensItsTables) {
    const QString folder = dir.filePath("mine");
    QDir().mkpath(folder);
    dbtest::writeShapeDatabase(folder);
    db::EngineConfig config = db::EngineConfig::load();
    config.modifyAlias("shape", {"PATH=" + folder});
    config.save();
    db::Table table;
    table.setDatabaseName("SHAPE");
    // SHAPE is given as the database name and resolves through the alias to the folder written
    // above; Index.db reaches the Index table, whose two index rows are counted.
    table.setTableName("Index.db");
    table.open();
    EXPECT_EQ(table.recordCount(), 2);
}

// The alias utility's run on a fresh machine: the alias exists (the default
// configuration), is pointed elsewhere and saved; then two entries are set
// through the file the system configuration names.
TEST_F(EngineConfigTest, AliasUtilityRunOnAFreshMachine) {
    // load works on a fresh machine because the default alias exists; each later round opens the
    // file that readSystemConfig names, which exists only because of the first save, since open
    // never creates one.
    db::EngineConfig session = db::EngineConfig::load();
    ASSERT_TRUE(session.hasAlias("shape"));
    session.modifyAlias("shape", {"PATH=/srv/sections", "LOCAL SHARE=TRUE"});
    session.save();
    struct Setting {
        QString node, entry, value;
    };
    for (const Setting& setting : {Setting{"\\DRIVERS\\PARADOX\\INIT\\", "NET DIR", "C:\\"},
                                   Setting{"\\SYSTEM\\INIT\\", "LOCAL SHARE", "TRUE"}}) {
        db::EngineConfig config = db::EngineConfig::open(db::readSystemConfig().configFile);
        EXPECT_TRUE(config.writeEntry(setting.node, setting.entry, setting.value));
        config.save();
    }
    const db::EngineConfig result = db::EngineConfig::open(configFile);
    EXPECT_EQ(result.aliasParameter("SHAPE", "PATH"), "/srv/sections");
    EXPECT_EQ(result.aliasParameter("SHAPE", "LOCAL SHARE"), "TRUE");
    EXPECT_EQ(result.readNode("\\SYSTEM\\INIT").value(0).value, "TRUE");
    EXPECT_EQ(result.readNode("\\DRIVERS\\PARADOX\\INIT").value(0).value, "C:\\");
    // The raw text pins the saved layout: the alias header keeps its lowercase name and PATH is
    // written directly under it.
    EXPECT_TRUE(testsupport::readFile(configFile).contains("[\\DATABASES\\shape\\DB INFO]\nPATH=/srv/sections\n"));
}

TEST_F(EngineConfigTest, MalformedFilesRaiseWithTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"PATH=/x\n", "line 1: entry outside a node"},
        {"[\\A]\nno equals\n", "line 2: entry without '='"},
        {"[\\A]\n=value\n", "line 2: entry without a name"},
        {"\n[\\A\n", "line 2: malformed node"},
        {"[]\n", "line 1: malformed node"},
        {"[\\A]\n[\\a\\]\n", "line 2: node \\a\\ appears twice"},
    };
    for (const Case& c : cases) {
        try {
            // parse takes the text and a name used only in messages; every message begins with
            // Engine configuration and that name, then the line counted from 1.
            db::EngineConfig::parse(c.text, "cfg");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.message(), QString("Engine configuration cfg, ") + c.message);
        }
    }
    testsupport::writeFile(configFile, "garbage\n");
    // A malformed file on disk makes aliasFolder throw instead of falling back to the shipped
    // folder.
    EXPECT_THROW(db::aliasFolder("SHAPE"), db::DatabaseError);
}

}  // namespace
