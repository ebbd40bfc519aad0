/*
 * Tests the path helpers against fixed tables and a temporary folder. `UpDirs` climbs folders in a
 * text path, accepting `/` and `\` and a drive colon, and stops at the top. `commandLineFile`
 * makes a relative name absolute against the current folder. `cdWorkingFolder` reads a `working`
 * entry from `cd_vesk.ini` in the given root and falls back to the root.
 */
#include "frame/Paths.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace frame;

TEST(UpDirs, FoldersAboveAFolder) {
    struct Case {
        const char* path;
        int levels;
        const char* expected;
    };
    // Results keep a trailing separator. For example, `/opt/stage/suite/tarvox/` up two drops
    // `tarvox` and then `suite`, giving `/opt/stage/`.
    const Case cases[] = {
        {"C:\\Suite\\Beam\\Tarvox\\", 2, "C:\\Suite\\"},
        {"X:\\A\\B\\", 1, "X:\\A\\"},
        {"X:\\A\\B\\", 2, "X:\\"},
        {"C:\\Tarvox\\", 2, "C\\"},  // the drive colon counts as a separator
        {"/opt/stage/suite/tarvox/", 2, "/opt/stage/"},
        {"/opt/stage/suite/tarvox/", 1, "/opt/stage/suite/"},
        {"/opt/stage/suite/tarvox/", 0, "/opt/stage/suite/tarvox/"},
        {"/a/", 2, "/"},                                    // fewer levels than asked: the top
        {"/opt\\stage/suite\\tarvox/", 2, "/opt\\stage/"},  // both separators
        {"/opt/stage/suite/tarvox", 2, "/opt/stage/"},      // no trailing separator: the folder it names
        {"/data/a:b/c/", 1, "/data/a:b/"},                  // a colon inside a name is no separator
        {"", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpDirs(QString::fromLatin1(c.path), c.levels), QString::fromLatin1(c.expected))
            << c.path << " up " << c.levels;
}

// The current folder is changed here, so the relative case is checked against a known place.
TEST(CommandLineFile, RelativeNamesAreTakenFromTheStartFolder) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // The folder is read back from `QDir`, so the expected path has the same form that
    // `commandLineFile` sees.
    const QString start = QDir::currentPath();
    EXPECT_EQ(commandLineFile(QStringLiteral("Frame1.cfg")), start + QStringLiteral("/Frame1.cfg"));
    EXPECT_EQ(commandLineFile(QStringLiteral("/srv/cases/Frame1.cfg")), QStringLiteral("/srv/cases/Frame1.cfg"));
    EXPECT_EQ(commandLineFile(QString()), QString());
    // Restored so later tests are not run from a removed temporary folder.
    QDir::setCurrent(previous);
}

TEST(CdWorkingFolder, RelativeAbsoluteAndMissing) {
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/");
    // No file: the root itself.
    EXPECT_EQ(cdWorkingFolder(root), root);

    struct Case {
        const char* ini;
        QString expected;
    };
    // Section and key match in any case. Backslashes become `/` with one trailing separator, an
    // absolute value replaces the root, and a missing key or another section falls back to the
    // root.
    const Case cases[] = {
        {"[general]\nworking=work\n", root + QStringLiteral("work/")},
        {"[General]\nWORKING=jobs\\2026\\\n", root + QStringLiteral("jobs/2026/")},
        {"[general]\nworking=/srv/cases\n", QStringLiteral("/srv/cases/")},
        {"[general]\nother=1\n", root},
        {"[other]\nworking=work\n", root},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for each case, so every case reads only its own text.
        testsupport::writeFile(root + QStringLiteral("cd_vesk.ini"), QByteArray(c.ini));
        EXPECT_EQ(cdWorkingFolder(root), c.expected) << c.ini;
    }
}
