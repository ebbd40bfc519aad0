/*
 * Tests decodeJpeg and looksLikeJpeg against files that the fixture encodes at test time, so the
 * expected sizes and colours come from the same JpegShape that made each file. Parameterised cases
 * check two things: each kind of file decodes to its size with the colours of its left and right
 * halves, and faulty bytes give a null image instead of a failure. Separate tests cover a file cut
 * short inside its scan data, a frame too large to allocate, a file with too many scans, and the
 * start-marker check.
 */
#include "platform/html/JpegDecoder.h"

#include "html/JpegFixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using htmltest::encodeJpeg;
using htmltest::JpegKind;
using htmltest::JpegShape;

namespace {

// JPEG is lossy: colours come back within a small distance.
void expectNear(QRgb actual, QColor expected, const char* where) {
    // The tolerance of 12 per channel allows for lossy compression and for colour conversion in
    // grey and CMYK files.
    EXPECT_NEAR(qRed(actual), expected.red(), 12) << where;
    EXPECT_NEAR(qGreen(actual), expected.green(), 12) << where;
    EXPECT_NEAR(qBlue(actual), expected.blue(), 12) << where;
}

struct DecodeCase {
    const char* name;
    JpegShape shape;
    QColor expectedLeft;
    QColor expectedRight;
};

class JpegDecodeCases : public testing::TestWithParam<DecodeCase> {};

TEST_P(JpegDecodeCases, GivesThePictureWithItsSizeAndColours) {
    const DecodeCase& c = GetParam();
    const QImage image = html::decodeJpeg(encodeJpeg(c.shape));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), c.shape.width);
    EXPECT_EQ(image.height(), c.shape.height);
    // Samples at a quarter and three quarters of the width on the middle row, well inside each
    // half; for 32 by 16 that is x 8 and x 24 on row 8, away from the boundary at x 16.
    const int y = c.shape.height / 2;
    expectNear(image.pixel(c.shape.width / 4, y), c.expectedLeft, "left");
    expectNear(image.pixel(c.shape.width * 3 / 4, y), c.expectedRight, "right");
}

const QColor grey100(100, 100, 100);
const QColor grey200(200, 200, 200);

INSTANTIATE_TEST_SUITE_P(
    Kinds, JpegDecodeCases,
    testing::Values(DecodeCase{"rgb", {32, 16, JpegKind::Rgb, false, Qt::red, Qt::blue}, Qt::red, Qt::blue},
                    DecodeCase{
                        "progressive", {40, 24, JpegKind::Rgb, true, Qt::green, Qt::white}, Qt::green, Qt::white},
                    DecodeCase{"grey", {16, 16, JpegKind::Grey, false, grey100, grey200}, grey100, grey200},
                    // CMYK samples written as 255 - ink: these are red and blue.
                    DecodeCase{"cmyk", {32, 16, JpegKind::Cmyk, false, Qt::red, Qt::blue}, Qt::red, Qt::blue},
                    DecodeCase{"odd size", {1, 1, JpegKind::Rgb, false, Qt::black, Qt::black}, Qt::black, Qt::black}),
    [](const testing::TestParamInfo<DecodeCase>& info) {
        // Test names may hold only letters, digits and underscores, so "odd size" becomes
        // odd_size.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

struct RefusedCase {
    const char* name;
    QByteArray bytes;
};

class JpegRefusedCases : public testing::TestWithParam<RefusedCase> {};

TEST_P(JpegRefusedCases, GivesANullImageAndCarriesOn) { EXPECT_TRUE(html::decodeJpeg(GetParam().bytes).isNull()); }

// A default 16 by 8 RGB file, which the fault cases and later tests cut or patch.
QByteArray validJpeg() { return encodeJpeg({}); }

// "header cut short" keeps only the first 40 bytes of a valid file; "zero width" patches the frame
// header to width 0 and height 8.
INSTANTIATE_TEST_SUITE_P(Faults, JpegRefusedCases,
                         testing::Values(RefusedCase{"empty", QByteArray()},
                                         RefusedCase{"text", QByteArray("<html>not a picture</html>")},
                                         RefusedCase{"start marker only", QByteArray("\xFF\xD8\xFF", 3)},
                                         RefusedCase{"header cut short", validJpeg().left(40)},
                                         RefusedCase{"zero width", htmltest::withFrameSize(validJpeg(), 0, 8)}),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(JpegDecoder, AFileCutShortInItsDataGivesTheWholeFrame) {
    JpegShape shape;
    shape.width = 64;
    shape.height = 64;
    const QByteArray whole = encodeJpeg(shape);
    // The first start-of-scan marker, the one scanCount counts, so the cut falls inside the
    // compressed data while every header stays whole.
    const qsizetype scanStart = whole.indexOf("\xFF\xDA");
    ASSERT_GT(scanStart, 0);
    // Keeps the headers plus half of what follows the scan marker; the decoder must still return
    // the full 64 by 64 frame.
    const QImage image = html::decodeJpeg(whole.left(scanStart + (whole.size() - scanStart) / 2));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(64, 64));
    // Pixel 2, 2 is in the top left, painted in the default red, and its rows come before the cut.
    expectNear(image.pixel(2, 2), Qt::red, "top rows were present");
}

TEST(JpegDecoder, AHugeFrameIsRefusedBeforeAnyPixelMemoryIsTaken) {
    QElapsedTimer timer;
    timer.start();
    // 60000 by 60000 is 3.6 billion pixels; a null image within two seconds means the size is
    // refused from the header alone.
    EXPECT_TRUE(html::decodeJpeg(htmltest::withFrameSize(validJpeg(), 60000, 60000)).isNull());
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(JpegDecoder, StopsAfterTooManyScans) {
    JpegShape shape;
    shape.kind = JpegKind::Grey;
    // Each band from 0 to refinedBands sends 11 scans: 35 gives 36 × 11 = 396 scans, which must
    // decode, and 63 gives 64 × 11 = 704, which must be refused, so the decoder's scan limit lies
    // between.
    shape.refinedBands = 35;
    const QByteArray fewer = encodeJpeg(shape);
    ASSERT_EQ(htmltest::scanCount(fewer), 36 * 11);
    EXPECT_FALSE(html::decodeJpeg(fewer).isNull());

    shape.refinedBands = 63;
    const QByteArray more = encodeJpeg(shape);
    ASSERT_EQ(htmltest::scanCount(more), 64 * 11);
    EXPECT_TRUE(html::decodeJpeg(more).isNull());
}

TEST(JpegDecoder, RecognisesTheStartMarker) {
    EXPECT_TRUE(html::looksLikeJpeg(validJpeg()));
    EXPECT_FALSE(html::looksLikeJpeg(QByteArray("\x89PNG\r\n", 6)));
    // The two start-marker bytes alone do not match, so the check needs more of the file than
    // those bytes.
    EXPECT_FALSE(html::looksLikeJpeg(QByteArray("\xFF\xD8", 2)));
}

}  // namespace
