/*
 * Tests for HtmlViewer. They cover showing HTML from memory with its title, clearing, selection
 * length and its signal, and Copy to the clipboard as plain text and HTML. They also check that
 * pictures are taken only from the picture folder, that links are turned off, and how
 * ReportDocument's referenceText reads a URL. picturesShown walks every text fragment and asks the
 * document for each image resource, so it sees what the viewer supplied for each img. The tests
 * share the application clipboard.
 */
#include "platform/html/HtmlViewer.h"

#include "common/TestSupport.h"
#include "html/JpegFixture.h"
#include "platform/html/ReportDocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

// A report with a title and three lines of text. The copy test takes "Mfx = 95 kNm" from it.
const QString report = QStringLiteral(
    "<html><head><title>Beam-column design</title></head>"
    "<body><h1>Section W310x97</h1><p>Cf = 1200 kN</p><p>Mfx = 95 kNm</p></body></html>");

// The picture each <img> of the shown document resolved to, in order, as
// the layout asks the document for it.
QList<QImage> picturesShown(const html::HtmlViewer& viewer) {
    QList<QImage> pictures;
    QTextDocument* document = viewer.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            // The document is asked for the resource by the image name stored in the fragment, so
            // this returns what the viewer resolved for that img.
            const QVariant resource =
                document->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            pictures.append(qvariant_cast<QImage>(resource));
        }
    return pictures;
}

TEST(HtmlViewer, ShowsATextFromMemoryWithItsTitle) {
    html::HtmlViewer viewer;
    viewer.showHtml(report);
    EXPECT_EQ(viewer.documentTitle(), "Beam-column design");
    EXPECT_TRUE(viewer.toPlainText().contains("Cf = 1200 kN"));
    // Showing a report puts the cursor at the start.
    EXPECT_EQ(viewer.textCursor().position(), 0);
    // The viewer's document is its ReportDocument itself, not a separate copy.
    EXPECT_EQ(&viewer.reportDocument(), viewer.document());

    viewer.showHtml("<p>No title here</p>");
    EXPECT_EQ(viewer.documentTitle(), "");
    EXPECT_EQ(viewer.toPlainText(), "No title here");
}

TEST(HtmlViewer, ClearingLeavesNoTextTitleOrSelection) {
    html::HtmlViewer viewer;
    viewer.showHtml(report);
    viewer.selectAll();
    ASSERT_GT(viewer.selectionLength(), 0);
    // The spy starts after the selection is made, so it counts only signals caused by clearReport.
    QSignalSpy changes(&viewer, &QTextEdit::selectionChanged);

    viewer.clearReport();
    EXPECT_TRUE(viewer.document()->isEmpty());
    EXPECT_EQ(viewer.documentTitle(), "");
    EXPECT_EQ(viewer.selectionLength(), 0);
    EXPECT_GE(changes.count(), 1);
}

TEST(HtmlViewer, SelectionLengthFollowsTheSelectionAndIsAnnounced) {
    html::HtmlViewer viewer;
    viewer.showHtml("<p>Page one</p>");
    EXPECT_EQ(viewer.selectionLength(), 0);
    QSignalSpy changes(&viewer, &QTextEdit::selectionChanged);

    QTextCursor cursor(viewer.document());
    cursor.setPosition(5);
    // Anchor at 5 and position at 8 select three characters.
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
    EXPECT_EQ(viewer.selectionLength(), 3);
    EXPECT_EQ(changes.count(), 1);

    // Selecting backwards counts the same.
    cursor.setPosition(8);
    cursor.setPosition(0, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
    EXPECT_EQ(viewer.selectionLength(), 8);

    // A new report drops the selection and says so.
    const int before = changes.count();
    viewer.showHtml(report);
    EXPECT_EQ(viewer.selectionLength(), 0);
    EXPECT_GT(changes.count(), before);
}

TEST(HtmlViewer, CopyPutsTheSelectedTextOnTheClipboard) {
    html::HtmlViewer viewer;
    viewer.showHtml(report);
    QApplication::clipboard()->setText("before");
    const int start = viewer.toPlainText().indexOf("Mfx");
    QTextCursor cursor(viewer.document());
    cursor.setPosition(start);
    // Twelve characters from the start of "Mfx" take exactly "Mfx = 95 kNm".
    cursor.setPosition(start + 12, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
    viewer.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "Mfx = 95 kNm");
}

// What Copy puts on the clipboard as plain text for the whole report.
struct CopyCase {
    const char* html;
    const char* plain;
};

// The picture is dropped, a non-breaking space becomes a space and br becomes a new line. Table
// cells are joined by tabs and rows by new lines, so an empty cell leaves two tabs in a row. A br
// or paragraphs inside a cell become single spaces, which keeps the row on one line.
const CopyCase copyCases[] = {
    {"<p>Cf = 1200 kN</p><p>Mfx = 95 kNm</p>", "Cf = 1200 kN\nMfx = 95 kNm"},
    {"<p>Sketch <img src=\"none.png\">of W310</p><p>A&nbsp;B<br>C</p>", "Sketch of W310\nA B\nC"},
    {"<table><tr><th>Property</th><th>Value</th></tr><tr><td>Area</td><td>5690</td></tr></table>",
     "Property\tValue\nArea\t5690"},
    {"<p>Before</p><table><tr><td>a</td><td></td><td>c</td></tr></table><p>After</p>", "Before\na\t\tc\nAfter"},
    {"<table><tr><td>Date: 1<br>Time: 2</td><td><p>x</p><p>y</p></td></tr></table>", "Date: 1 Time: 2\tx y"},
};

TEST(HtmlViewer, CopyDropsPicturesAndKeepsTableRowsOnOneLine) {
    html::HtmlViewer viewer;
    for (const CopyCase& c : copyCases) {
        viewer.showHtml(QString::fromUtf8(c.html));
        viewer.selectAll();
        viewer.copy();
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.plain)) << c.html;
        // Copy also offers the selection as HTML, next to the plain text.
        EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml()) << c.html;
    }
}

TEST(HtmlViewer, CopyAcrossCellsTakesTheirRectangle) {
    html::HtmlViewer viewer;
    viewer.showHtml(
        "<table><tr><td>Area</td><td>5690</td><td>mm2</td></tr><tr><td>Ix</td><td>99</td><td>mm4</td></tr></table>");
    const QString text = viewer.document()->toRawText();  // indices are positions
    QTextCursor cursor(viewer.document());
    cursor.setPosition(int(text.indexOf("690")));
    cursor.setPosition(int(text.indexOf("Ix")) + 2, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
    viewer.copy();
    // From the second cell of one row to the first of the next: the cells of
    // both columns in both rows, whole.
    EXPECT_EQ(QApplication::clipboard()->text(), "Area\t5690\nIx\t99");

    // Starting inside "5690" and ending inside "mm2" stays in one row, so only the cells touched
    // are taken, each whole.
    cursor.setPosition(int(text.indexOf("90")));
    cursor.setPosition(int(text.indexOf("mm2")) + 2, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
    viewer.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "5690\tmm2") << "cells of one row";
}

TEST(HtmlViewer, PicturesComeFromThePictureFolder) {
    QTemporaryDir folder;
    testsupport::writeFile(folder.filePath("pics/beam.jpg"), htmltest::encodeJpeg({20, 10}));
    html::HtmlViewer viewer;
    // Before a folder is set, pictures are looked up in the application's own folder.
    EXPECT_EQ(viewer.pictureFolder(), QCoreApplication::applicationDirPath());
    viewer.setPictureFolder(folder.path());

    // A backslash path, an upper-case tag and single quotes all reach the same file. A file that
    // does not exist gives missingPicture.
    viewer.showHtml(R"(<p>Diagram</p><IMG SRC="pics\beam.jpg"><img src='pics/beam.jpg'><img src="pics/none.jpg">)");
    const QList<QImage> pictures = picturesShown(viewer);
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[0].size(), QSize(20, 10));
    EXPECT_EQ(pictures[1].size(), QSize(20, 10));
    EXPECT_EQ(pictures[2], html::missingPicture());
    // Painting the shown report with its pictures works.
    viewer.resize(300, 200);
    EXPECT_FALSE(viewer.grab().isNull());
}

TEST(HtmlViewer, PicturesOutsideTheFolderOrOnTheNetworkAreNotLoaded) {
    QTemporaryDir root;
    const QString outside = root.filePath("outside.jpg");
    testsupport::writeFile(outside, htmltest::encodeJpeg({20, 10}));
    html::HtmlViewer viewer;
    // The folder is a "program" subfolder that was never created, so the picture sits outside it.
    viewer.setPictureFolder(root.filePath("program"));

    // Also painted, since painting is where a text layout would otherwise
    // look the file up by name.
    viewer.resize(300, 200);
    viewer.showHtml(QStringLiteral("<img src=\"%1\"><img src=\"%2\"><img src=\"../outside.jpg\">"
                                   "<img src=\"http://127.0.0.1:9/beam.jpg\">")
                        .arg(outside, QUrl::fromLocalFile(outside).toString()));
    (void)viewer.grab();
    const QList<QImage> pictures = picturesShown(viewer);
    ASSERT_EQ(pictures.size(), 4);
    // An absolute path, a file URL, a path that climbs out with .. and an http address all give
    // missingPicture.
    for (int i = 0; i < pictures.size(); ++i) EXPECT_EQ(pictures[i], html::missingPicture()) << "picture " << i;
}

TEST(HtmlViewer, LinksDoNotLeaveTheReport) {
    html::HtmlViewer viewer;
    // Neither kind of link is followed, so clicking one cannot take the viewer off the report.
    EXPECT_FALSE(viewer.openLinks());
    EXPECT_FALSE(viewer.openExternalLinks());
}

TEST(ReportDocument, ReferenceTextIsTheTextTheHtmlWrote) {
    // Backslashes and spaces come back as written, and percent escapes are decoded, so %20 reads
    // as a space.
    const std::pair<const char*, const char*> cases[] = {
        {"pics\\beam.jpg", "pics\\beam.jpg"},
        {"my pics/beam 1.jpg", "my pics/beam 1.jpg"},
        {"beam%20x.jpg", "beam x.jpg"},
    };
    for (const auto& [reference, expected] : cases)
        EXPECT_EQ(html::referenceText(QUrl(QString::fromUtf8(reference))), QString::fromUtf8(expected)) << reference;
}

}  // namespace
