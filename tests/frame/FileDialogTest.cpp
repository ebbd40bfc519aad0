/*
 * Tests the file-dialog helpers and the main window's placement. The helpers turn
 * "description|pattern" filters into the host dialog's filter and swap file extensions, and a
 * scoped runner answers Execute in place of the user. Execute returns the runner's answer, and the
 * runner sees and can set the dialog's fields.
 */
#include "frame/FileDialog.h"

#include "frame/Main.h"

#include <gtest/gtest.h>

using namespace frame;

TEST(FileDialog, HostFilterFromDescriptionPatternPairs) {
    EXPECT_EQ(hostFilter(QStringLiteral("Configuration File (*.CFG)|*.CFG")),
              QStringLiteral("Configuration File (*.CFG)"));
    EXPECT_EQ(hostFilter(QStringLiteral("HTML file (*.htm)|*.htm")), QStringLiteral("HTML file (*.htm)"));
    // Pairs are joined with ";;". A description without patterns gets its semicolon-separated
    // patterns appended in parentheses, space-separated.
    EXPECT_EQ(hostFilter(QStringLiteral("Text|*.txt;*.log|All files (*.*)|*.*")),
              QStringLiteral("Text (*.txt *.log);;All files (*.*)"));
    EXPECT_EQ(hostFilter(QString()), QString());
}

TEST(FileDialog, RunnerAnswersInPlaceOfTheUserAndSeesTheSettings) {
    TFileDialog dialog(TFileDialog::Kind::Save);
    dialog.Title = QStringLiteral("Save Configuration File As");
    dialog.FileName = QStringLiteral("Default.cfg");
    QString seenTitle;
    {
        ScopedFileDialogRunner runner([&](TFileDialog& d) {
            seenTitle = d.Title;
            d.FileName = QStringLiteral("/jobs/Frame1.cfg");
            return true;
        });
        EXPECT_TRUE(dialog.Execute());
    }
    EXPECT_EQ(seenTitle, QStringLiteral("Save Configuration File As"));
    EXPECT_EQ(dialog.FileName, QStringLiteral("/jobs/Frame1.cfg"));

    // The first runner ended with its block. This one lasts to the end of the test, and its false
    // answer leaves FileName as it was.
    ScopedFileDialogRunner cancel([](TFileDialog&) { return false; });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/jobs/Frame1.cfg"));
}

TEST(ChangeFileExt, ReplacesOrAppendsTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/jobs/Frame1.cfg", "/jobs/Frame1.htm"}, {"C:\\Jobs\\Frame1.cfg", "C:\\Jobs\\Frame1.htm"},
        {"/jobs/Frame1", "/jobs/Frame1.htm"},     {"/jobs.old/Frame1", "/jobs.old/Frame1.htm"},
        {"/jobs/a.b.cfg", "/jobs/a.b.htm"},
    };
    // Only the last dot after the last path separator counts as an extension, so
    // "/jobs.old/Frame1" gains one.
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(changeFileExt(QString::fromLatin1(name), QStringLiteral(".htm")), QString::fromLatin1(expected));
}

TEST(MainWindowPlacement, CentredWith481AsHeightOfTheTop) {
    // x = (1024 - 640) / 2 = 192 and y = (768 - 481) / 2 = 143.5, dropped to 143.
    EXPECT_EQ(mainWindowPlacement(QSize(1024, 768)), QRect(192, 143, 640, 452));
    EXPECT_EQ(mainWindowPlacement(QSize(800, 600)), QRect(80, 59, 640, 452));
    EXPECT_EQ(mainWindowPlacement(QSize(1280, 1024)), QRect(320, 271, 640, 452));
    // A screen smaller than the window: fractions dropped towards zero.
    EXPECT_EQ(mainWindowPlacement(QSize(639, 480)), QRect(0, 0, 640, 452));
}
