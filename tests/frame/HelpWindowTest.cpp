/*
 * Tests the help window against a small help tree written to a temporary folder: an entry page
 * with a picture and a relative link into a subfolder, whose page links back. `frame::showHelp` is
 * called with an owner widget, and the window is then found as that owner's child. The tests check
 * the caption, where the picture comes from, and link following in both directions. They also
 * check that a missing page or a folder raises one error box and opens no window.
 * `RecordingDialogs` collects the boxes so the tests can read them back and clear them between
 * calls.
 */
#include "frame/HelpWindow.h"

#include "common/TestSupport.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using frame::HelpWindow;

namespace {

// An entry page with a picture and a link into a subfolder, whose page links back.
class HelpPages : public ::testing::Test {
protected:
    // The folder has to exist before `QImage::save`, which does not create it. The picture's 8×6
    // size is checked later to show that the right file was loaded.
    void SetUp() override {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(QDir().mkpath(dir.filePath("help")));
        ASSERT_TRUE(picture.save(dir.filePath("help/logo.png")));
        // The picture and the link are relative to the entry page's folder. The subfolder page
        // links back with `../`, so each link only resolves against the page that is shown at the
        // time.
        testsupport::writeFile(entry(),
                               "<html><head><title>Overview</title></head><body>"
                               "<img src=\"help/logo.png\"><p>Start <a href=\"help/tabs.html\">Tabs</a></p>"
                               "</body></html>");
        testsupport::writeFile(dir.filePath("help/tabs.html"),
                               "<html><head><title>The tabs</title></head><body><p>Input tab</p>"
                               "<a href=\"../entry.html\">Back</a></body></html>");
    }
    // The entry page sits at the top of the temporary folder, with the help pages one level below
    // it.
    QString entry() const { return dir.filePath("entry.html"); }

    // Clicks the first link of the page shown.
    static void clickFirstLink(QTextBrowser* browser) {
        const QTextDocument* document = browser->document();
        // Blocks and their fragments are walked in document order, so the first anchor fragment
        // found is the first link on the page.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor()) {
                    QTextCursor cursor(browser->document());
                    // One character past the fragment's start puts the cursor inside the link. The
                    // centre of its rectangle is then a point on the link text itself.
                    cursor.setPosition(it.fragment().position() + 1);
                    const QPoint at = browser->cursorRect(cursor).center();
                    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
                    return;
                }
        // `FAIL` only returns from this helper, so the calling test goes on and its later
        // expectations report the failure too.
        FAIL() << "no link on the page";
    }

    // Holds the help tree; it is removed with the fixture.
    QTemporaryDir dir;
    dialogs::RecordingDialogs boxes;
};

}  // namespace

TEST_F(HelpPages, WindowShowsThePageWithItsPictureAndFollowsALinkInside) {
    QWidget owner;
    frame::showHelp(entry(), &owner);
    // Showing a readable page must raise no message box.
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // `showHelp` parents the window to `owner`, which is how the test finds it.
    auto* window = owner.findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    // The window must be exposed before simulated clicks on its viewport can be hit-tested.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTextBrowser* browser = window->browser();
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(entry()));
    // The caption is the page's `<title>`, not the file name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Overview"));
    // The picture is found relative to the page.
    const QVariant picture = browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("help/logo.png")));
    EXPECT_EQ(QImage::fromData(picture.toByteArray()).size(), QSize(8, 6));

    clickFirstLink(browser);
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(dir.filePath("help/tabs.html")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Input tab")));
    // And back, relative to the page now shown.
    clickFirstLink(browser);
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(entry()));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(HelpPages, MissingPageGivesTheMessageAndNoWindow) {
    QWidget owner;
    // A name that does not exist and a path that is a folder are both treated as an unreadable
    // page.
    for (const QString& path : {dir.filePath("none.html"), dir.filePath("help")}) {
        // Cleared on each pass so that each path must raise exactly one box of its own.
        boxes.clear();
        frame::showHelp(path, &owner);
        ASSERT_EQ(boxes.boxes.size(), 1) << path.toStdString();
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Unable to display help file ") + path);
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
        EXPECT_EQ(owner.findChild<HelpWindow*>(), nullptr);
    }
    // A window that shows a page keeps it when a later page is missing.
    frame::showHelp(entry(), &owner);
    // The failing call raises its box, but the window found still shows the entry page.
    frame::showHelp(dir.filePath("none.html"), &owner);
    auto* window = owner.findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->browser()->source(), QUrl::fromLocalFile(entry()));
}
