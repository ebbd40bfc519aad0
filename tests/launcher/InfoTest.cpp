/*
 * Checks TInfo, a list of key=value pairs. It loads from a file while skipping comment and blank
 * lines, matches keys with ASCII case ignored, and has SetValue replace a pair while AddValue
 * appends one. A list holds at most Capacity pairs. The tests fill a list through SetValue,
 * AddValue and LoadFromFile, then read it back by index with keyAt and valueAt, or by key with
 * GetValue. Refusals raise an error box that RecordingDialogs captures instead of showing.
 * SaveToFile writes lines that LoadFromFile reads back, and both raise InfoFileError when the file
 * can't be used.
 */
#include "common/TestSupport.h"
#include "launcher/OInfo.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using kv::TInfo;

// A Count of 4 shows that only pair lines become entries, so index 3 is the fourth pair in the
// file.
TEST(Info, LoadSkipsCommentsAndBlankLinesAndKeepsBlanksInsideFields) {
    TInfo info;
    ASSERT_TRUE(info.LoadFromFile(testsupport::fixturePath("launcher/commented.dat")));
    ASSERT_EQ(info.Count(), 4);
    EXPECT_EQ(info.keyAt(0), "btnBeam");
    EXPECT_EQ(info.valueAt(0), "\\..\\suite\\kurvat\\kurvat");
    // "key = value": the key ends in a blank, the value begins with one.
    EXPECT_EQ(info.keyAt(1), "BTNSHAPE ");
    EXPECT_EQ(info.valueAt(1), " \\tools\\viewer.exe");
    // A key lookup compares whole keys, so the trailing blank kept in the stored key must be given
    // too; without it GetValue finds nothing and returns an empty string.
    EXPECT_EQ(info.GetValue("btnShape"), QString());
    EXPECT_EQ(info.GetValue("btnshape "), " \\tools\\viewer.exe");
    // Text after a second "=" is not part of the value.
    EXPECT_EQ(info.GetValue("BTNMEDIA"), "[CD]\\media\\welcome.html");
    // A line without "=" is a key with an empty value.
    EXPECT_EQ(info.keyAt(3), "lonely");
    EXPECT_EQ(info.valueAt(3), QString());
}

TEST(Info, KeysCompareWithAsciiCaseIgnored) {
    EXPECT_TRUE(TInfo::sameKey("btnShape", "BTNSHAPE"));
    EXPECT_TRUE(TInfo::sameKey("a-1_z", "A-1_Z"));
    EXPECT_FALSE(TInfo::sameKey("btnShape", "btnShape "));
    // Case folding stops at ASCII, so two accented letters that differ only in case still count as
    // two keys.
    EXPECT_FALSE(TInfo::sameKey(QString::fromUtf8("é"), QString::fromUtf8("É")));
    TInfo info;
    info.SetValue("KEY", "value");
    EXPECT_EQ(info.GetValue("key"), "value");
    // The out-parameter form of GetValue clears its target when the key is absent, so a stale
    // value never survives a miss.
    QString out = "stale";
    info.GetValue("other", out);
    EXPECT_EQ(out, QString());
}

// SetValue on an existing key keeps the pair's position but overwrites both its value and the
// key's spelling: "PATH" takes index 0 from "Path" instead of going to the end.
TEST(Info, SetValueReplacesCaseAndValueOrAppends) {
    TInfo info;
    EXPECT_TRUE(info.SetValue("Path", "a"));
    EXPECT_TRUE(info.SetValue("Other", "b"));
    EXPECT_TRUE(info.SetValue("PATH", "c"));
    ASSERT_EQ(info.Count(), 2);
    EXPECT_EQ(info.keyAt(0), "PATH");
    EXPECT_EQ(info.valueAt(0), "c");
    EXPECT_EQ(info.keyAt(1), "Other");
    // AddValue keeps an existing pair of the same key and appends another.
    EXPECT_TRUE(info.AddValue("path", "d"));
    ASSERT_EQ(info.Count(), 3);
    // GetValue returns the first matching pair, so the older "c" hides the appended "d", which
    // only its index reaches.
    EXPECT_EQ(info.GetValue("Path"), "c");
    EXPECT_EQ(info.valueAt(2), "d");
}

// An empty key is refused before anything is stored, with exactly one error box.
TEST(Info, EmptyKeyIsRefusedWithCaptionNotDefined) {
    dialogs::RecordingDialogs boxes;
    TInfo info;
    EXPECT_FALSE(info.SetValue("", "x"));
    EXPECT_EQ(info.Count(), 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    EXPECT_EQ(boxes.boxes[0].text, "Caption not defined");
    EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
}

TEST(Info, FullListRefusesTheNextPairAndKeepsTheOthers) {
    dialogs::RecordingDialogs boxes;
    TInfo info;
    // Fills the list with exactly Capacity distinct keys, k1 upward; reaching the limit shows no
    // box, only going past it does.
    for (int i = 1; i <= TInfo::Capacity; ++i) ASSERT_TRUE(info.SetValue(QString("k%1").arg(i), QString::number(i)));
    EXPECT_TRUE(info.isFull());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // Replacing an existing pair still works on a full list.
    EXPECT_TRUE(info.SetValue("K500", "last"));
    // A new key past the limit is refused, and so is AddValue even for a key already present,
    // because it always appends; each refusal adds one box, making two.
    EXPECT_FALSE(info.SetValue("k501", "x"));
    EXPECT_FALSE(info.AddValue("k1", "again"));
    EXPECT_EQ(info.Count(), TInfo::Capacity);
    EXPECT_EQ(info.GetValue("k500"), "last");
    EXPECT_EQ(info.GetValue("k1"), "1");
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    // The box text comes from fullListText applied to the refused key, and it names the limit.
    EXPECT_EQ(boxes.boxes[0].text, TInfo::fullListText("k501"));
    EXPECT_TRUE(boxes.boxes[0].text.contains("500"));
}

TEST(Info, FileWithMoreThan500PairsRaisesInsteadOfLoadingPart) {
    QTemporaryDir dir;
    QByteArray text;
    // Builds Capacity lines of the form "kN=v"; a file of exactly that many pairs loads.
    for (int i = 1; i <= TInfo::Capacity; ++i) text += "k" + QByteArray::number(i) + "=v\n";
    const QString exact = testsupport::writeFile(dir.filePath("exact.dat"), text);
    TInfo info;
    EXPECT_TRUE(info.LoadFromFile(exact));
    EXPECT_EQ(info.Count(), TInfo::Capacity);
    const QString over = testsupport::writeFile(dir.filePath("over.dat"), text + "k501=v\n");
    // One pair more makes LoadFromFile throw InfoFileError with a message naming the file.
    try {
        info.LoadFromFile(over);
        FAIL() << "no error";
    } catch (const kv::InfoFileError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QString("File %1 holds more than 500 key=value pairs.").arg(over));
    }
    EXPECT_EQ(info.Count(), TInfo::Capacity);
}

// A log keeps going: a full list drops its oldest pair for each new one,
// silently, and a longer file loads its newest pairs.
TEST(Info, ListThatDropsTheOldestKeepsTheNewestPairs) {
    dialogs::RecordingDialogs boxes;
    TInfo info(kv::WhenFull::DropOldest);
    // Adding Capacity + 3 pairs drops the three oldest, so index 0 holds "4" and the last index
    // holds the value Capacity + 3.
    for (int i = 1; i <= TInfo::Capacity + 3; ++i) ASSERT_TRUE(info.AddValue("same", QString::number(i)));
    EXPECT_EQ(info.Count(), TInfo::Capacity);
    EXPECT_EQ(info.valueAt(0), "4");
    EXPECT_EQ(info.valueAt(TInfo::Capacity - 1), QString::number(TInfo::Capacity + 3));
    // A new key on a full list; an existing one is still replaced in place.
    EXPECT_TRUE(info.SetValue("new", "n"));
    EXPECT_EQ(info.valueAt(0), "5");
    // "NEW" matches "new", so that pair is replaced in place under the new spelling and nothing
    // more is dropped; index 0 stays "5".
    EXPECT_TRUE(info.SetValue("NEW", "m"));
    EXPECT_EQ(info.Count(), TInfo::Capacity);
    EXPECT_EQ(info.keyAt(TInfo::Capacity - 1), "NEW");
    EXPECT_EQ(info.valueAt(0), "5");
    EXPECT_TRUE(boxes.boxes.isEmpty());

    QTemporaryDir dir;
    QByteArray text;
    // A file of Capacity + 100 pairs loads only its last Capacity pairs: k1 to k100 fall out and
    // k101 comes first.
    for (int i = 1; i <= TInfo::Capacity + 100; ++i)
        text += "k" + QByteArray::number(i) + "=v" + QByteArray::number(i) + "\n";
    const QString over = testsupport::writeFile(dir.filePath("over.dat"), text);
    TInfo log(kv::WhenFull::DropOldest);
    EXPECT_TRUE(log.LoadFromFile(over));
    EXPECT_EQ(log.Count(), TInfo::Capacity);
    EXPECT_EQ(log.keyAt(0), "k101");
    EXPECT_EQ(log.GetValue("k600"), "v600");
    EXPECT_TRUE(log.GetValue("k100").isEmpty());
}

TEST(Info, SaveWritesCrLfLinesThatLoadBack) {
    QTemporaryDir dir;
    TInfo info;
    info.SetValue("dbAliasPath", "/data/shapes");
    info.SetValue("12/14/26 10:01:02Info", "Action1 starting");
    info.AddValue("empty", "");
    const QString path = dir.filePath("out.txt");
    ASSERT_TRUE(info.SaveToFile(path));
    // Pairs are written in list order as key=value plus CR LF, and an empty value still gets its
    // "=".
    EXPECT_EQ(testsupport::readFile(path),
              QByteArray("dbAliasPath=/data/shapes\r\n12/14/26 10:01:02Info=Action1 starting\r\nempty=\r\n"));
    TInfo back;
    // LoadFromFile replaces the list, so this pair set before loading is gone afterwards.
    back.SetValue("left", "over");
    ASSERT_TRUE(back.LoadFromFile(path));
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.GetValue("DBALIASPATH"), "/data/shapes");
    EXPECT_EQ(back.GetValue("left"), QString());
}

TEST(Info, LinesMayEndInLfCrLfOrCr) {
    QTemporaryDir dir;
    // LF, CR LF and a lone CR each end a line, and the last line needs no ending, so four pairs
    // load.
    const QString path = testsupport::writeFile(dir.filePath("mixed.dat"), "a=1\nb=2\r\nc=3\rd=4");
    TInfo info;
    info.LoadFromFile(path);
    ASSERT_EQ(info.Count(), 4);
    EXPECT_EQ(info.GetValue("b"), "2");
    EXPECT_EQ(info.GetValue("c"), "3");
    EXPECT_EQ(info.GetValue("d"), "4");
}

TEST(Info, UnreadableOrUnwritableFileRaises) {
    QTemporaryDir dir;
    TInfo info;
    // A missing file and a folder that doesn't exist both raise InfoFileError instead of returning
    // false.
    EXPECT_THROW(info.LoadFromFile(dir.filePath("missing.dat")), kv::InfoFileError);
    EXPECT_THROW(info.SaveToFile(dir.filePath("no/such/folder/x.dat")), kv::InfoFileError);
}
