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
}

class UnwritableDatabase : public ::testing::TestWithParam<testsupport::UnwritableCase> {};

TEST_P(UnwritableDatabase, OneMessageNamesTheFileAndTheProgramEnds) {
    const testsupport::UnwritableCase& c = GetParam();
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
    const QString explained = QStringLiteral(
        "\nThe design programs mark the sections they screen in it, so the database and its folder "
        "must be writable by whoever runs them.");
    QString first;
    if (c.what == testsupport::Unwritable::File)
        first = "The section database " + file + " cannot be written: " + file + ": Permission denied." + explained;
    else if (QLatin1String(c.journalMode) == QLatin1String("delete"))
        first = "The section database " + file + " cannot be written: " + folder + ": Permission denied." + explained;
    else  // a log that cannot be made beside it: the database cannot even be read
        first = "Cannot locate index table INDEX.DB\nDatabase " + file +
                ": cannot prepare statement: attempt to write a readonly database (" + folder + ": Permission denied)";
    EXPECT_EQ(run.reports,
              (QStringList{"box " + first, "box Application will be shut down", "terminations 1", "splash gone"}))
        << run.output.toStdString();

    database.writable();
    EXPECT_EQ(testsupport::readFile(file), before) << "the program wrote into the database";
    EXPECT_EQ(testsupport::screeningMarksInFile(file), 0);
}

INSTANTIATE_TEST_SUITE_P(
    OrdinaryUser, UnwritableDatabase,
    ::testing::Values(testsupport::UnwritableCase{"ReadOnlyFileWithLog", testsupport::Unwritable::File, "wal"},
                      testsupport::UnwritableCase{"ReadOnlyFileWithJournal", testsupport::Unwritable::File, "delete"},
                      testsupport::UnwritableCase{"ReadOnlyFolderWithJournal", testsupport::Unwritable::Folder,
                                                  "delete"},
                      testsupport::UnwritableCase{"ReadOnlyFolderWithLog", testsupport::Unwritable::Folder, "wal"}));

}  // namespace
