/*
 * Checks text::readIniString against one written file. Section and key names match in any letter
 * case and values are trimmed of spaces. An empty value stays empty, and a missing key, section or
 * file gives the supplied default.
 */
#include "platform/text/IniFile.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(IniFile, ReadsAValueCaseBlind) {
    QTemporaryDir dir;
    const QString path = testsupport::writeFile(
        dir.filePath("cd_vesk.ini"), "; comment\n[other]\nworking=nope\n[General]\n  Working = /data/work  \nempty=\n");
    EXPECT_EQ(text::readIniString(path, "general", "working", "x"), QStringLiteral("/data/work"));
    EXPECT_EQ(text::readIniString(path, "GENERAL", "WORKING", "x"), QStringLiteral("/data/work"));
    EXPECT_EQ(text::readIniString(path, "general", "empty", "x"), QString());
    EXPECT_EQ(text::readIniString(path, "general", "missing", "dflt"), QStringLiteral("dflt"));
    EXPECT_EQ(text::readIniString(path, "absent", "working", "dflt"), QStringLiteral("dflt"));
    EXPECT_EQ(text::readIniString(dir.filePath("none.ini"), "general", "working", "d"), QStringLiteral("d"));
}
