// A section database the user may read but not write: the design program
// says so once, naming the file and the reason, and ends as it does without
// an index table; nothing is written and no start-up window stays.
#include "MainFormFixture.h"
#include "common/OrdinaryUser.h"
#include "common/QStringPrint.h"
#include "common/ScreeningMarkCount.h"
#include "frame/Splash.h"

#include <QApplication>

using namespace frame;

namespace {

// The beam-column program started as an ordinary user on the database the
// parent test prepared; it reports its messages and how it ended.
class OrdinaryUserStart : public testsupport::MainFormFixture {
protected:
    void SetUp() override {
        database = testsupport::childDatabaseFolder();
        if (database.isEmpty()) GTEST_SKIP() << "runs as the child of the tests below";
        MainFormFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(testsupport::becomeOrdinaryUser(tree.path()));
        shapeAlias.reset();
        shapeAlias.emplace(database);
    }
    QString database;
};

TEST_F(OrdinaryUserStart, ChildProgram) {
    TMainForm& main = make();
    for (const QString& text : boxes.texts()) testsupport::reportToParent(QStringLiteral("box ") + text);
    testsupport::reportToParent(QStringLiteral("terminations %1").arg(terminations));
    bool splashShown = main.SplashForm != nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets())
        splashShown = splashShown || (qobject_cast<const TSplashForm*>(window) && window->isVisible());
    testsupport::reportToParent(QStringLiteral("splash %1").arg(splashShown ? "shown" : "gone"));
    // A program that started screens its sections, and marks them.
    if (terminations == 0)
        testsupport::reportToParent(
            QStringLiteral("marked %1")
                .arg(testsupport::screeningMarksInFile(database + QLatin1Char('/') + db::databaseFileName()) > 0
                         ? "yes"
                         : "no"));
}

// What a refused start reports, `first` being its first message.
QStringList refusedStart(const QString& first) {
    return {"box " + first, "box Application will be shut down", "terminations 1", "splash gone"};
}

// The one message of a database that cannot be written, for `denied`, the
// file or folder that the system refused.
QString cannotBeWritten(const QString& file, const QString& denied) {
    return "The section database " + file + " cannot be written: " + denied +
           ": Permission denied.\nThe design programs mark the sections they screen in it, so the database and "
           "its folder must be writable by whoever runs them.";
}

class UnwritableDatabase : public ::testing::TestWithParam<testsupport::UnwritableCase> {};

TEST_P(UnwritableDatabase, OneMessageNamesTheFileAndTheProgramEnds) {
    const testsupport::UnwritableCase& c = GetParam();
    if (c.what == testsupport::Unwritable::Installed && !testsupport::canBecomeOtherUsers())
        GTEST_SKIP() << "the owner of an installed file may write it";
    const testsupport::UnwritableDatabase database(
        [](const QString& folder) { sectionstest::writeSectionDatabase(folder); }, c.what,
        QLatin1String(c.journalMode));
    const QByteArray before = testsupport::readFile(database.file());

    const testsupport::ChildRun run =
        testsupport::runAsOrdinaryUser(QStringLiteral("OrdinaryUserStart.ChildProgram"), database.folder());
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString file = database.file();
    const QString folder = database.folder();
    QString first;
    if (c.what != testsupport::Unwritable::Folder)
        first = cannotBeWritten(file, file);
    else if (QLatin1String(c.journalMode) == QLatin1String("delete"))
        first = cannotBeWritten(file, folder);
    else  // a log that cannot be made beside it: the database cannot even be read
        first = "Cannot locate index table INDEX.DB\nDatabase " + file +
                ": cannot prepare statement: attempt to write a readonly database (" + folder + ": Permission denied)";
    EXPECT_EQ(run.reports, refusedStart(first)) << run.output.toStdString();

    database.writable();
    EXPECT_EQ(testsupport::readFile(file), before) << "the program wrote into the database";
    EXPECT_EQ(testsupport::screeningMarksInFile(file), 0);
}

// One start of the program by one user, and whether it is refused.
struct Start {
    testsupport::Account user;
    bool refused;
};

// Each user's starts, one after another, before and after `mend` makes the
// database writable for them all.
struct MendedCase {
    const char* name;
    bool twoUsers;  // needs root, to become them
    std::function<std::unique_ptr<testsupport::UnwritableDatabase>()> make;
    std::function<void(const testsupport::UnwritableDatabase&)> mend;
    std::vector<Start> before;
    std::vector<Start> after;
};

void PrintTo(const MendedCase& c, std::ostream* out) { *out << c.name; }

void writeDatabase(const QString& folder) { sectionstest::writeSectionDatabase(folder); }

class MendedDatabase : public ::testing::TestWithParam<MendedCase> {};

// A refused start leaves nothing beside the database that outlives the cause:
// once the database is writable for a user, that user's program starts with
// no message, whoever was refused before and whatever their umask.
TEST_P(MendedDatabase, EveryoneWhoMayWriteItStartsOnceItIsMended) {
    const MendedCase& c = GetParam();
    if (c.twoUsers && !testsupport::canBecomeOtherUsers()) GTEST_SKIP() << "only root can become two users";
    const auto database = c.make();
    const QString file = database->file();
    const QStringList refused = refusedStart(cannotBeWritten(file, file));
    const auto start = [&](const Start& s, const char* when) {
        const testsupport::ChildRun run = testsupport::runAsOrdinaryUser(
            QStringLiteral("OrdinaryUserStart.ChildProgram"), database->folder(), s.user);
        ASSERT_TRUE(run.finished) << run.output.toStdString();
        const QStringList expected = s.refused ? refused : QStringList{"terminations 0", "splash gone", "marked yes"};
        EXPECT_EQ(run.reports, expected) << when << " the database was mended, user " << s.user.uid << "\n"
                                         << run.output.toStdString();
    };
    for (const Start& s : c.before) start(s, "before");
    c.mend(*database);
    for (const Start& s : c.after) start(s, "after");
    EXPECT_EQ(database->filesBeside(), QStringList{QStringLiteral("shapes.sqlite-users")});
}

INSTANTIATE_TEST_SUITE_P(OrdinaryUser, MendedDatabase,
                         ::testing::Values(
                             // A tree copied from read-only media: the user makes the file writable.
                             MendedCase{"ReadOnlyFileMadeWritable",
                                        false,
                                        [] {
                                            return std::make_unique<testsupport::UnwritableDatabase>(
                                                writeDatabase, testsupport::Unwritable::File, QString());
                                        },
                                        [](const testsupport::UnwritableDatabase& d) { d.setModes(0666, 0777); },
                                        {{testsupport::nobody(), true}},
                                        {{testsupport::nobody(), false}, {testsupport::nobody(), false}}},
                             // The folder given to a group, the file made group-writable only
                             // after the first engineer was refused.
                             MendedCase{
                                 "GroupSetupFinishedLate",
                                 true,
                                 [] { return testsupport::UnwritableDatabase::givenToTheEngineers(writeDatabase); },
                                 [](const testsupport::UnwritableDatabase& d) { d.setModes(0664, 02775); },
                                 {{testsupport::engineer(1), true}, {testsupport::engineer(2), true}},
                                 {{testsupport::engineer(1), false},
                                  {testsupport::engineer(2), false},
                                  {testsupport::engineer(1), false}}}));

INSTANTIATE_TEST_SUITE_P(
    OrdinaryUser, UnwritableDatabase,
    ::testing::Values(testsupport::UnwritableCase{"ReadOnlyFileWithLog", testsupport::Unwritable::File, "wal"},
                      testsupport::UnwritableCase{"ReadOnlyFileWithJournal", testsupport::Unwritable::File, "delete"},
                      testsupport::UnwritableCase{"ReadOnlyFolderWithJournal", testsupport::Unwritable::Folder,
                                                  "delete"},
                      testsupport::UnwritableCase{"ReadOnlyFolderWithLog", testsupport::Unwritable::Folder, "wal"},
                      testsupport::UnwritableCase{"InstalledByRoot", testsupport::Unwritable::Installed, ""}));

}  // namespace
