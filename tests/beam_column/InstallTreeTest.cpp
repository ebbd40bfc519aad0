/*
 * Checks the staged install tree and what survives moving it. The splash picture and help pages
 * are read in the staged tarvox folder. For a tree copied from the staging folder and one laid out
 * by cmake --install, the tests check that the file lists match and that no text file holds the
 * staging path. They also check that the working folder and database resolve inside the moved tree
 * and that the tree's alias utility rewrites an engine configuration. MovedTree's SetUp builds the
 * tree in a temporary directory and hides SUITE_SHAPE_DIR, which TearDown restores.
 */
#include "common/TestSupport.h"
#include "frame/Paths.h"
#include "launcher/OInfo.h"
#include "platform/db/AliasFolder.h"
#include "platform/db/EngineConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

TEST(InstallTree, SplashPictureBesideTheProgram) {
    QImageReader reader(testsupport::stagedPath(QStringLiteral("suite/tarvox/splash1.bmp")));
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage picture = reader.read();
    EXPECT_EQ(picture.size(), QSize(400, 160)) << reader.errorString().toStdString();
}

TEST(InstallTree, HelpPagesAndEveryLinkTheyHold) {
    const QDir folder(testsupport::stagedPath(QStringLiteral("suite/tarvox")));
    const QString entry = folder.filePath(QStringLiteral("bcdhelpv0.html"));
    QStringList pages{entry};
    QStringList visited;
    // The capture stops at a quote or '#', so fragments are cut off and links that are only a
    // fragment do not match.
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)\""));
    while (!pages.isEmpty()) {
        // canonicalFilePath is empty for a missing file, and together with visited it stops the
        // walk from looping between pages; at least five distinct pages must be reached.
        const QString page = QFileInfo(pages.takeFirst()).canonicalFilePath();
        if (page.isEmpty() || visited.contains(page)) continue;
        visited << page;
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = QFileInfo(page).dir().filePath(match.next().captured(1));
            EXPECT_TRUE(QFileInfo::exists(target)) << page.toStdString() << " -> " << target.toStdString();
            if (target.endsWith(QStringLiteral(".html"))) pages << target;
        }
    }
    EXPECT_GE(visited.size(), 5);
}

namespace {

QString stageFolder() { return QDir::cleanPath(qEnvironmentVariable("SUITE_STAGE")); }

// Copies the folder `from` into `to` whole, keeping the files' permissions.
bool copyTree(const QString& from, const QString& to) {
    // Hidden entries are included; any failed mkpath or copy returns false, and QFile::copy also
    // fails when the target already exists.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    if (!QDir().mkpath(to)) return false;
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(entry.filePath());
        if (entry.isDir() ? !QDir().mkpath(target) : !QFile::copy(entry.filePath(), target)) return false;
    }
    return true;
}

// Every file of the tree, relative to its top, the working folder's content left out.
QStringList filesOf(const QString& root) {
    QStringList files;
    // Only files are listed, so empty folders do not count; the list is sorted so two trees
    // compare as plain lists.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(root).relativeFilePath(it.next());
        if (!file.startsWith(QStringLiteral("work/"))) files << file;
    }
    files.sort();
    return files;
}

enum class TreeKind { Copied, Installed };

// The staged tree put somewhere else, as a user copies it or as the install step lays it out.
class MovedTree : public ::testing::TestWithParam<TreeKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The variable is saved and unset for the test's duration; qgetenv gives a null array when
        // it was unset, which TearDown uses to decide whether to restore it.
        savedShapeDir = qgetenv("SUITE_SHAPE_DIR");
        qunsetenv("SUITE_SHAPE_DIR");
        // The folder name holds a space, so every path used below contains one.
        root = dir.filePath(QStringLiteral("moved tree"));
        if (GetParam() == TreeKind::Copied) {
            ASSERT_TRUE(copyTree(stageFolder(), root));
        } else {
            QProcess install;
            install.setProcessChannelMode(QProcess::MergedChannels);
            // Runs cmake --install on the build folder with the tree as prefix; merged output
            // channels let a failure print the whole log, and the wait is capped at 120 seconds.
            install.start(
                QStringLiteral(SUITE_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(SUITE_BUILD_FOLDER), QStringLiteral("--prefix"), root});
            ASSERT_TRUE(install.waitForFinished(120000));
            ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
        }
    }
    void TearDown() override {
        if (!savedShapeDir.isNull()) qputenv("SUITE_SHAPE_DIR", savedShapeDir);
    }

    QTemporaryDir dir;
    QString root;
    QByteArray savedShapeDir;
};

}  // namespace

TEST_P(MovedTree, LaysOutTheStagedTree) {
    // The moved tree must hold exactly the staged files apart from work/, and work/ itself must
    // exist as a folder.
    EXPECT_EQ(filesOf(root), filesOf(stageFolder()));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/work")).isDir());
    for (const char* program : {"suite/tarvox/tarvox", "suite/aliset/aliset", "tbk/browser"})
        EXPECT_TRUE(QFileInfo(root + QLatin1Char('/') + QLatin1String(program)).isExecutable()) << program;
}

TEST_P(MovedTree, NoFileNamesTheBuildFolder) {
    // The staging path is searched for as raw bytes in .ini, .dat, .html and .HTM files only; the
    // extension match is case-sensitive.
    const QByteArray stage = stageFolder().toUtf8();
    for (const QString& file : filesOf(root)) {
        if (!file.endsWith(QStringLiteral(".ini")) && !file.endsWith(QStringLiteral(".dat")) &&
            !file.endsWith(QStringLiteral(".html")) && !file.endsWith(QStringLiteral(".HTM")))
            continue;
        QFile text(root + QLatin1Char('/') + file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_FALSE(text.readAll().contains(stage)) << file.toStdString();
    }
}

TEST_P(MovedTree, WorkingFolderAndDatabaseAreItsOwn) {
    const QString top = root + QLatin1Char('/');
    // The same work/ folder, in native separators, is expected from the top and from two levels
    // above the tarvox folder.
    EXPECT_EQ(frame::cdWorkingFolder(top), QDir::toNativeSeparators(top + QStringLiteral("work/")));
    EXPECT_EQ(frame::cdWorkingFolder(frame::UpDirs(top + QStringLiteral("suite/tarvox/"), 2)),
              QDir::toNativeSeparators(top + QStringLiteral("work/")));
    const QString database = db::shippedDatabaseFolder(top + QStringLiteral("suite/tarvox"));
    EXPECT_EQ(database, QDir::cleanPath(top + QStringLiteral("database")));
    EXPECT_TRUE(QFileInfo(database + QStringLiteral("/shapes.sqlite")).isFile());
}

// The tree's own alias utility, run in it, points the alias at the tree's database.
TEST_P(MovedTree, AliasUtilityPointsTheAliasAtTheTreesDatabase) {
    // The engine file lies outside the tree and starts with a stale PATH for the shape alias;
    // SUITE_DB_CONFIG points the utility at it and the offscreen platform lets it run without a
    // display.
    const QString engineFile = dir.filePath(QStringLiteral("engine.cfg"));
    QFile engine(engineFile);
    ASSERT_TRUE(engine.open(QIODevice::WriteOnly));
    engine.write(
        "[\\DATABASES\\shape\\DB INFO]\nPATH=/old/place\nLOCAL SHARE=FALSE\n"
        "[\\DRIVERS\\PARADOX\\INIT]\nNET DIR=/somewhere\n[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n");
    engine.close();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SUITE_DB_CONFIG"), engineFile);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(root + QStringLiteral("/suite/aliset/aliset"), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    // After the run, the alias PATH must be the tree's database folder in native separators.
    EXPECT_EQ(db::EngineConfig::open(engineFile).aliasParameter(QStringLiteral("shape"), QStringLiteral("PATH")),
              QDir::toNativeSeparators(root + QStringLiteral("/database")));
    kv::TInfo log;
    log.LoadFromFile(root + QStringLiteral("/suite/aliset/ldlog.txt"));
    // The last two log lines must be the start and end markers, showing the action ran to its end.
    ASSERT_GE(log.Count(), 2);
    EXPECT_EQ(log.valueAt(log.Count() - 2), QStringLiteral("Action1 starting"));
    EXPECT_EQ(log.valueAt(log.Count() - 1), QStringLiteral("Action1 ending"));
}

// Names the instances Copied and Installed instead of numeric indices.
INSTANTIATE_TEST_SUITE_P(InstallTree, MovedTree, ::testing::Values(TreeKind::Copied, TreeKind::Installed),
                         [](const auto& info) {
                             return std::string(info.param == TreeKind::Copied ? "Copied" : "Installed");
                         });
