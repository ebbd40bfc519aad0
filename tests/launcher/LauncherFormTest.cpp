/*
 * Tests the launcher window TForm1, built on a folder of its own: its fixed size, its button
 * layout and captions, and what each button does when pressed. A press reads merdat.dat anew and
 * looks up the button's name as a key. By the value's prefix it then opens a file found on an
 * optical drive, or hands an address to the shell, or joins the value to the launcher folder and
 * runs or opens that file. The fixture gives each test fresh recording dialogs and a recording
 * shell and resets the mount table afterwards. The last test checks the shipped data file and
 * pictures.
 */
#include "common/TestSupport.h"
#include "launcher/OInfo.h"
#include "launcher/RecordingShell.h"
#include "launcher/kvStr.h"
#include "launcher/mainUnit.h"
#include "platform/dialogs/RecordingDialogs.h"
#include "platform/shell/OpticalDrives.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

// Expected box texts; %1 takes a path in native form.
const QString missingText = "File: %1 is missing. Please reinstall MERLIX.";
const QString corruptText = "File %1 is corrupted. Operation aborted.";
const QString noCdText = "MERLIX CD-ROM cannot be found. Please insert MERLIX CD-ROM into the CD drive and try again.";

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The script header plus the owner-execute bit make RunProgram treat the file as a program rather
// than a document.
void makeExecutable(const QString& path) {
    testsupport::writeFile(path, "#!/bin/sh\n");
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A launcher folder of its own with a data file, a shell and boxes that record.
class LauncherForm : public ::testing::Test {
protected:
    void SetUp() override {
        folder = QDir(dir.path()).filePath("tbk");
        QDir().mkpath(folder);
        // The missing-file and corrupt-file texts quote the data file in this native form.
        dataFile = native(folder + "/merdat.dat");
    }
    // Clears any mount table a test set, so later tests read the host's table again.
    void TearDown() override { shell::setMountTableFile(QString()); }
    void writeData(const QByteArray& text) { testsupport::writeFile(folder + "/merdat.dat", text); }
    QToolButton* button(launcher::TForm1& form, const QString& name) { return form.findChild<QToolButton*>(name); }

    QTemporaryDir dir;
    QString folder;
    QString dataFile;
    dialogs::RecordingDialogs boxes;
    RecordingShell shell;
};

}  // namespace

TEST_F(LauncherForm, WindowCaptionSizeAndButtons) {
    launcher::TForm1 form(folder);
    EXPECT_EQ(form.windowTitle(), "MERLIX 2002");
    EXPECT_EQ(form.size(), QSize(615, 454));
    // Equal minimum and maximum sizes fix the window size, and the flags allow a minimize button
    // but no maximize button.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    const struct {
        const char* name;
        QRect geometry;
    } buttons[] = {
        {"btnMedia", {512, 182, 91, 28}},    {"btnBeam", {512, 215, 91, 28}},  {"btnColumn", {512, 248, 91, 28}},
        {"btnTarvoxen", {512, 281, 91, 28}}, {"btnShape", {512, 314, 91, 28}}, {"btnZRTURL", {465, 440, 148, 17}},
    };
    for (const auto& b : buttons) {
        QToolButton* found = button(form, b.name);
        ASSERT_NE(found, nullptr) << b.name;
        EXPECT_EQ(found->geometry(), b.geometry) << b.name;
        EXPECT_TRUE(found->autoRaise());
        EXPECT_EQ(found->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(form.StaticText1->text(), "Version 2002 - v.3.0");
    EXPECT_EQ(form.StaticText1->pos(), QPoint(8, 420));
    EXPECT_EQ(form.Image1->geometry(), QRect(0, 0, 615, 454));
}

// Every caption in one font, and each fits inside its button.
TEST_F(LauncherForm, CaptionsShareOneFontAndFitTheirButtons) {
    // The glyph is copied in before the form is built so that btnTarvoxen shows it, which the
    // image comparison at the end relies on.
    const QString glyph = testsupport::stagedPath("tbk/btnTarvoxen.png");
    ASSERT_TRUE(QFile::copy(glyph, folder + "/btnTarvoxen.png")) << glyph.toStdString();
    launcher::TForm1 form(folder);
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {
        {"btnMedia", "CD-ROM"},          {"btnBeam", "Beams"},   {"btnColumn", "Columns"},
        {"btnTarvoxen", "Beam-columns"}, {"btnShape", "Shapes"},
    };
    const QFont font = form.btnMedia->font();
    for (const auto& c : captions) {
        QToolButton* found = button(form, c.name);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->text(), c.caption);
        EXPECT_EQ(found->font(), font) << c.name;
        // In the shared font, each caption's width and line height must fit inside its button.
        EXPECT_LE(found->fontMetrics().horizontalAdvance(found->text()), found->width()) << c.name;
        EXPECT_LE(found->fontMetrics().height(), found->height()) << c.name;
    }
    // A lower bound keeps the shared font from shrinking to nothing just to make the captions fit.
    EXPECT_GE(QFontInfo(font).pixelSize(), 6);
    EXPECT_TRUE(button(form, "btnZRTURL")->text().isEmpty());
    // The caption is drawn over the glyph.
    const QImage withCaption = form.btnTarvoxen->grab().toImage();
    form.btnTarvoxen->setText(QString());
    // Clearing the caption changes the grabbed image, so the text is painted with the glyph rather
    // than hidden behind it.
    EXPECT_NE(form.btnTarvoxen->grab().toImage(), withCaption);
}

TEST_F(LauncherForm, EachMessageWithItsCaptionAndTheInformationIcon) {
    // No data file gives a Warning naming the file. An absent or empty key, including "btnShape "
    // with its trailing blank, gives a corrupt-file Error. A CD entry with no optical drive gives
    // the CD message. A path to a missing file gives a Warning naming that file under the launcher
    // folder.
    const struct {
        const char* data;  // nullptr: no data file
        const char* button;
        QString caption;
        QString text;
    } cases[] = {
        {nullptr, "btnShape", "Warning", missingText.arg(dataFile)},
        {"btnBeam=\\x\n", "btnShape", "Error", corruptText.arg(dataFile)},
        {"btnShape=\n", "btnShape", "Error", corruptText.arg(dataFile)},
        {"btnShape = \\x\n", "btnShape", "Error", corruptText.arg(dataFile)},
        {"btnMedia=[CD]\\media\\welcome.html\n", "btnMedia", "Error", noCdText},
        {"btnColumn=\\tools\\missing.exe\n", "btnColumn", "Warning",
         missingText.arg(native(folder + "/tools/missing.exe"))},
    };
    // The table points at a file that doesn't exist, so it can't be read and no optical drive is
    // found.
    shell::setMountTableFile(dir.filePath("no-mounts"));
    for (const auto& c : cases) {
        // Each case starts with no data file, writes one only when the case has text, and builds a
        // new form.
        QFile::remove(folder + "/merdat.dat");
        if (c.data) writeData(c.data);
        boxes.clear();
        launcher::TForm1 form(folder);
        button(form, c.button)->click();
        ASSERT_EQ(boxes.boxes.size(), 1) << c.button << " " << (c.data ? c.data : "(no file)");
        EXPECT_EQ(boxes.boxes[0].caption, c.caption);
        EXPECT_EQ(boxes.boxes[0].text, c.text);
        EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Information);
    }
    // Every case stops at its box before anything is started or opened.
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(LauncherForm, CaseBlindKeyStartsTheProgramInItsOwnFolder) {
    // The upper-case key in the file still matches btnShape, and the comment line before it is
    // skipped.
    writeData("; the launcher's buttons\r\nBTNSHAPE=\\tools\\viewer.exe\r\nbtnBeam=\\\\tools\\\\\\viewer.exe\r\n");
    makeExecutable(folder + "/tools/viewer.exe");
    launcher::TForm1 form(folder);
    form.btnShape->click();
    form.btnBeam->click();  // doubled separators are cleaned first
    EXPECT_TRUE(boxes.boxes.isEmpty());
    ASSERT_EQ(shell.calls.size(), 2);
    // The value is joined to the launcher folder, and the program starts with no arguments,
    // working in its own folder.
    for (const ShellCall& call : shell.calls) {
        EXPECT_EQ(call.kind, "program");
        EXPECT_EQ(call.target, native(folder + "/tools/viewer.exe"));
        EXPECT_EQ(call.workDir, native(folder + "/tools"));
        EXPECT_TRUE(call.arguments.isEmpty());
    }
}

TEST_F(LauncherForm, ADocumentBesideTheLauncherIsOpened) {
    // The value begins with "/", yet it is still taken under the launcher folder, and an existing
    // non-executable file is opened as a document.
    writeData("btnColumn=/docs/guide.html\n");
    testsupport::writeFile(folder + "/docs/guide.html", "<html/>");
    launcher::TForm1 form(folder);
    form.btnColumn->click();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].kind, "document");
    EXPECT_EQ(shell.calls[0].target, native(folder + "/docs/guide.html"));
}

TEST_F(LauncherForm, CdEntryOpensTheFileOfTheFirstDriveThatHoldsIt) {
    // The table lists the second disc first, but only the second disc holds the file, so the file
    // opens from there.
    const QString first = dir.filePath("media/disc1"), second = dir.filePath("media/disc2");
    QDir().mkpath(first);
    testsupport::writeFile(second + "/media/welcome.html", "x");
    testsupport::writeFile(
        dir.filePath("mounts"),
        ("/dev/sr1 " + second + " iso9660 ro 0 0\n/dev/sr0 " + first + " iso9660 ro 0 0\n").toUtf8());
    shell::setMountTableFile(dir.filePath("mounts"));
    writeData("btnMedia=[CD]\\media\\welcome.html\n");
    launcher::TForm1 form(folder);
    form.btnMedia->click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].kind, "document");
    EXPECT_EQ(shell.calls[0].target, native(second + "/media/welcome.html"));
}

TEST_F(LauncherForm, UrlEntryIsHandedToTheShellAndPrefixesAreExact) {
    writeData("btnZRTURL=[URL]https://example.org/merlix\nbtnShape=[url]https://example.org\n");
    launcher::TForm1 form(folder);
    form.btnZRTURL->click();
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0].kind, "url");
    EXPECT_EQ(shell.calls[0].target, "https://example.org/merlix");
    // A lower-case prefix is no prefix: the value is a path beside the launcher.
    form.btnShape->click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    // Without the exact "[URL]" prefix, the whole value, brackets included, is joined to the
    // launcher folder with no separator and then cleaned, so the pair of slashes after the scheme
    // collapses. No such file exists, hence the missing-file box.
    EXPECT_EQ(boxes.boxes[0].text, missingText.arg(native(folder + "[url]https:/example.org")));
}

// The form keeps no copy of the data. The second press sees the rewritten address, and the third,
// after the file is removed, shows the missing-file box.
TEST_F(LauncherForm, DataFileIsReadAnewOnEveryPress) {
    writeData("btnZRTURL=[URL]https://example.org/a\n");
    launcher::TForm1 form(folder);
    form.btnZRTURL->click();
    writeData("btnZRTURL=[URL]https://example.org/b\n");
    form.btnZRTURL->click();
    QFile::remove(folder + "/merdat.dat");
    form.btnZRTURL->click();
    ASSERT_EQ(shell.calls.size(), 2);
    EXPECT_EQ(shell.calls[1].target, "https://example.org/b");
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, missingText.arg(dataFile));
}

TEST_F(LauncherForm, OnlyButtonsAreServed) {
    writeData("Form1=[URL]https://example.org\n");
    launcher::TForm1 form(folder);
    // Called directly, the click handler does nothing when the sender is the form itself or null,
    // even though the data has a key with the form's name.
    form.btnShapeClick(&form);
    form.btnShapeClick(nullptr);
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Checks the data and pictures staged beside the launcher: after joining to the tbk folder and
// cleaning, each program button's value must lead to its program in a suite folder next to tbk.
TEST(ShippedLauncherData, ButtonsStartTheSuiteProgramsTheCdAndTheWebAddress) {
    const QString tbk = testsupport::stagedPath("tbk");
    kv::TInfo data;
    ASSERT_TRUE(data.LoadFromFile(tbk + "/merdat.dat"));
    const struct {
        const char* button;
        const char* program;
    } programs[] = {
        {"btnBeam", "kurvat"},
        {"btnColumn", "presmo"},
        {"btnTarvoxen", "tarvox"},
        {"btnShape", "shape"},
    };
    for (const auto& p : programs) {
        const QString path = kv::CleanPath(tbk + data.GetValue(p.button));
        // QDir::cleanPath on both sides resolves the "..", so the two spellings compare equal.
        EXPECT_EQ(QDir::cleanPath(path), QDir::cleanPath(tbk + "/../suite/" + p.program + "/" + p.program)) << p.button;
    }
    EXPECT_TRUE(data.GetValue("btnMedia").startsWith("[CD]"));
    EXPECT_TRUE(data.GetValue("btnZRTURL").startsWith("[URL]https://"));
    for (const char* picture :
         {"start.png", "btnMedia.png", "btnBeam.png", "btnColumn.png", "btnTarvoxen.png", "btnShape.png"})
        EXPECT_FALSE(QPixmap(tbk + "/" + picture).isNull()) << picture;
}
