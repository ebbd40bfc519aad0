/*
 * Tests the splash screen's placement and picture loading, the About form's texts and OK button,
 * and the sizes of the drawn built-in pictures. The InFolder fixture runs each splash test in a
 * fresh temporary folder set as current, since the splash reads splash1.bmp from the current
 * folder. It also sets the application title that error boxes use as their caption, and restores
 * both afterwards. Message boxes are collected by RecordingDialogs so tests can count them and
 * check their caption, icon and text.
 */
#include "common/TestSupport.h"
#include "frame/About.h"
#include "frame/Pictures.h"
#include "frame/ProgramDescription.h"
#include "frame/Splash.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace frame;

namespace {

// Runs the test in a folder of its own, as the program runs in its folder.
class InFolder : public ::testing::Test {
protected:
    // The old folder is saved before the assertion, so TearDown can restore it even when the
    // temporary folder could not be made and the test body is skipped.
    void SetUp() override {
        previous = QDir::currentPath();
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
        // This title is what the test expects as the caption of the splash's error box.
        dialogs::setApplicationTitle(QStringLiteral("Tarvoxen"));
    }
    // Restores the process-wide current folder and title so later tests are not affected.
    void TearDown() override {
        QDir::setCurrent(previous);
        dialogs::setApplicationTitle(QString());
    }
    QTemporaryDir dir;
    QString previous;
    dialogs::RecordingDialogs boxes;
};

// The middle pixel of the label's picture tells which image the splash ended up showing.
QColor centreColour(const QLabel* label) {
    const QImage image = label->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

TEST(SplashPlacement, CentredOnTheScreen) {
    // A 400x160 splash is centred with halves dropped. On 1024x768 it sits at (1024-400)/2 = 312
    // and (768-160)/2 = 304. On 801x601 it sits at 200.5, taken as 200, and 220.5, taken as 220.
    EXPECT_EQ(splashPlacement(QSize(1024, 768)), QRect(312, 304, 400, 160));
    EXPECT_EQ(splashPlacement(QSize(801, 601)), QRect(200, 220, 400, 160));
}

using SplashForm = InFolder;

TEST_F(SplashForm, LoadsThePictureFileOfTheCurrentFolder) {
    QImage red(400, 160, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QStringLiteral("splash1.bmp"), "BMP"));

    // The picture passed in is only a fallback: the red file in the folder wins, and no box is
    // raised.
    TSplashForm splash(QSize(1024, 768), QStringLiteral("Beam-Column Design"), drawSplashPicture(QStringLiteral("X")));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(splash.geometry(), QRect(312, 304, 400, 160));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Beam-Column Design"));
    EXPECT_EQ(centreColour(splash.Image1), QColor(Qt::red));
    EXPECT_EQ(splash.SplashProgress->value(), 0);
    EXPECT_EQ(splash.SplashProgress->maximum(), 100);
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(SplashForm, MissingOrBrokenPictureIsReportedAndTheStoredOneStays) {
    QImage stored(400, 160, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // In the first round the empty folder has no file. In the second the file starts with the BMP
    // signature but holds no picture. In both cases one error box names the absolute path and ends
    // with a full stop, and the blue picture passed in stays shown.
    for (const bool broken : {false, true}) {
        boxes.clear();
        if (broken) testsupport::writeFile(dir.filePath(QStringLiteral("splash1.bmp")), "BM not a picture");
        TSplashForm splash(QSize(1024, 768), QStringLiteral("Beam-Column Design"), stored);
        ASSERT_EQ(boxes.boxes.size(), 1) << broken;
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Tarvoxen"));
        EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QDir(dir.path()).absoluteFilePath(QStringLiteral("splash1.bmp"))));
        EXPECT_TRUE(boxes.boxes[0].text.endsWith(QLatin1Char('.')));
        EXPECT_EQ(centreColour(splash.Image1), QColor(Qt::blue));
    }
}

// The About form is modeless, and its OK button only hides it. The two rounds show it can be shown
// again after OK.
TEST(AboutForm, ShowsTheProgramsTextsAndHidesOnOk) {
    ProgramDescription program;
    program.aboutTitle = QStringLiteral("Beam-Column Design Template");
    program.versionText = QStringLiteral("Version 3.00");
    TAboutForm about(program);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.Label1->text(), QStringLiteral("Beam-Column Design Template"));
    EXPECT_TRUE(about.Label1->font().bold());
    EXPECT_EQ(about.Label3->text(), QStringLiteral("Version 3.00"));
    EXPECT_EQ(about.Label2->text(), ownerNotice());
    EXPECT_TRUE(about.Memo1->isReadOnly());
    EXPECT_EQ(about.Memo1->toPlainText(), disclaimerText());
    EXPECT_EQ(about.Button1->text(), QStringLiteral("&OK"));
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(75, 52));

    for (int round = 0; round < 2; ++round) {
        about.show();
        EXPECT_TRUE(about.isVisible());
        about.Button1->click();
        EXPECT_FALSE(about.isVisible());
    }
}

// The splash picture keeps its 400x160 size whatever the title drawn on it.
TEST(Pictures, SizesOfTheBuiltInPictures) {
    EXPECT_EQ(drawSplashPicture(QStringLiteral("Beam-Column Design")).size(), QSize(400, 160));
    EXPECT_EQ(drawLogo().size(), QSize(75, 52));
    EXPECT_EQ(drawPageSketch().size(), QSize(111, 115));
}
