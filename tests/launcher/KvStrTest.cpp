/*
 * Table-driven checks of the launcher's string helpers: trimming blanks, counting and picking
 * delimited tokens, cleaning paths and taking their folder. Each case table pairs an input with
 * its expected output, and a failure prints the input. The last two tests put recording fakes in
 * place of the dialogs and the shell, so a message box or a program start is captured instead of
 * shown or run.
 */
#include "launcher/kvStr.h"

#include "launcher/RecordingShell.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Expected paths go through the host's separator so that they match CleanPath's output on any
// platform.
QString host(QString path) { return QDir::toNativeSeparators(path); }

}  // namespace

TEST(KvStr, TrimBlanksRemovesSpacesAndTabsOnly) {
    const struct {
        QString in, out;
    } cases[] = {
        {"  a b\t", "a b"}, {"\t\tx", "x"}, {" ", " "}, {"\t", "\t"}, {"  ", ""}, {"", ""}, {"\r a \r", "\r a \r"},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::TrimBlanks(c.in), c.out) << c.in.toStdString();
}

TEST(KvStr, CountTokens) {
    const struct {
        QString in;
        char delim;
        int count;
    } cases[] = {
        {"a=b=c", '=', 3}, {"   ", '=', 0},   {"", '=', 0},     {"\t\r\n", '=', 0}, {"abc", '=', 1},
        {"=", '=', 2},     {" a;b ", ';', 2}, {"a==b", '=', 3}, {"a=\x01", '=', 2},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::CountTokens(c.in, QLatin1Char(c.delim)), c.count) << c.in.toStdString();
}

TEST(KvStr, GetToken) {
    const struct {
        QString in;
        int n;
        QString out;
    } cases[] = {
        {"name=C:\\data", 1, "name"},
        {"name=C:\\data", 2, "C:\\data"},
        {"name=C:\\data", 3, ""},
        {"a==b", 1, "a"},
        {"a==b", 2, ""},
        {"a==b", 3, "b"},
        {"  key = value\t", 1, "key "},
        {"  key = value\t", 2, " value"},
        {"a=b=c", 2, "b"},
        {"=x", 1, ""},
        {"x=", 2, ""},
        {"", 1, ""},
        {"   ", 1, ""},
        {"only", 1, "only"},
        {"only", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kv::GetToken(c.in, c.n, QLatin1Char('=')), c.out) << c.in.toStdString() << " #" << c.n;
}

TEST(KvStr, CleanPathShortensSeparatorRunsAndUsesTheHostSeparator) {
    const struct {
        QString in, out;
    } cases[] = {
        {"  C:\\\\data\\\\\\shapes\\  ", host("C:/data/shapes/")},
        {"\\\\server\\\\share", host("//server/share")},
        {"//server//share", host("//server/share")},
        {"/opt//suite\\\\tbk/\\x.exe", host("/opt/suite/tbk/x.exe")},
        {"\t/srv/shapes\r\n", host("/srv/shapes")},
        {"C", ""},
        {"  x  ", ""},
        {"", ""},
        {"ab", "ab"},
        {"\\\\", host("//")},
        {"a\\\\", host("a/")},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::CleanPath(c.in), c.out) << c.in.toStdString();
}

TEST(KvStr, ExtractDirTakesTheTextBeforeTheLastSeparator) {
    const struct {
        QString in, out;
    } cases[] = {
        {"C:\\a\\b.exe", "C:\\a"},      {"b.exe", ""},        {"", ""},
        {"/opt/suite/x", "/opt/suite"}, {"/a\\b/c", "/a\\b"}, {"/x", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::ExtractDir(c.in), c.out) << c.in.toStdString();
}

TEST(KvStr, ShowInfoBoxUsesTheInformationIconWhateverTheCaption) {
    dialogs::RecordingDialogs boxes;
    // The caption doesn't pick the icon: even "Error" is shown as information.
    kv::ShowInfoBox("Error", "text");
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    EXPECT_EQ(boxes.boxes[0].text, "text");
    EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Information);
}

TEST(KvStr, RunProgramHandsProgramsDocumentsAndAddressesToTheShell) {
    QTemporaryDir dir;
    const QString program = dir.filePath("tool");
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    const QString document = dir.filePath("notes.txt");
    QFile doc(document);
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();

    RecordingShell shell;
    // RunProgram passes an executable file to startProgram with the given working folder, another
    // existing file to openDocument, and the web address to openUrl.
    kv::RunProgram(program, QString(), dir.path(), 5);
    kv::RunProgram(program, "-a \"two words\"", QString(), 5);
    kv::RunProgram(document, QString(), QString(), 5);
    kv::RunProgram("https://example.org/suite", QString(), QString(), 5);
    ASSERT_EQ(shell.calls.size(), 4);
    EXPECT_EQ(shell.calls[0].kind, "program");
    EXPECT_EQ(shell.calls[0].target, program);
    EXPECT_EQ(shell.calls[0].workDir, dir.path());
    // The argument string is split on blanks, and double quotes keep "two words" together as one
    // argument.
    EXPECT_EQ(shell.calls[1].arguments, QStringList({"-a", "two words"}));
    EXPECT_EQ(shell.calls[2].kind, "document");
    EXPECT_EQ(shell.calls[3].kind, "url");
    EXPECT_EQ(shell.calls[3].target, "https://example.org/suite");
}
