/*
 * Tests HtmlViewer's printing to PDF: page counts under different margins, and printing page
 * ranges with one footer per page. It also covers the footer canvas's size and drawing, the error
 * when the printer cannot start, where PrintLayout places the body on the paper, and text,
 * pictures and tables coming out at paper sizes rather than screen sizes. The PdfPrint fixture
 * gives each test a high-resolution A4 PDF printer writing into its own temporary folder, and
 * pdfPages reads back how many pages the file declares. The PrintedText helpers measure font
 * heights and text extents from a PrintLayout.
 */
#include "common/TestSupport.h"
#include "html/PrintedText.h"
#include "platform/html/FooterCanvas.h"
#include "platform/html/HtmlViewer.h"
#include "platform/html/PrintFonts.h"
#include "platform/html/PrintLayout.h"
#include "platform/html/ReportDocument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace {

// Two page-break-before paragraphs give three pages whatever the margins, which the range and body
// tests depend on.
const QString threePages = QStringLiteral(
    "<html><head><title>Shape properties</title></head><body>"
    "<p>First page</p><p style=\"page-break-before: always\">Second page</p>"
    "<p style=\"page-break-before: always\">Third page</p></body></html>");

// 150 short paragraphs overflow one page, so changing the margins changes the count.
QString manyLines(int count) {
    QString html;
    for (int i = 1; i <= count; ++i) html += QStringLiteral("<p>Line %1 of the report</p>").arg(i);
    return html;
}

class PdfPrint : public testing::Test {
protected:
    void SetUp() override {
        // HighResolution prints at the printer's full resolution, so device-pixel lengths below
        // are divided by resolution() to get inches or centimetres.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setOutputFileName(pdfPath());
    }
    QString pdfPath() const { return folder.filePath("report.pdf"); }
    // The page count the PDF's page tree declares.
    int pdfPages() const {
        const QByteArray pdf = testsupport::readFile(pdfPath());
        // Latin-1 maps each byte to one character, so the binary PDF can be searched as text; the
        // result is -1 when no page tree count matches.
        const auto match = QRegularExpression("/Type\\s*/Pages[^>]*/Count\\s+(\\d+)").match(QString::fromLatin1(pdf));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    QTemporaryDir folder;
    std::unique_ptr<QPrinter> printer;
    html::HtmlViewer viewer;
};

TEST_F(PdfPrint, CountsThePagesForTheMargins) {
    viewer.showHtml(threePages);
    EXPECT_EQ(viewer.printPageCount(*printer), 3);

    viewer.showHtml(manyLines(150));
    // Margins are left, top, right and bottom in centimetres, as the body cases show: 2, 8, 2, 8
    // cuts the body height from 25.7 cm to 13.7 cm, so more pages are needed.
    viewer.setPrintMargins({2, 2, 2, 2});
    const int narrow = viewer.printPageCount(*printer);
    viewer.setPrintMargins({2, 8, 2, 8});
    const int wide = viewer.printPageCount(*printer);
    EXPECT_GT(narrow, 1);
    EXPECT_GT(wide, narrow);

    viewer.clearReport();
    // An empty report still counts as one page.
    EXPECT_EQ(viewer.printPageCount(*printer), 1);
    EXPECT_FALSE(QFileInfo::exists(pdfPath())) << "counting prints nothing";
}

struct RangeCase {
    int from;
    int to;
    QList<int> footers;  // pages printed, in order
};

class PrintRanges : public PdfPrint, public testing::WithParamInterface<RangeCase> {};

TEST_P(PrintRanges, PrintsTheRangeWithOneFooterPerPage) {
    const RangeCase& c = GetParam();
    viewer.showHtml(threePages);
    QList<int> footers;
    QObject::connect(&viewer, &html::HtmlViewer::printFooter,
                     [&](html::FooterCanvas& canvas) { footers.append(canvas.pageNumber()); });

    // printPages returns how many pages it printed, which must match the footers emitted.
    EXPECT_EQ(viewer.printPages(*printer, c.from, c.to), c.footers.size());
    EXPECT_EQ(footers, c.footers);
    if (c.footers.isEmpty())
        EXPECT_FALSE(QFileInfo::exists(pdfPath())) << "an empty range starts no print job";
    else
        EXPECT_EQ(pdfPages(), c.footers.size());
}

// The range is clipped to the document's three pages: 2 to 9 prints pages 2 and 3, 0 to 1 prints
// page 1, and a reversed range or one past the last page prints nothing and creates no PDF.
INSTANTIATE_TEST_SUITE_P(Ranges, PrintRanges,
                         testing::Values(RangeCase{1, 3, {1, 2, 3}}, RangeCase{2, 3, {2, 3}}, RangeCase{3, 3, {3}},
                                         RangeCase{2, 9, {2, 3}}, RangeCase{0, 1, {1}}, RangeCase{3, 2, {}},
                                         RangeCase{4, 5, {}}));

TEST_F(PdfPrint, TheFooterCanvasSpansThePaperInScreenUnits) {
    viewer.showHtml(threePages);
    viewer.setPrintMargins({1, 1, 1, 3});
    QList<QSize> sizes;
    QObject::connect(&viewer, &html::HtmlViewer::printFooter, [&](html::FooterCanvas& canvas) {
        sizes.append(QSize(canvas.width(), canvas.height()));
        canvas.setFont("Arial", 8);
        canvas.drawText(80, 0, viewer.documentTitle());
        canvas.drawText(80, 12, QStringLiteral("Page %1").arg(canvas.pageNumber()));
        // Right-aligned text ends 80 units short of the canvas's right edge.
        canvas.drawText(canvas.width() - 80, 0, "Project", html::FooterCanvas::Align::Right);
    });
    // The canvas is the paper's full width by the bottom margin's height, truncated: 210 mm is
    // 793.7 units and 3 cm is 113.4, giving 793 and 113.
    ASSERT_EQ(viewer.printPages(*printer, 1, 2), 2);
    // A4 is 595 points wide: 793 units of 1/96 inch; a 3 cm margin is 113.
    EXPECT_EQ(sizes, QList<QSize>({QSize(793, 113), QSize(793, 113)}));
    EXPECT_EQ(pdfPages(), 2);
}

TEST_F(PdfPrint, APrinterThatCannotStartIsAnError) {
    viewer.showHtml(threePages);
    // The folder does not exist, so the PDF cannot be opened, and printPages must throw PrintError
    // instead of returning a count.
    printer->setOutputFileName(folder.filePath("no/such/folder/report.pdf"));
    EXPECT_THROW(viewer.printPages(*printer, 1, 3), html::PrintError);
}

struct BodyCase {
    html::PrintMargins margins;
    bool fullPage;
    QRectF expectedCm;  // left, top, width, height of the body from the paper's corner
};

class BodyRects : public PdfPrint, public testing::WithParamInterface<BodyCase> {};

TEST_P(BodyRects, TheBodyLiesInsideTheMargins) {
    const BodyCase& c = GetParam();
    // Printer margins of 10 and 12 mm move the printable area, so standard mode has a painter
    // origin away from the paper's corner; the expected body does not depend on them.
    printer->setPageMargins(QMarginsF(10, 12, 10, 12), QPageLayout::Millimeter);
    printer->setFullPage(c.fullPage);
    html::ReportDocument document;
    document.setHtml(threePages);
    const html::PrintLayout layout(document, *printer, c.margins);

    // Device pixels per centimetre at the printer's resolution.
    const double pixelsPerCm = printer->resolution() / 2.54;
    // In standard mode the painter starts at the printable area's corner.
    const QPointF shift =
        c.fullPage ? QPointF() : QPointF(printer->pageLayout().paintRectPixels(printer->resolution()).topLeft());
    // bodyRect is measured from the painter's origin, and adding the shift measures it from the
    // paper's corner in both modes.
    const QRectF body = layout.bodyRect().translated(shift);
    EXPECT_NEAR(body.left() / pixelsPerCm, c.expectedCm.left(), 0.01);
    EXPECT_NEAR(body.top() / pixelsPerCm, c.expectedCm.top(), 0.01);
    EXPECT_NEAR(body.width() / pixelsPerCm, c.expectedCm.width(), 0.01);
    EXPECT_NEAR(body.height() / pixelsPerCm, c.expectedCm.height(), 0.01);
    EXPECT_EQ(layout.pageCount(), 3);
}

// With 1, 2, 3, 4 the body is 21 − 1 − 3 = 17 cm wide and 29.7 − 2 − 4 = 23.7 cm high in both
// modes. Margins that leave under 2 cm are scaled down: 10 + 10 across leave 1 cm, so each becomes
// 9.5 for a 2 cm width. 20 + 10 down exceed 27.7, so the top becomes 20 × 27.7 / 30 = 18.4667. A
// negative margin counts as 0, giving a width of 18.
INSTANTIATE_TEST_SUITE_P(Margins, BodyRects,
                         testing::Values(BodyCase{{2, 2, 2, 2}, true, QRectF(2, 2, 17, 25.7)},
                                         BodyCase{{1, 2, 3, 4}, true, QRectF(1, 2, 17, 23.7)},
                                         BodyCase{{1, 2, 3, 4}, false, QRectF(1, 2, 17, 23.7)},
                                         BodyCase{{0, 0, 0, 0}, true, QRectF(0, 0, 21, 29.7)},
                                         // Margins that leave less than 2 cm shrink in proportion.
                                         BodyCase{{10, 10, 10, 10}, true, QRectF(9.5, 10, 2, 9.7)},
                                         BodyCase{{10, 20, 10, 10}, true, QRectF(9.5, 18.4667, 2, 2)},
                                         BodyCase{{-1, 2, 3, 4}, true, QRectF(0, 2, 18, 23.7)}));

// Each paragraph of a report and the height its text must have on paper.
struct PrintedSize {
    const char* html;
    const char* text;
    double points;
};

// Expected sizes with the default print font of 10 points: h2 is 1.5 times and h3 1.2 times the
// base, 12 px is 12 × 72 / 96 = 9 points, and preformatted and cell text keep the base.
const PrintedSize printedSizes[] = {
    {"<p>Ordinary text</p>", "Ordinary text", 10},
    {"<h2>Second heading</h2>", "Second heading", 15},
    {"<h3>Third heading</h3>", "Third heading", 12},
    {"<p><span style=\"font-size: 12px\">Twelve pixels</span></p>", "Twelve pixels", 9},
    {"<p><span style=\"font-size: 9pt\">Nine points</span></p>", "Nine points", 9},
    {"<pre>Fixed pitch</pre>", "Fixed pitch", 10},
    {"<table border=1><tr><td>In a cell</td></tr></table>", "In a cell", 10},
};

// The screen's font is sized in pixels; the printed text must not be.
TEST_F(PdfPrint, TextPrintsInPointsWhateverTheScreenFont) {
    // A 9-pixel screen font differs from every expected size, so any carry-over into print would
    // show in the checks.
    QFont screen("DejaVu Sans");
    screen.setPixelSize(9);
    viewer.setFont(screen);
    QString html;
    for (const PrintedSize& c : printedSizes) html += QString::fromUtf8(c.html);
    viewer.showHtml(html);
    // Builds a fresh PrintLayout on each call, so later calls see a print font set after the first
    // checks; it returns 0 when no run has that text, which fails the comparison.
    const auto printedPoints = [&](const char* text) {
        const html::PrintLayout layout(viewer.reportDocument(), *printer, viewer.printMargins());
        for (const printedtext::Run& run : printedtext::runs(layout, *printer))
            if (run.block == QString::fromUtf8(text)) return run.points;
        return 0.0;
    };
    for (const PrintedSize& c : printedSizes) EXPECT_NEAR(printedPoints(c.text), c.points, 0.15) << c.text;
    // Laying out for print must leave the screen document's 9-pixel font untouched.
    EXPECT_EQ(viewer.document()->defaultFont().pixelSize(), 9) << "the screen keeps its font";

    QFont larger = html::defaultPrintFont();
    larger.setPointSize(12);
    viewer.setPrintFont(larger);
    EXPECT_NEAR(printedPoints("Ordinary text"), 12, 0.15);
    // 1.5 × 12 = 18 points.
    EXPECT_NEAR(printedPoints("Second heading"), 18, 0.15) << "headings scale with the base";
}

TEST_F(PdfPrint, PicturesPrintAtTheirSize) {
    QTemporaryDir pictures;
    QImage picture(192, 96, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // Pictures are found through the viewer's picture folder, here a temporary one.
    ASSERT_TRUE(picture.save(pictures.filePath("sketch.png")));
    viewer.setPictureFolder(pictures.path());
    viewer.showHtml("<p><img src=\"sketch.png\"></p>");
    const html::PrintLayout layout(viewer.reportDocument(), *printer, viewer.printMargins());
    // 192 by 96 pixels at 96 to the inch: 2 by 1 inches on paper.
    const QTextBlock block = layout.document().begin();
    ASSERT_EQ(block.layout()->lineCount(), 1);
    EXPECT_NEAR(block.layout()->lineAt(0).naturalTextWidth() / printer->resolution(), 2.0, 0.02);
    EXPECT_NEAR(block.layout()->lineAt(0).height() / printer->resolution(), 1.0, 0.1);
}

TEST_F(PdfPrint, TablesStayWithinTheMargins) {
    const QString longCell = QStringLiteral("a long cell of the report that has to wrap ").repeated(6);
    // Three ways a table can overflow: a percentage width with long wrapping cells, a fixed 1200
    // pixels (12.5 inches, wider than A4), and three wrapping columns with no width set.
    const QString tables[] = {
        "<table width=\"100%\" border=1><tr><td>" + longCell + "</td><td>" + longCell + "</td></tr></table>",
        "<table width=\"1200\" border=1><tr><td>Twelve hundred pixels</td><td>" + longCell + "</td></tr></table>",
        "<table border=1><tr><td>" + longCell + "</td><td>" + longCell + "</td><td>" + longCell + "</td></tr></table>",
    };
    // The second margin set narrows the body, checking that the limit follows the margins.
    for (const html::PrintMargins& margins : {html::PrintMargins{2, 2, 2, 2}, html::PrintMargins{3.8, 2, 2, 2.6}}) {
        viewer.setPrintMargins(margins);
        for (const QString& table : tables) {
            viewer.showHtml(table);
            const html::PrintLayout layout(viewer.reportDocument(), *printer, margins);
            // One device pixel of slack allows for rounding; textRight takes the larger of the
            // document's width and each non-empty block's right edge.
            EXPECT_LE(printedtext::textRight(layout), layout.bodyRect().width() + 1) << table.left(40).toStdString();
        }
    }
}

TEST(FooterCanvas, DrawsTextFromItsTopAtTheGivenEnd) {
    QImage page(400, 60, QImage::Format_RGB32);
    // 3780 dots per metre is 3780 × 0.0254 ≈ 96 dots per inch.
    page.setDotsPerMeterX(3780);  // 96 dpi: one footer unit is one pixel
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The footer's origin is at 0, 10 on the page and its page number is 7; text drawn at y 0 must
    // start at or below row 10.
    html::FooterCanvas canvas(painter, QPointF(0, 10), 1.0, 400, 50, 7);
    canvas.setFont("DejaVu Sans", 8);
    canvas.drawText(80, 0, "Title");
    canvas.drawText(320, 20, "Project", html::FooterCanvas::Align::Right);
    // Empty text must draw nothing; a mark at x 200 would fall into the right-hand box.
    canvas.drawText(200, 0, "");
    painter.end();

    // The ink of each text, as a bounding box of dark pixels.
    auto inkIn = [&](int x0, int x1) {
        QRect box;
        for (int y = 0; y < page.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (qGray(page.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        return box;
    };
    // Splitting at x 200 separates the left-aligned title starting at 80 from the right-aligned
    // text ending at 320.
    const QRect title = inkIn(0, 200);
    const QRect project = inkIn(200, 400);
    ASSERT_FALSE(title.isEmpty());
    ASSERT_FALSE(project.isEmpty());
    EXPECT_NEAR(title.left(), 80, 2);
    EXPECT_GE(title.top(), 10);
    // 8 points is 8 × 96 / 72 ≈ 10.7 pixels, so 14 rows below the origin leave room for the font's
    // full height.
    EXPECT_LE(title.bottom(), 10 + 14);  // 8 points at 96 dpi is under 11 pixels tall
    EXPECT_NEAR(project.right(), 320, 2);
    // Drawn at y 20 plus the origin's 10, so no ink may lie above row 30.
    EXPECT_GE(project.top(), 30);
    EXPECT_EQ(canvas.pageNumber(), 7);
    // setFont takes its size in points, and font() reports it back unchanged.
    EXPECT_EQ(canvas.font().pointSizeF(), 8.0);
}

}  // namespace
