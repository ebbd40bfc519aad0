/*
 * Tests how picture references in report HTML are found and exported, and the LZ expansion used
 * when pictures are copied. `findPictureReferences` returns start and length spans of the SRC
 * values in upper-case IMG tags. `exportedReportText` rewrites those spans to point into an Images
 * folder. `pictureFileName`, `pictureSourcePath` and `pictureTargetPath` turn one reference into a
 * file name, a source under the program folder and a target beside the export, or into an empty
 * string when that cannot be done. `expandLz` and `copyFileLZ` expand files that carry the LZ
 * header and pass other bytes through unchanged.
 */
#include "frame/ReportExport.h"

#include "common/TestSupport.h"
#include "frame/LzExpand.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Turns each span back into the text it covers, in order, so the cases compare readable values
// instead of offsets.
QStringList referenceTexts(const QString& text) {
    QStringList values;
    for (const frame::PictureReference& r : frame::findPictureReferences(text)) values << text.mid(r.start, r.length);
    return values;
}

struct ReferenceCase {
    const char* name;
    QString html;
    QStringList values;
};

class PictureReferences : public testing::TestWithParam<ReferenceCase> {};

// Each row gives HTML and the SRC values expected from it, in document order.
TEST_P(PictureReferences, AreFound) { EXPECT_EQ(referenceTexts(GetParam().html), GetParam().values); }

INSTANTIATE_TEST_SUITE_P(
    Table, PictureReferences,
    testing::Values(ReferenceCase{"doubleQuotes", R"(<IMG SRC="pics/beam.gif" ALT="x">)", {"pics/beam.gif"}},
                    ReferenceCase{"singleQuotes", R"(<IMG SRC='pics/beam.gif'>)", {"pics/beam.gif"}},
                    ReferenceCase{"spacesAroundEquals", R"(<IMG SRC = "a b.gif" >)", {"a b.gif"}},
                    ReferenceCase{"bareEndsAtAngle", "<IMG SRC=beam.gif>", {"beam.gif"}},
                    ReferenceCase{"bareEndsAtSpace", "<IMG SRC=beam.gif ALT=x>", {"beam.gif"}},
                    ReferenceCase{"equalsRestartsTheValue", "<IMG SRC=a=b.gif>", {"b.gif"}},
                    ReferenceCase{"two", R"(<IMG SRC="a.gif"><P>x</P><IMG BORDER=0 SRC="b.jpg">)", {"a.gif", "b.jpg"}},
                    ReferenceCase{"lowerCaseIsNoPicture", R"(<img src="a.gif"><IMG src="b.gif">)", {}},
                    ReferenceCase{"noSrcTakesTheNextOne", R"(<IMG ALT="x"><IMG SRC="b.gif">)", {"b.gif"}},
                    ReferenceCase{"noSrcAtAll", R"(<IMG ALT="x"> text)", {}},
                    ReferenceCase{"unendedValueEndsTheSearch", R"(<IMG SRC="a.gif"><IMG SRC="b.gif)", {"a.gif"}},
                    ReferenceCase{"noEquals", "<IMG SRC", {}}, ReferenceCase{"none", "<P>No pictures</P>", {}}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return info.param.name; });

// Each reference becomes Images/ plus its file name, whatever quotes it had. Folders written with
// either slash, and a drive prefix, are dropped. With no spans the text comes back unchanged.
TEST(PictureReferences, ExportedTextPointsIntoImages) {
    const QString html = R"(<IMG SRC="pics/beam.gif"> <IMG SRC='pics\col.jpg'> <IMG SRC=D:\x\beam.gif>)";
    EXPECT_EQ(frame::exportedReportText(html, frame::findPictureReferences(html)),
              R"(<IMG SRC="Images/beam.gif"> <IMG SRC='Images/col.jpg'> <IMG SRC=Images/beam.gif>)");
    EXPECT_EQ(frame::exportedReportText("<P>x</P>", {}), "<P>x</P>");
}

// The name is the part after the last '/', '\\' or ':'. A reference ending in a separator has an
// empty name.
TEST(PictureReferences, FileNameParts) {
    const QList<std::pair<QString, QString>> cases{{"pics/beam.gif", "beam.gif"},  {"pics\\beam.gif", "beam.gif"},
                                                   {"D:beam.gif", "beam.gif"},     {"beam.gif", "beam.gif"},
                                                   {"\\\\srv\\s\\b.gif", "b.gif"}, {"pics/", ""}};
    for (const auto& [reference, name] : cases)
        EXPECT_EQ(frame::pictureFileName(reference), name) << reference.toStdString();
}

// A relative reference resolves under the program folder, with backslashes turned into slashes.
// Rooted, drive, parent-climbing, URL, server-share and empty references all give an empty path.
TEST(PictureReferences, SourcesStayInsideTheProgramFolder) {
    const QString program = QDir::cleanPath(QDir::tempPath()) + "/prog/";
    EXPECT_EQ(frame::pictureSourcePath(program, "pics/beam.gif"), program + "pics/beam.gif");
    EXPECT_EQ(frame::pictureSourcePath(program, "pics\\beam.gif"), program + "pics/beam.gif");
    for (const QString reference : {"\\pics\\beam.gif", "/etc/passwd", "D:\\pics\\beam.gif", "../secret.jpg",
                                    "pics/../../secret.jpg", "http://host/a.gif", "\\\\server\\share\\a.gif", ""})
        EXPECT_EQ(frame::pictureSourcePath(program, reference), "") << reference.toStdString();
}

TEST(PictureReferences, TargetsLieInImagesBesideTheExport) {
    EXPECT_EQ(frame::pictureTargetPath("/out/dir/report.htm", "pics/beam.gif"), "/out/dir/Images/beam.gif");
    EXPECT_EQ(frame::pictureTargetPath("/out/dir/report.htm", "..\\..\\beam.gif"), "/out/dir/Images/beam.gif");
    for (const QString reference : {"pics/", "pics/..", "pics/.", "C:"})
        EXPECT_EQ(frame::pictureTargetPath("/out/report.htm", reference), "") << reference.toStdString();
}

// Puts the fixed 14-byte header in front of the given bytes, so each case writes only the
// compressed body.
QByteArray lzFile(const QByteArray& data) {
    return QByteArray("SZDD\x88\xF0\x27\x33", 8) + QByteArray("A_\x06\0\0\0", 6) + data;
}

TEST(LzExpand, LiteralsAndBackReferences) {
    // Flags 0x07: three literals, then a reference to the three just written
    // (window position 0xFF0, length 3).
    EXPECT_EQ(frame::expandLz(lzFile(QByteArray("\x07"
                                                "abc"
                                                "\xF0\xF0",
                                                6))),
              "abcabc");
    // The window starts filled with spaces.
    EXPECT_EQ(frame::expandLz(lzFile(QByteArray("\x00\x00\x02", 3))), "     ");
    // Flags 0xFF mark the next eight items as literals. A second flags byte, 0x01, then covers the
    // single literal I.
    EXPECT_EQ(frame::expandLz(lzFile(QByteArray("\xFF"
                                                "ABCDEFGH"
                                                "\x01"
                                                "I",
                                                11))),
              "ABCDEFGHI");
    // Cut short in a reference: what came before it.
    EXPECT_EQ(frame::expandLz(lzFile(QByteArray("\x07"
                                                "abc"
                                                "\xF0",
                                                5))),
              "abc");
}

// Bytes without the full header are not treated as compressed and come back as they are, including
// the bare four-byte magic and empty input.
TEST(LzExpand, OtherFilesAreCopiedUnchanged) {
    for (const QByteArray& bytes : {QByteArray("\xFF\xD8\xFF\xE0 jpeg"), QByteArray("SZDD"), QByteArray()}) {
        EXPECT_FALSE(frame::isLzCompressed(bytes));
        EXPECT_EQ(frame::expandLz(bytes), bytes);
    }
}

// A packed source is written out expanded and a plain one is copied as it is. An existing target
// is never overwritten, and a missing source makes no target.
TEST(LzExpand, CopyExpandsAndNeverOverwrites) {
    QTemporaryDir dir;
    const QString packed = testsupport::writeFile(dir.filePath("beam.gi_"), lzFile(QByteArray("\x07"
                                                                                              "abc"
                                                                                              "\xF0\xF0",
                                                                                              6)));
    const QString plain = testsupport::writeFile(dir.filePath("col.gif"), "GIF89a");
    EXPECT_TRUE(frame::copyFileLZ(packed, dir.filePath("beam.gif")));
    EXPECT_EQ(testsupport::readFile(dir.filePath("beam.gif")), "abcabc");
    EXPECT_TRUE(frame::copyFileLZ(plain, dir.filePath("col2.gif")));
    EXPECT_EQ(testsupport::readFile(dir.filePath("col2.gif")), "GIF89a");

    // beam.gif already exists, so this copy fails and the expanded text written earlier stays.
    EXPECT_FALSE(frame::copyFileLZ(plain, dir.filePath("beam.gif")));
    EXPECT_EQ(testsupport::readFile(dir.filePath("beam.gif")), "abcabc");
    EXPECT_FALSE(frame::copyFileLZ(dir.filePath("missing.gif"), dir.filePath("m.gif")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("m.gif")));
}

}  // namespace
