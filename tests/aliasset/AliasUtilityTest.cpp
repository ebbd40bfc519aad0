/*
 * Tests the alias utility against a temporary utility folder and an engine configuration file,
 * whose path reaches the utility through SUITE_DB_CONFIG. Each test writes the settings file
 * ldcfg.ini and the configuration text, then runs TFormMain once or more. It then reads back the
 * configuration through db::EngineConfig and the log ldlog.txt through kv::TInfo. The cases cover
 * a good run, alias paths that are unusable or relative, a missing alias, engine errors shown in a
 * box, the log key, a full log, and the staged program run as a separate process.
 */
#include "aliasset/FormMain.h"
#include "aliasset/para.h"
#include "common/TestSupport.h"
#include "launcher/OInfo.h"
#include "launcher/kvStr.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/EngineConfig.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Holds the shape alias plus the driver and system nodes the utility rewrites, each with a value
// the good-run test expects to see changed.
const QByteArray engineWithShape =
    "[\\DATABASES\\shape\\DB INFO]\nPATH=/old/place\nLOCAL SHARE=FALSE\n"
    "[\\DRIVERS\\PARADOX\\INIT]\nNET DIR=/somewhere\n"
    "[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n";
// The same nodes without the shape alias, to show the utility never adds one.
const QByteArray engineWithoutShape =
    "[\\DATABASES\\other\\DB INFO]\nPATH=/old/place\n"
    "[\\DRIVERS\\PARADOX\\INIT]\nNET DIR=/somewhere\n"
    "[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n";

// One log line split at its '='. The tests check that key ends with the entry's kind ("Info" or
// "Err") and compare message as text.
struct LogEntry {
    QString key;
    QString message;
};

// A utility folder and an engine configuration of the test's own.
class AliasUtility : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.filePath("aliset");
        QDir().mkpath(folder);
        engineFile = dir.filePath("engine.cfg");
        // The previous value is saved so that TearDown can restore it, or unset the variable if it
        // was not set, keeping later tests off this test's temporary file.
        savedConfig = qgetenv("SUITE_DB_CONFIG");
        qputenv("SUITE_DB_CONFIG", engineFile.toUtf8());
    }
    void TearDown() override {
        if (savedConfig.isNull())
            qunsetenv("SUITE_DB_CONFIG");
        else
            qputenv("SUITE_DB_CONFIG", savedConfig);
    }
    void writeEngine(const QByteArray& text) { testsupport::writeFile(engineFile, text); }
    void writeSettings(const QByteArray& text) { testsupport::writeFile(folder + "/ldcfg.ini", text); }
    QString logFile() const { return QDir(folder).filePath("ldlog.txt"); }
    // A missing log file gives an empty list.
    QList<LogEntry> log() const {
        QList<LogEntry> entries;
        if (!QFile::exists(logFile())) return entries;
        kv::TInfo info;
        info.LoadFromFile(logFile());
        for (int i = 0; i < info.Count(); ++i) entries.append({info.keyAt(i), info.valueAt(i)});
        return entries;
    }
    QStringList messages() const {
        QStringList texts;
        for (const LogEntry& entry : log()) texts << entry.message;
        return texts;
    }
    db::EngineConfig engine() const { return db::EngineConfig::open(engineFile); }
    // One run of the utility as the program does it; the exit code it asks for.
    int runOnce() {
        aliasset::TFormMain form(folder);
        QSignalSpy ended(&form, &aliasset::TFormMain::ended);
        form.run();
        // A run that emits ended other than exactly once returns -1, an exit code no test expects.
        return ended.size() == 1 ? ended[0][0].toInt() : -1;
    }

    QTemporaryDir dir;
    QString folder;
    QString engineFile;
    QByteArray savedConfig;
    // Collects the message boxes raised during the test; the tests read them back from
    // boxes.boxes.
    dialogs::RecordingDialogs boxes;
};

}  // namespace

TEST_F(AliasUtility, ValidPathPointsTheAliasAndSetsSharingAndLogsTwoInfoEntries) {
    writeEngine(engineWithShape);
    // The settings file may hold comment lines and CRLF line endings.
    writeSettings("; folder of the shape tables\r\ndbAliasPath=/srv/shapes\r\n");
    EXPECT_EQ(runOnce(), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    const db::EngineConfig config = engine();
    EXPECT_EQ(config.aliasParameter("shape", "PATH"), QString("/srv/shapes"));
    EXPECT_EQ(config.aliasParameter("shape", "LOCAL SHARE"), QString("TRUE"));
    EXPECT_EQ(config.readNode("\\DRIVERS\\PARADOX\\INIT"), QList<db::ConfigEntry>({{"NET DIR", "C:\\"}}));
    EXPECT_EQ(config.readNode("\\SYSTEM\\INIT"), QList<db::ConfigEntry>({{"LOCAL SHARE", "TRUE"}}));
    const QList<LogEntry> entries = log();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].message, "Action1 starting");
    EXPECT_TRUE(entries[0].key.endsWith("Info"));
    EXPECT_EQ(entries[1].message, "Action1 ending");
    EXPECT_TRUE(entries[1].key.endsWith("Info"));
}

TEST_F(AliasUtility, AliasPathIsTrimmedAndCleaned) {
    writeEngine(engineWithShape);
    // The key in upper case still matches. The value is trimmed of blanks and tabs, and its
    // leading pair of separators becomes "//". Inner runs of slashes or backslashes become one
    // "/", and the trailing separator stays before the path is turned into native separators.
    writeSettings("DBALIASPATH=  \\\\srv\\\\\\shapes//tables\\ \t\r\n");
    EXPECT_EQ(runOnce(), 0);
    EXPECT_EQ(engine().aliasParameter("shape", "PATH"), QDir::toNativeSeparators("//srv/shapes/tables/"));
}

TEST_F(AliasUtility, NoUsableAliasPathIsLoggedAndChangesNothing) {
    // Each case leaves no usable path: no settings file, no key, an empty value, a single letter
    // inside blanks, or a key without '='. Each must log the error between the two Info entries
    // and leave the configuration byte for byte as written.
    const struct {
        const char* settings;
    } cases[] = {
        {nullptr}, {"other=/srv\n"}, {"dbAliasPath=\n"}, {"dbAliasPath=  C  \n"}, {"dbAliasPath\n"},
    };
    for (const auto& c : cases) {
        writeEngine(engineWithShape);
        // The previous case's files are removed, so each case starts without settings or log.
        QFile::remove(folder + "/ldcfg.ini");
        QFile::remove(logFile());
        if (c.settings) writeSettings(c.settings);
        EXPECT_EQ(runOnce(), 0);
        EXPECT_EQ(messages(), QStringList({"Action1 starting", "Failed to find alias path.", "Action1 ending"}))
            << (c.settings ? c.settings : "(no file)");
        EXPECT_TRUE(log()[1].key.endsWith("Err"));
        EXPECT_EQ(testsupport::readFile(engineFile), engineWithShape);
    }
}

// The alias is only updated, never created. Without it the file stays byte for byte the same, and
// an Err entry stands between the two Info entries.
TEST_F(AliasUtility, MissingAliasIsLoggedAndNeverCreated) {
    writeEngine(engineWithoutShape);
    writeSettings("dbAliasPath=/srv/shapes\n");
    EXPECT_EQ(runOnce(), 0);
    EXPECT_EQ(messages(), QStringList({"Action1 starting", "Failed to update DB alias.", "Action1 ending"}));
    EXPECT_TRUE(log()[1].key.endsWith("Err"));
    EXPECT_FALSE(engine().hasAlias("shape"));
    EXPECT_EQ(testsupport::readFile(engineFile), engineWithoutShape);
}

TEST_F(AliasUtility, EarlierEntriesStayAndRunsInOneSecondAddTheirOwn) {
    writeEngine(engineWithShape);
    writeSettings("dbAliasPath=/srv/shapes\n");
    // An earlier entry in the log's own key=value form must survive the new runs.
    testsupport::writeFile(logFile(), "1/2/03 4:05:06 AMInfo=an earlier run\r\n");
    const QDateTime fixed(QDate(2026, 12, 14), QTime(10, 1, 2));
    for (int run = 0; run < 2; ++run) {
        aliasset::TFormMain form(folder);
        // Both runs share one fixed clock, so all four new entries get the same key and stay as
        // separate entries after the earlier one.
        form.now = [&] { return fixed; };
        form.run();
    }
    const QList<LogEntry> entries = log();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0].message, "an earlier run");
    // logKey is static, so the expected key is built from the same fixed time.
    const QString info = aliasset::TFormMain::logKey(fixed, "Info");
    for (int i = 1; i < 5; ++i) EXPECT_EQ(entries[i].key, info);
    EXPECT_EQ(entries[3].message, "Action1 starting");
    EXPECT_EQ(entries[4].message, "Action1 ending");
}

// The format follows the system locale: the short date, a blank, the time to the second in 24- or
// 12-hour form, then the kind.
TEST_F(AliasUtility, LogKeyIsShortDateBlankLongTimeThenTheKind) {
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QLocale system = QLocale::system();
    const QString key = aliasset::TFormMain::logKey(when, "Err");
    EXPECT_TRUE(key.startsWith(system.toString(when.date(), QLocale::ShortFormat) + " ")) << key.toStdString();
    // the clock time to the second, no time-zone name, then the kind
    EXPECT_TRUE(key.endsWith("05:06:07Err") || key.endsWith("5:06:07 AMErr")) << key.toStdString();
    // A '=' would split the log line in the wrong place.
    EXPECT_FALSE(aliasset::TFormMain::logKey(when, "Err").contains('='));
}

TEST_F(AliasUtility, ItemWithoutSemicolonRaisesBeforeTheConfigurationIsRead) {
    // No configuration file at all: the item is refused first.
    try {
        // Without a ';' between node and entry the call throws before it opens the configuration,
        // so no file is created.
        aliasset::SetConfigParameter("\\SYSTEM\\INIT\\LOCAL SHARE", "TRUE");
        FAIL() << "no error";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.message(),
                  "Invalid parameter passed to function.  There must be a semi-colon delimited sting passed");
    }
    EXPECT_FALSE(QFile::exists(engineFile));
}

// The node is given in lower case and still matches, while the entry name is matched exactly;
// every duplicate of that name changes and the other entries keep their order.
TEST_F(AliasUtility, SetConfigParameterChangesEveryEntryOfExactlyThatName) {
    writeEngine("[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\nlocal share=keep\nLOCAL SHARE=FALSE\nOTHER=1\n");
    aliasset::SetConfigParameter("\\system\\init\\;LOCAL SHARE", "TRUE");
    EXPECT_EQ(engine().readNode("\\SYSTEM\\INIT"),
              QList<db::ConfigEntry>(
                  {{"LOCAL SHARE", "TRUE"}, {"local share", "keep"}, {"LOCAL SHARE", "TRUE"}, {"OTHER", "1"}}));
    // Only the first ";" separates node and entry.
    writeEngine("[\\N]\nA;B=x\n");
    aliasset::SetConfigParameter("\\N;A;B", "y");
    EXPECT_EQ(engine().readNode("\\N"), QList<db::ConfigEntry>({{"A;B", "y"}}));
}

// An engine error ends the run with exit code 1 and one error box captioned with the application
// title, and it leaves no log, not even the starting entry. The three cases lack the system LOCAL
// SHARE entry, lack the driver node, or hold an unreadable line.
TEST_F(AliasUtility, EngineErrorEndsTheProgramWithItsTextAndNoLog) {
    const struct {
        QByteArray engine;
        QString text;
    } cases[] = {
        {"[\\DATABASES\\shape\\DB INFO]\nPATH=/x\n[\\DRIVERS\\PARADOX\\INIT]\nNET DIR=/n\n[\\SYSTEM\\INIT]\nOTHER=1\n",
         "\\SYSTEM\\INIT\\;LOCAL SHARE entry was not found in configuration file."},
        {"[\\DATABASES\\shape\\DB INFO]\nPATH=/x\n[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n",
         "Node \\DRIVERS\\PARADOX\\INIT\\ was not found in configuration file."},
        {"[\\DATABASES\\shape\\DB INFO]\nbroken line\n", QString()},
    };
    writeSettings("dbAliasPath=/srv/shapes\n");
    for (const auto& c : cases) {
        writeEngine(c.engine);
        boxes.clear();
        EXPECT_EQ(runOnce(), 1);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].caption, dialogs::applicationTitle());
        EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
        // The unreadable file's message is not compared; only its box and exit code are checked.
        if (!c.text.isEmpty()) {
            EXPECT_EQ(boxes.boxes[0].text, c.text);
        }
        EXPECT_FALSE(QFile::exists(logFile()));
    }
}

// Runs the staged executable, copied into the test folder, as a separate offscreen process that
// points SUITE_DB_CONFIG at the test's file. This covers the whole program from start to exit.
TEST_F(AliasUtility, ProgramRunsThroughFromItsFolderAndEnds) {
    const QString staged = testsupport::stagedPath("suite/aliset/aliset");
    ASSERT_TRUE(QFile::exists(staged));
    ASSERT_TRUE(QFile::copy(staged, folder + "/aliset"));
    writeEngine(engineWithShape);
    writeSettings("dbAliasPath=" + dir.filePath("shapes").toUtf8() + "\n");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SUITE_DB_CONFIG", engineFile);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(folder + "/aliset", {});
    // The wait is bounded, so a program that hangs fails here instead of blocking the suite.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(messages(), QStringList({"Action1 starting", "Action1 ending"}));
    EXPECT_EQ(engine().aliasParameter("shape", "PATH"), dir.filePath("shapes"));
}

// Checks the settings shipped in the staged install tree: the path is the relative "database",
// which ReadAliasPath resolves against the top of the tree, two folders above suite/aliset.
TEST(ShippedAliasSettings, NameTheSectionDatabaseOfTheInstallTree) {
    const QDir stage(qEnvironmentVariable("SUITE_STAGE"));
    kv::TInfo settings;
    ASSERT_TRUE(settings.LoadFromFile(stage.filePath("suite/aliset/ldcfg.ini")));
    // Relative, so the tree can be moved.
    EXPECT_EQ(settings.GetValue("dbAliasPath"), "database");
    aliasset::TFormMain form(stage.filePath("suite/aliset"));
    ASSERT_TRUE(form.ReadAliasPath());
    EXPECT_EQ(form.AliasPath, QDir::cleanPath(stage.filePath("database")));
}

TEST_F(AliasUtility, RelativeAliasPathIsTakenFromTheTopOfTheInstallTree) {
    // Relative values resolve from the top of the tree, two folders above the utility's own, and
    // ".." can leave the tree. Backslashes become slashes, a relative value loses its trailing
    // separator, and absolute and double-backslash paths keep their place.
    const QString top = dir.filePath("tree");
    const QString utility = top + "/suite/aliset";
    ASSERT_TRUE(QDir().mkpath(utility));
    const struct {
        const char* value;
        QString path;
    } cases[] = {
        {"database", top + "/database"}, {"data\\shapes\\", top + "/data/shapes"},
        {"./db", top + "/db"},           {"../elsewhere", dir.filePath("elsewhere")},
        {"/srv/shapes", "/srv/shapes"},  {"\\\\server\\shapes", "//server/shapes"},
    };
    for (const auto& c : cases) {
        testsupport::writeFile(utility + "/ldcfg.ini", QByteArray("dbAliasPath=") + c.value + "\n");
        aliasset::TFormMain form(utility);
        ASSERT_TRUE(form.ReadAliasPath()) << c.value;
        EXPECT_EQ(form.AliasPath, QDir::toNativeSeparators(c.path)) << c.value;
    }
}

// An unattended run never stops at a full log: the oldest entries go.
TEST_F(AliasUtility, FullLogDropsItsOldestEntriesAndIsStillWritten) {
    writeEngine(engineWithShape);
    writeSettings("dbAliasPath=/srv/shapes\n");
    // The log is at capacity or 40 entries over. The run's two new entries push out the oldest, so
    // the log stays at Capacity: with Capacity pairs the first kept is run 3, with Capacity + 40
    // it is run 43.
    const struct {
        int pairs;
        int firstKept;
    } cases[] = {{kv::TInfo::Capacity, 3}, {kv::TInfo::Capacity + 40, 43}};
    for (const auto& c : cases) {
        QByteArray old;
        for (int i = 1; i <= c.pairs; ++i)
            old += "old " + QByteArray::number(i) + "Info=run " + QByteArray::number(i) + "\r\n";
        testsupport::writeFile(logFile(), old);
        boxes.clear();
        EXPECT_EQ(runOnce(), 0);
        EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('|').toStdString();
        const QList<LogEntry> entries = log();
        ASSERT_EQ(entries.size(), kv::TInfo::Capacity);
        EXPECT_EQ(entries.first().message, QString("run %1").arg(c.firstKept));
        // The run's own two entries are the newest, at the end.
        EXPECT_EQ(entries[kv::TInfo::Capacity - 2].message, "Action1 starting");
        EXPECT_EQ(entries.last().message, "Action1 ending");
        EXPECT_EQ(engine().aliasParameter("shape", "PATH"), QString("/srv/shapes"));
    }
    // Many runs later the log still takes each run's entries.
    for (int run = 0; run < 3; ++run) EXPECT_EQ(runOnce(), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(log().size(), kv::TInfo::Capacity);
    // Three more runs add six entries and drop six, moving the first kept from run 43 to run 49.
    EXPECT_EQ(log().first().message, QString("run %1").arg(43 + 6));
}
