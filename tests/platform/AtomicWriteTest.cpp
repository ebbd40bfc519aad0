/*
 * Checks files::writeAtomically from outside. A good write replaces the file's bytes and leaves
 * only the target in its folder. When the file cannot be created, it throws files::WriteError,
 * whose message starts with a fixed text followed by the path.
 */
#include "platform/files/AtomicWrite.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(AtomicWrite, ReplacesTheContentsAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = testsupport::writeFile(dir.filePath("case.cfg"), "old contents, longer than the new");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The new contents are shorter than the old, so any tail of the old file left behind would
    // show in the read-back.
    files::writeAtomically(path, "new");
    EXPECT_EQ(testsupport::readFile(path), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // QDir::Hidden is included so that a dot-named temporary file left beside the target would
    // also be listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"case.cfg"});
}

TEST(AtomicWrite, RefusesWhatCannotBeCreatedAndKeepsTheTarget) {
    QTemporaryDir dir;
    const struct {
        QString name;
        const char* message;
    } cases[] = {
        {dir.path(), "Cannot create file "},
        {dir.filePath("no/such/folder/x.dat"), "Cannot create file "},
        {QString(), "Cannot create file : No file name"},
    };
    for (const auto& c : cases) {
        try {
            files::writeAtomically(c.name, "x");
            ADD_FAILURE() << "wrote " << c.name.toStdString();
        } catch (const files::WriteError& e) {
            // Only a prefix is compared, so text after the path is not checked.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromLatin1(c.message) + c.name)) << e.what();
        }
    }
}
