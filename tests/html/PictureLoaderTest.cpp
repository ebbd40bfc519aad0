/*
 * Tests how a picture reference in a report is turned into a file path inside one folder and then
 * loaded. resolvePicturePath is checked with references that normalise to a path under the folder,
 * and with references it must refuse by giving an empty string. loadPicture is checked on files
 * written to temporary folders: it decodes by content whatever the file name. It gives null images
 * for missing, broken and empty files, for a directory, and for files outside the folder.
 */
#include "platform/html/PictureLoader.h"

#include "common/TestSupport.h"
#include "html/JpegFixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct ResolveCase {
    const char* reference;
    const char* expected;  // relative to the folder; nullptr: refused
};

class ResolveCases : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveCases, StaysInsideTheFolder) {
    const QString folder = QStringLiteral("/opt/suite/tarvox");
    const ResolveCase& c = GetParam();
    // A resolved path is the folder, a slash and the normalised reference: backslashes become
    // slashes, outer spaces are trimmed, dots and doubled slashes are dropped, and "name/.." is
    // folded away.
    const QString resolved = html::resolvePicturePath(folder, QString::fromUtf8(c.reference));
    if (c.expected)
        EXPECT_EQ(resolved, folder + QLatin1Char('/') + QString::fromUtf8(c.expected)) << c.reference;
    else
        EXPECT_TRUE(resolved.isEmpty()) << c.reference << " gave " << resolved.toStdString();
}

// The sibling case leads to a folder whose path begins with this folder's own path, so a plain
// text prefix comparison would not catch it; "." is refused because it names the folder, not a
// file.
INSTANTIATE_TEST_SUITE_P(
    References, ResolveCases,
    testing::Values(ResolveCase{"beam.jpg", "beam.jpg"}, ResolveCase{"pics/beam.jpg", "pics/beam.jpg"},
                    ResolveCase{"pics\\beam.jpg", "pics/beam.jpg"}, ResolveCase{" pics/beam.jpg ", "pics/beam.jpg"},
                    ResolveCase{"pics/../beam.jpg", "beam.jpg"}, ResolveCase{"./pics//beam.jpg", "pics/beam.jpg"},
                    ResolveCase{"my pics/beam 1.jpg", "my pics/beam 1.jpg"},
                    // Climbing out of the folder.
                    ResolveCase{"../beam.jpg", nullptr}, ResolveCase{"..\\..\\etc\\passwd", nullptr},
                    ResolveCase{"pics/../../tarvox2/beam.jpg", nullptr}, ResolveCase{"..", nullptr},
                    // Rooted paths and drives.
                    ResolveCase{"/etc/passwd", nullptr}, ResolveCase{"\\pics\\beam.gif", nullptr},
                    ResolveCase{"D:\\pics\\beam.gif", nullptr}, ResolveCase{"c:beam.gif", nullptr},
                    ResolveCase{"\\\\server\\share\\beam.gif", nullptr},
                    // Anything with a scheme or a host.
                    ResolveCase{"http://example.com/beam.jpg", nullptr}, ResolveCase{"file:///etc/passwd", nullptr},
                    ResolveCase{"file:beam.jpg", nullptr}, ResolveCase{"//example.com/beam.jpg", nullptr},
                    ResolveCase{"data:image/png;base64,AAAA", nullptr},
                    // Nothing, or the folder itself.
                    ResolveCase{"", nullptr}, ResolveCase{".", nullptr}));

// With an empty folder even a plain file name is refused.
TEST(PictureLoader, NoFolderLoadsNothing) { EXPECT_TRUE(html::resolvePicturePath(QString(), "beam.jpg").isEmpty()); }

// Encodes a 6 by 4 green image through Qt's writer for the given format, giving the PNG and BMP
// load cases real files.
QByteArray encodedBy(const char* format) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

struct FormatCase {
    const char* fileName;
    QByteArray bytes;
    QSize size;
};

class LoadCases : public testing::TestWithParam<FormatCase> {};

TEST_P(LoadCases, DecodesEachFormatFromTheFolder) {
    QTemporaryDir folder;
    const FormatCase& c = GetParam();
    // The file is written under pics/ but asked for as pics\, so loading also goes through
    // backslash handling.
    testsupport::writeFile(folder.filePath(QStringLiteral("pics/") + c.fileName), c.bytes);
    const QImage image = html::loadPicture(folder.path(), QStringLiteral("pics\\") + c.fileName);
    ASSERT_FALSE(image.isNull()) << c.fileName;
    EXPECT_EQ(image.size(), c.size);
}

// BEAM.GIF holds JPEG bytes, so the decoder must be chosen by content rather than by the
// extension.
INSTANTIATE_TEST_SUITE_P(Formats, LoadCases,
                         testing::Values(FormatCase{"beam.jpg", htmltest::encodeJpeg({24, 12}), QSize(24, 12)},
                                         // The contents decide, not the name.
                                         FormatCase{"BEAM.GIF", htmltest::encodeJpeg({10, 6}), QSize(10, 6)},
                                         FormatCase{"beam.png", encodedBy("PNG"), QSize(6, 4)},
                                         FormatCase{"beam.bmp", encodedBy("BMP"), QSize(6, 4)}));

TEST(PictureLoader, MissingBrokenAndOutsideFilesGiveNullImages) {
    QTemporaryDir root;
    const QString folder = root.filePath("program");
    // Begins like a JPEG file but holds no picture after its first bytes.
    testsupport::writeFile(folder + "/broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 not really", 15));
    testsupport::writeFile(folder + "/empty.png", QByteArray());
    testsupport::writeFile(root.filePath("outside.jpg"), htmltest::encodeJpeg({}));
    QDir(folder).mkdir("pics");

    // pics is a directory, and ../outside.jpg is a valid picture one level above folder.
    for (const char* reference : {"missing.jpg", "broken.jpg", "empty.png", "pics", "../outside.jpg"})
        EXPECT_TRUE(html::loadPicture(folder, reference).isNull()) << reference;
    // The same outside file loads when root is the folder, so the null above comes from the folder
    // rule and not from the file.
    EXPECT_FALSE(html::loadPicture(root.path(), "outside.jpg").isNull());
}

}  // namespace
