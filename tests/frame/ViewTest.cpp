/*
 * Tests for the beam-column diagram labels and for TImageView, which draws them over a picture.
 * The DiagramLabels tests call beamColumnDiagramLabels directly with a layout mode and a
 * highlighted group, then check the counts, colours, boldness and positions of its texts, lines
 * and arrowheads. The ImageView fixture builds a view from that same label function and gives it
 * bounds in SetUp. It writes small BMP pictures into a temporary folder and reads pixels back from
 * the canvas bitmap after LoadDiagram or LoadDiagramOverlay. The helpers in the anonymous
 * namespace pick texts by group and count pixels, using a grey threshold for smoothed text.
 */
#include "frame/View.h"

#include "beam_column/BeamColumnDiagram.h"
#include "frame/DiagramLabels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

using namespace frame;

namespace {

// Colours are compared exactly with ==, so a highlight must use these exact values: red for the
// force and moment groups, blue for the length groups, black otherwise.
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Keeps the labels' own order, so the tests can rely on a symbol at [0] and its subscript at [1].
std::vector<DiagramText> textsOf(const DiagramLabels& labels, int group) {
    std::vector<DiagramText> found;
    for (const DiagramText& text : labels.Texts)
        if (text.Group == group) found.push_back(text);
    return found;
}

// Pixels of exactly `colour` in a rectangle of the image.
int countColour(const QImage& image, QRect area, QColor colour) {
    int count = 0;
    // The loops include right() and bottom(), and QRect gives left + width - 1 for right(). A 22 x
    // 14 rectangle at (32, 150) therefore covers x 32..53 and y 150..163.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// Text is drawn smoothed: count the dark pixels.
int countDark(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++count;
    return count;
}

// Looks at the 3 x 3 block around p, so a line that lands one pixel to either side still counts. p
// must lie at least one pixel inside the image, because all nine points are read.
bool darkNear(const QImage& image, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(image.pixel(p + QPoint(dx, dy))) < 100) return true;
    return false;
}

}  // namespace

TEST(DiagramLabels, WithoutHighlightEverythingIsBlackAndRegular) {
    const DiagramLabels labels = beam_column::beamColumnDiagramLabels(kStandardDiagram, NoGroup);
    // Two axis letters, three force and moment groups with four texts each (a symbol and a
    // subscript at two places), and two length groups with two texts each: 2 + 12 + 4 = 18.
    EXPECT_EQ(labels.Texts.size(), 2u + 3 * 4 + 2 * 2);
    EXPECT_EQ(labels.Lines.size(), 8u);
    EXPECT_EQ(labels.Arrowheads.size(), 4u);
    for (const DiagramText& text : labels.Texts) {
        EXPECT_EQ(text.Colour, kBlack) << text.Text.toStdString();
        EXPECT_FALSE(text.Bold) << text.Text.toStdString();
    }
    for (const DiagramLine& line : labels.Lines) EXPECT_EQ(line.Colour, kBlack);
    for (const DiagramArrowhead& arrow : labels.Arrowheads) EXPECT_EQ(arrow.Colour, kBlack);
}

// Each row gives a group, its highlight colour and how many texts, lines and arrowheads belong to
// it. The force and moment groups own only texts. Each length group owns 2 texts, 4 lines and 2
// arrowheads.
TEST(DiagramLabels, OnlyTheHighlightedGroupStandsOut) {
    const struct {
        int highlight;
        QColor colour;
        size_t texts, lines, arrowheads;
    } cases[] = {
        {AxialForceGroup, kRed, 4, 0, 0}, {MomentXGroup, kRed, 4, 0, 0},  {MomentYGroup, kRed, 4, 0, 0},
        {LengthXGroup, kBlue, 2, 4, 2},   {LengthYGroup, kBlue, 2, 4, 2},
    };
    for (const auto& c : cases) {
        for (int mode : {kStandardDiagram, kHollowDiagram}) {
            const DiagramLabels labels = beam_column::beamColumnDiagramLabels(mode, c.highlight);
            size_t texts = 0, lines = 0, arrowheads = 0;
            for (const DiagramText& text : labels.Texts) {
                const bool lit = text.Group == c.highlight;
                // The bool adds 0 or 1, so this counts the highlighted texts while their colours
                // are checked.
                texts += lit;
                EXPECT_EQ(text.Colour, lit ? c.colour : kBlack) << c.highlight << ' ' << text.Text.toStdString();
                EXPECT_EQ(text.Bold, lit) << c.highlight << ' ' << text.Text.toStdString();
            }
            for (const DiagramLine& line : labels.Lines) {
                lines += line.Group == c.highlight;
                EXPECT_EQ(line.Colour, line.Group == c.highlight ? c.colour : kBlack);
            }
            for (const DiagramArrowhead& arrow : labels.Arrowheads) {
                arrowheads += arrow.Group == c.highlight;
                EXPECT_EQ(arrow.Colour, arrow.Group == c.highlight ? c.colour : kBlack);
            }
            EXPECT_EQ(texts, c.texts) << c.highlight;
            EXPECT_EQ(lines, c.lines) << c.highlight;
            EXPECT_EQ(arrowheads, c.arrowheads) << c.highlight;
        }
    }
}

// Each subscript sits 9 pixels to the right of and 2 below its symbol: "M" at (32, 150) puts "fx"
// at (41, 152), and the second place (267, 20) gives (276, 22).
TEST(DiagramLabels, SymbolsSitAtTheirPlacesWithSubscriptsBesideThem) {
    const DiagramLabels labels = beam_column::beamColumnDiagramLabels(kStandardDiagram, NoGroup);
    const std::vector<DiagramText> moments = textsOf(labels, MomentXGroup);
    ASSERT_EQ(moments.size(), 4u);
    EXPECT_EQ(moments[0].Text, "M");
    EXPECT_EQ(moments[0].At, QPoint(32, 150));
    EXPECT_EQ(moments[1].Text, "fx");
    EXPECT_EQ(moments[1].At, QPoint(41, 152));
    EXPECT_EQ(moments[2].At, QPoint(267, 20));
    EXPECT_EQ(moments[3].At, QPoint(276, 22));
    const std::vector<DiagramText> axes = textsOf(labels, NoGroup);
    ASSERT_EQ(axes.size(), 2u);
    // Joining the two letters checks their order, x before y, in a single comparison.
    EXPECT_EQ(axes[0].Text + axes[1].Text, "xy");
    EXPECT_EQ(axes[0].At, QPoint(128, 184));
    EXPECT_EQ(axes[1].At, QPoint(92, 109));
    // Taken from the hollow layout, so these positions differ from the standard layout's length
    // labels.
    const std::vector<DiagramText> ly =
        textsOf(beam_column::beamColumnDiagramLabels(kHollowDiagram, NoGroup), LengthYGroup);
    EXPECT_EQ(ly[0].Text + ly[1].Text, "Ly");
    EXPECT_EQ(ly[0].At, QPoint(215, 161));
    EXPECT_EQ(ly[1].At, QPoint(224, 163));
}

// Each arrowhead is the tip followed by two corners at tip + sign*(8, -7) and tip + sign*(10, -4).
// The sign is -1 for the second arrow of each pair, so that arrow points the other way. For the lx
// tip (180, 40) the corners are (172, 47) and (170, 44).
TEST(DiagramLabels, ArrowheadsPointFromTheOuterEndsOfTheDimensionLines) {
    const struct {
        int mode;
        QPoint lxP, lxQ, lyP, lyQ;
    } cases[] = {
        {kStandardDiagram, {48, 116}, {180, 40}, {127, 223}, {285, 131}},
        {kHollowDiagram, {47, 127}, {189, 44}, {140, 212}, {299, 119}},
    };
    for (const auto& c : cases) {
        const DiagramLabels labels = beam_column::beamColumnDiagramLabels(c.mode, NoGroup);
        ASSERT_EQ(labels.Arrowheads.size(), 4u);
        const QPoint tips[] = {c.lxP, c.lxQ, c.lyP, c.lyQ};
        for (int i = 0; i < 4; ++i) {
            const auto& corners = labels.Arrowheads[i].Corners;
            const QPoint tip = tips[i];
            const int sign = i % 2 == 0 ? 1 : -1;
            EXPECT_EQ(corners[0], tip);
            EXPECT_EQ(corners[1], tip + sign * QPoint(8, -7));
            EXPECT_EQ(corners[2], tip + sign * QPoint(10, -4));
            bool onALine = false;
            // The tip must be the start or the end of some dimension line, so each arrowhead sits
            // on a line.
            for (const DiagramLine& line : labels.Lines) onALine = onALine || line.From == tip || line.To == tip;
            EXPECT_TRUE(onALine) << c.mode << ' ' << i;
        }
    }
    // The first line runs toward its outer end: it starts at (77, 132) and ends at (43, 113), the
    // end nearer the lxP tip (48, 116).
    const DiagramLabels standard = beam_column::beamColumnDiagramLabels(kStandardDiagram, NoGroup);
    EXPECT_EQ(standard.Lines[0].From, QPoint(77, 132));
    EXPECT_EQ(standard.Lines[0].To, QPoint(43, 113));
}

// The same highlight is used in both layouts, so any difference comes only from the layout mode.
TEST(DiagramLabels, HollowLayoutMovesOnlyTheLengths) {
    const DiagramLabels standard = beam_column::beamColumnDiagramLabels(kStandardDiagram, MomentYGroup);
    const DiagramLabels hollow = beam_column::beamColumnDiagramLabels(kHollowDiagram, MomentYGroup);
    for (int group : {NoGroup, AxialForceGroup, MomentXGroup, MomentYGroup}) {
        const auto a = textsOf(standard, group), b = textsOf(hollow, group);
        ASSERT_EQ(a.size(), b.size());
        // This needs textsOf to return the groups in the same order in both layouts, because texts
        // are compared by index.
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].At, b[i].At);
    }
    for (int group : {LengthXGroup, LengthYGroup})
        EXPECT_NE(textsOf(standard, group)[0].At, textsOf(hollow, group)[0].At);
    // Lines are paired by index, so the hollow layout must have at least as many lines as the
    // standard one. Every line's start must move.
    for (size_t i = 0; i < standard.Lines.size(); ++i) EXPECT_NE(standard.Lines[i].From, hollow.Lines[i].From);
}

// Each test gets a new view and a new temporary folder. folder is declared before view, so it is
// built first and destroyed last.
class ImageView : public ::testing::Test {
protected:
    void SetUp() override {
        // Creating the temporary folder can fail. An ASSERT in SetUp stops the test before any
        // file is written.
        ASSERT_TRUE(folder.isValid());
        // A 330 x 257 rectangle at (5, 5). The next test expects both bitmaps to take this size at
        // once.
        view.SetBounds(5, 5, 330, 257);
    }
    // A picture on a ground of `ground` (its bottom-left pixel) with a green
    // 10 x 10 block at (20, 30).
    QString writePicture(const QString& name, QSize size, QColor ground) {
        // The green block covers x 20..29 and y 30..39, so the pixel at (19, 30) is still ground.
        QImage image(size, QImage::Format_RGB32);
        image.fill(ground);
        for (int y = 30; y < 40; ++y)
            for (int x = 20; x < 30; ++x) image.setPixelColor(x, y, QColor(0, 255, 0));
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    const QImage& canvas() const { return view.canvasBitmap(); }

    QTemporaryDir folder;
    // No parent, and the label function that every LoadDiagram call uses to draw the labels.
    TImageView view{nullptr, beam_column::beamColumnDiagramLabels};
};

TEST_F(ImageView, BothBitmapsTakeTheBoundsEvenWhileHidden) {
    EXPECT_EQ(view.geometry(), QRect(5, 5, 330, 257));
    EXPECT_EQ(view.canvasBitmap().size(), QSize(330, 257));
    EXPECT_EQ(view.picture().size(), QSize(330, 257));
    // The view promises to paint every pixel itself, which the canvas bitmap makes possible.
    EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(ImageView, MissingPictureLeavesTheLabelsOnWhite) {
    // A missing file makes LoadDiagram return false, but the labels are still drawn on a white
    // canvas. With NoGroup no red or blue appears.
    EXPECT_FALSE(view.LoadDiagram(folder.filePath("none.bmp"), kStandardDiagram, NoGroup));
    EXPECT_EQ(canvas().pixelColor(300, 250), QColor(Qt::white));
    EXPECT_GT(countDark(canvas(), {6, 212, 20, 14}), 5);   // "Cf"
    EXPECT_GT(countDark(canvas(), {128, 184, 8, 12}), 2);  // "x"
    EXPECT_TRUE(darkNear(canvas(), {60, 122}));            // an Lx line
    EXPECT_EQ(countColour(canvas(), canvas().rect(), kRed), 0);
    EXPECT_EQ(countColour(canvas(), canvas().rect(), kBlue), 0);
}

TEST_F(ImageView, PictureLiesAt5And28WithItsGroundSeeThrough) {
    // Whatever its size, and covering every label: the white ground lets the
    // labels show.
    EXPECT_TRUE(view.LoadDiagram(writePicture("big.bmp", {400, 300}, Qt::white), kStandardDiagram, NoGroup));
    // The picture's top-left corner lands at (5, 28) on the canvas, so block pixel (20, 30) shows
    // at (25, 58), and (29, 39) shows at (34, 67).
    EXPECT_EQ(canvas().pixelColor(5 + 20, 28 + 30), QColor(0, 255, 0));
    EXPECT_EQ(canvas().pixelColor(5 + 29, 28 + 39), QColor(0, 255, 0));
    EXPECT_EQ(canvas().pixelColor(5 + 19, 28 + 30), QColor(Qt::white));
    EXPECT_GT(countDark(canvas(), {6, 212, 20, 14}), 5);

    // The see-through colour is the bottom-left pixel's: on a grey ground,
    // white is opaque.
    QImage grey(60, 60, QImage::Format_RGB32);
    grey.fill(Qt::white);
    grey.setPixelColor(0, 59, QColor(128, 128, 128));
    ASSERT_TRUE(grey.save(folder.filePath("grey.bmp"), "BMP"));
    EXPECT_TRUE(view.LoadDiagram(folder.filePath("grey.bmp"), kStandardDiagram, NoGroup));
    // (5, 87) is where the picture's grey bottom-left pixel (0, 59) lands. Grey is the see-through
    // colour, so the white canvas shows there instead of grey.
    EXPECT_EQ(canvas().pixelColor(5, 28 + 59), QColor(Qt::white));
}

TEST_F(ImageView, HighlightPaintsItsGroupOnly) {
    const QString picture = writePicture("small.bmp", {30, 40}, Qt::white);
    view.LoadDiagram(picture, kStandardDiagram, MomentXGroup);
    // Both places of the moment label are red, and the "Cf" area at (6, 212) has none.
    EXPECT_GT(countColour(canvas(), {32, 150, 22, 14}, kRed), 5);
    EXPECT_GT(countColour(canvas(), {267, 20, 22, 14}, kRed), 5);
    EXPECT_EQ(countColour(canvas(), {6, 212, 20, 14}, kRed), 0);
    const QRect moment(32, 150, 22, 14);
    // The ink is the count of pixels in the label rectangle that are not white. It is taken while
    // the label is bold and compared below with the same label drawn regular.
    const int boldInk = moment.width() * moment.height() - countColour(canvas(), moment, Qt::white);
    // Loading again replaces the whole canvas, so no red from the previous highlight remains.
    view.LoadDiagram(picture, kStandardDiagram, NoGroup);
    EXPECT_EQ(countColour(canvas(), canvas().rect(), kRed), 0);
    EXPECT_GT(boldInk, moment.width() * moment.height() - countColour(canvas(), moment, Qt::white)) << "bold";

    view.LoadDiagram(picture, kStandardDiagram, LengthXGroup);
    EXPECT_GT(countColour(canvas(), {111, 72, 18, 14}, kBlue), 5);
    // These are the standard layout's lx arrowhead tips from the arrowhead test, so the arrowheads
    // take the blue too.
    EXPECT_EQ(canvas().pixelColor(48, 116), kBlue);  // an arrowhead tip
    EXPECT_EQ(canvas().pixelColor(180, 40), kBlue);
    // The rectangle at (201, 172) belongs to another group, so it stays free of blue while LengthX
    // is highlighted.
    EXPECT_EQ(countColour(canvas(), {201, 172, 18, 14}, kBlue), 0);
}

TEST_F(ImageView, HollowLayoutDrawsTheLengthsElsewhere) {
    // An empty path loads no picture. In the hollow layout the lx tips sit at (47, 127) and (189,
    // 44), and the standard tip (48, 116) is not blue.
    view.LoadDiagram(QString(), kHollowDiagram, LengthXGroup);
    EXPECT_EQ(canvas().pixelColor(47, 127), kBlue);
    EXPECT_EQ(canvas().pixelColor(189, 44), kBlue);
    EXPECT_NE(canvas().pixelColor(48, 116), kBlue);
}

TEST_F(ImageView, OverlayNeedsItsBasePicture) {
    const QString base = writePicture("base.bmp", {30, 40}, Qt::white);
    QImage overlay(60, 60, QImage::Format_RGB32);
    overlay.fill(Qt::white);
    overlay.setPixelColor(50, 5, kRed);
    const QString overlayPath = folder.filePath("over.bmp");
    ASSERT_TRUE(overlay.save(overlayPath, "BMP"));

    // The overlay shares the base's origin, so its red pixel (50, 5) shows at (55, 33). Where the
    // overlay is white, the base's green block shows through.
    EXPECT_TRUE(view.LoadDiagramOverlay(base, overlayPath, kStandardDiagram, NoGroup));
    EXPECT_EQ(canvas().pixelColor(5 + 50, 28 + 5), kRed);
    EXPECT_EQ(canvas().pixelColor(5 + 20, 28 + 30), QColor(0, 255, 0));  // the base shows beneath

    // Without its base the call returns false and the overlay is not drawn at all, so (55, 33)
    // stays white.
    EXPECT_FALSE(view.LoadDiagramOverlay(folder.filePath("none.bmp"), overlayPath, kStandardDiagram, NoGroup));
    EXPECT_EQ(canvas().pixelColor(5 + 50, 28 + 5), QColor(Qt::white)) << "overlay drawn without its base";

    // A missing overlay also makes the call return false, yet the base picture is still drawn.
    EXPECT_FALSE(view.LoadDiagramOverlay(base, folder.filePath("none.bmp"), kStandardDiagram, NoGroup));
    EXPECT_EQ(canvas().pixelColor(5 + 20, 28 + 30), QColor(0, 255, 0));
}
