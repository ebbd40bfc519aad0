/*
 * Tests the text helpers that fill report templates. `replaceAll` swaps every occurrence of a tag.
 * `selectAlternativeAll` reduces each brace block opened by a parameter name to its k-th group.
 * `beamColumnTemplateName` picks a template file from a section code, class and Ly.
 * `reportHeaderReplacements` builds HTML-escaped header tags together with the locale's date and
 * time. `templateText` and `readTemplateFile` turn template bytes into text. The long-input cases
 * check that matches far apart, and very many matches, are all handled and nothing after them is
 * lost.
 */
#include "frame/ReportText.h"

#include "beam_column/BeamColumnTemplate.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using frame::replaceAll;
using frame::selectAlternativeAll;

namespace {

struct ReplaceCase {
    const char* name;
    QString tag;
    QString value;
    QString text;
    QString expected;
};

class ReplaceAllCases : public testing::TestWithParam<ReplaceCase> {};

// The text is scanned left to right. Inserted values are not searched again, and matches never
// overlap, so aaaaa with aa gives bba. Matching is case-sensitive, and an empty tag leaves the
// text as it is.
TEST_P(ReplaceAllCases, ReplacesEveryOccurrenceOnce) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(replaceAll(c.tag, c.value, c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceAllCases,
    testing::Values(ReplaceCase{"three", "{Cf}", "12", "a{Cf}b{Cf}{Cf}", "a12b1212"},
                    ReplaceCase{"valueHoldsItsTag", "{Cf}", "<{Cf}>", "{Cf} and {Cf}", "<{Cf}> and <{Cf}>"},
                    ReplaceCase{"absent", "{Mu}", "1", "no tag here", "no tag here"},
                    ReplaceCase{"emptyTag", "", "x", "abc", "abc"}, ReplaceCase{"emptyText", "{Cf}", "1", "", ""},
                    ReplaceCase{"emptyValue", "{b}", "", "b={b}.", "b=."},
                    ReplaceCase{"caseSensitive", "{cf}", "1", "{Cf}", "{Cf}"},
                    ReplaceCase{"nonOverlapping", "aa", "b", "aaaaa", "bba"},
                    ReplaceCase{"wholeText", "&lt;DATE&gt;", "14/12/2026", "&lt;DATE&gt;", "14/12/2026"}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

// Each three-character tag becomes one character, so the result is exactly the 700000-character
// tail plus 2.
TEST(ReplaceAll, KeepsEverythingBehindAMatchHoweverLong) {
    const QString tail(700000, QLatin1Char('x'));
    const QString result = replaceAll("{A}", "1", "{A}" + tail + "{A}");
    EXPECT_EQ(result.size(), tail.size() + 2);
    EXPECT_TRUE(result.startsWith("1x") && result.endsWith("x1"));
}

// 200000 matches, each four characters long and each replaced by four, so the expected text is
// built the same way.
TEST(ReplaceAll, ManyOccurrences) {
    const QString text = QString("{n} ").repeated(200000);
    EXPECT_EQ(replaceAll("{n}", "1.34", text), QString("1.34 ").repeated(200000));
}

struct BlockCase {
    const char* name;
    QString param;
    int k;
    QString text;
    QString expected;
};

class SelectAlternativeCases : public testing::TestWithParam<BlockCase> {};

// A block opens with '{' and the parameter name, matched as a prefix, and holds groups in braces.
// Text between or around the groups is dropped. Every block with that parameter takes the same k,
// and blocks of other parameters stay untouched.
TEST_P(SelectAlternativeCases, ReducesBlocks) {
    const BlockCase& c = GetParam();
    EXPECT_EQ(selectAlternativeAll(c.param, c.k, c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Wellformed, SelectAlternativeCases,
    testing::Values(BlockCase{"first", "p", 1, "{p{A}{B}}", "A"}, BlockCase{"second", "p", 2, "{p{A}{B}}", "B"},
                    BlockCase{"third", "nParam", 3, "n {nParam{1.34}{2.24}{pipe}}.", "n pipe."},
                    BlockCase{"textBetweenGroupsGoes", "sokParam", 2, "<{sokParam\n{OK}\n{NOT OK}\n}>", "<NOT OK>"},
                    BlockCase{"textBeforeFirstGroupGoes", "p", 1, "{p lead {A} mid {B} tail}", "A"},
                    BlockCase{"innerBracesCountFirst", "p", 1, "{p{x{y}z}{B}}", "x"},
                    BlockCase{"innerBracesCountSecond", "p", 2, "{p{x{y}z}{B}}", "z"},
                    BlockCase{"everyBlockSameK", "xParam", 2, "a{xParam{1}{2}}b{xParam{3}{4}}c", "a2b4c"},
                    BlockCase{"absentParam", "mParam", 1, "{xParam{1}{2}}", "{xParam{1}{2}}"},
                    BlockCase{"otherBlocksStay", "cParam", 1, "{cParam{a}{b}} {cokParam{c}{d}}", "a {cokParam{c}{d}}"},
                    BlockCase{"keyIsAPrefixMatch", "p", 2, "{pX{A}{B}}", "B"},
                    BlockCase{"emptyGroup", "p", 1, "[{p{}{B}}]", "[]"},
                    BlockCase{"groupKeptVerbatim", "p", 1, "{p{<FONT COLOR=\"#008000\">OK</FONT>}{no}}",
                              "<FONT COLOR=\"#008000\">OK</FONT>"}),
    [](const testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

// Blocks that a template should not hold: they stay as written, so the
// fault shows in the report, and nothing after them is lost.
INSTANTIATE_TEST_SUITE_P(
    Malformed, SelectAlternativeCases,
    testing::Values(BlockCase{"kZero", "p", 0, "a{p{A}{B}}b", "a{p{A}{B}}b"},
                    BlockCase{"kNegative", "p", -3, "{p{A}{B}}", "{p{A}{B}}"},
                    BlockCase{"kBeyondGroups", "p", 3, "a{p{A}{B}}b", "a{p{A}{B}}b"},
                    BlockCase{"closedBeforeAnyGroup", "p", 1, "{p}{A}{B}", "{p}{A}{B}"},
                    BlockCase{"keptThenReduced", "p", 1, "{p} x {p{A}{B}}", "{p} x A"},
                    BlockCase{"unclosedKeepsTheRest", "p", 1, "a{p{A}{B} {Cf} rest", "a{p{A}{B} {Cf} rest"},
                    BlockCase{"unclosedAfterAGoodOne", "p", 2, "{p{A}{B}} x {p{C}{D} y", "B x {p{C}{D} y"},
                    BlockCase{"strayCloseInGroup", "p", 1, "{p{A}}{B}}", "A{B}}"},
                    BlockCase{"emptyText", "p", 1, "", ""}),
    [](const testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

// One block with 150 groups must reduce to the last group. A k of 151 is past the groups, so the
// block stays exactly as written.
TEST(SelectAlternative, BlocksWithManyBracesNeedNoTable) {
    // 150 groups: 301 braces in one block.
    QString block = "{wParam";
    for (int i = 1; i <= 150; ++i) block += QString("{%1}").arg(i);
    block += "}";
    EXPECT_EQ(selectAlternativeAll("wParam", 150, "<" + block + ">"), "<150>");
    EXPECT_EQ(selectAlternativeAll("wParam", 151, block), block);
}

// 50000 blocks followed by a 600000-character tail: each block becomes B and the tail comes
// through whole.
TEST(SelectAlternative, ManyBlocksAndLongTails) {
    const QString text = QString("{p{A}{B}} ").repeated(50000) + QString(600000, QLatin1Char('z'));
    const QString result = selectAlternativeAll("p", 2, text);
    EXPECT_EQ(result, QString("B ").repeated(50000) + QString(600000, QLatin1Char('z')));
}

struct NameCase {
    QString code;
    int flexuralClass;
    double ly;
    QString expected;
};

class TemplateNames : public testing::TestWithParam<NameCase> {};

// Read from the table: Ly 0 gives an S suffix and any other Ly, negative included, gives U. Class
// 4 files under C3. Codes are case-sensitive, so a lower-case w falls with WT and L into the BC
// names. Some families, such as HRE, PIPE and WT, file class 2 under C1.
TEST_P(TemplateNames, FamilyClassAndSupport) {
    const NameCase& c = GetParam();
    EXPECT_EQ(beam_column::beamColumnTemplateName(c.code, c.flexuralClass, c.ly), c.expected)
        << c.code.toStdString() << ' ' << c.flexuralClass << ' ' << c.ly;
}

INSTANTIATE_TEST_SUITE_P(Table, TemplateNames,
                         testing::Values(NameCase{"W", 2, 5000, "BI_C2U.HTM"}, NameCase{"S", 1, 0, "BS_C1S.HTM"},
                                         NameCase{"HRE", 2, 3000, "BRE_C1U.HTM"}, NameCase{"HRE", 2, 0, "BRE_C1S.HTM"},
                                         NameCase{"HP", 4, 1, "BI_C3U.HTM"}, NameCase{"HP", 4, 0, "BI_C3S.HTM"},
                                         NameCase{"PIPE", 2, 10, "BRO_C1U.HTM"}, NameCase{"PIPE", 2, 0, "BRO_C1S.HTM"},
                                         NameCase{"HRO", 3, 10, "BRO_C3U.HTM"}, NameCase{"HSQ", 1, 0, "BSQ_C1S.HTM"},
                                         NameCase{"M", 3, 0, "BI_C3S.HTM"}, NameCase{"WWF", 1, 1, "BI_C1U.HTM"},
                                         NameCase{"SLB", 2, 0, "BI_C2S.HTM"}, NameCase{"S", 2, 1, "BS_C2U.HTM"},
                                         NameCase{"WT", 2, 1, "BC1U.HTM"}, NameCase{"L", 3, 0, "BC3S.HTM"},
                                         NameCase{"w", 2, 1, "BC1U.HTM"}, NameCase{"W", 1, -1, "BI_C1U.HTM"}));

// The tags come in a fixed order. The time is 09:05:07 in both locales, while the date uses each
// locale's short format, which in German is 14.12.26.
TEST(ReportHeader, TagsInOrderWithTheLocalesFormats) {
    const QDateTime now(QDate(2026, 12, 14), QTime(9, 5, 7));
    const frame::ReportHeaderTexts header{"Company", "Name", "Area", "Author", "Checker"};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const auto tags = frame::reportHeaderReplacements(header, now, locale);
        const QList<QPair<QString, QString>> expected{
            {"&lt;COMPANY&gt;", "Company"},
            {"&lt;PROJECT NAME&gt;", "Name"},
            {"&lt;PROJECT AREA&gt;", "Area"},
            {"&lt;AUTHOR&gt;", "Author"},
            {"&lt;CHECKED&gt;", "Checker"},
            {"&lt;TIME&gt;", "09:05:07"},
            {"&lt;DATE&gt;", locale.toString(now.date(), QLocale::ShortFormat)}};
        EXPECT_EQ(tags, expected);
    }
    EXPECT_EQ(frame::reportHeaderReplacements(header, now, QLocale(QLocale::German, QLocale::Germany))[6].second,
              "14.12.26");
}

// `timeFormatWithoutZone` removes each run of the zone letter t along with the space or lead that
// goes with it. The US English locale then prints 21:05:07 as 9:05:07 PM.
TEST(ReportHeader, TheTimeNamesNoZone) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"HH:mm:ss t", "HH:mm:ss"},     {"h:mm:ss AP tttt", "h:mm:ss AP"}, {"tHH:mm:ss", "HH:mm:ss"},
        {"HH 'at' mm t", "HH 'at' mm"}, {"HH:mm:ss", "HH:mm:ss"},
    };
    for (const auto& c : cases) EXPECT_EQ(frame::timeFormatWithoutZone(c.format), c.expected) << c.format;
    const QTime time(21, 5, 7);
    EXPECT_EQ(frame::reportTimeText(time, QLocale::c()), "21:05:07");
    EXPECT_EQ(frame::reportTimeText(time, QLocale(QLocale::English, QLocale::UnitedStates)), "9:05:07 PM");
}

// Every header text and the section name are HTML-escaped once. & becomes &amp; even when it
// already begins an entity, quotes become &quot;, and non-ASCII letters stay as typed.
TEST(ReportHeader, UsersTextsAreEscapedOnce) {
    const QDateTime now(QDate(2026, 12, 14), QTime(9, 5, 7));
    const struct {
        QString typed, html;
    } cases[] = {
        {"A & B <Ltd>", "A &amp; B &lt;Ltd&gt;"},
        {"\"Q\" &amp; R", "&quot;Q&quot; &amp;amp; R"},
        {"Plain – café", "Plain – café"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const frame::ReportHeaderTexts header{c.typed, c.typed, c.typed, c.typed, c.typed};
        const auto tags = frame::reportHeaderReplacements(header, now, QLocale::c());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(tags[i].second, c.html) << tags[i].first.toStdString();
        EXPECT_EQ(frame::reportSectionReplacement(c.typed), (QPair<QString, QString>{"{Section}", c.html}));
    }
}

// Bytes are read with a single-byte code page in which 0xE9 is é and 0x96 is an en dash, and the
// text stops at the first NUL.
TEST(TemplateText, EndsAtTheFirstNulAndKeepsEightBitCharacters) {
    EXPECT_EQ(frame::templateText(QByteArray("<P>a\0b</P>", 10)), "<P>a");
    EXPECT_EQ(frame::templateText("caf\xE9 \x96 x"), QString::fromUtf8("café – x"));
    EXPECT_EQ(frame::templateText(QByteArray()), "");
}

// The file's text is cut at its first NUL. A missing path and a folder both give `std::nullopt`
// rather than empty text.
TEST(TemplateText, ReadsAFileOrNothing) {
    QTemporaryDir dir;
    const QString path = testsupport::writeFile(dir.filePath("T.HTM"), QByteArray("{p{A}\0{B}}", 10));
    EXPECT_EQ(frame::readTemplateFile(path), std::optional<QString>("{p{A}"));
    EXPECT_EQ(frame::readTemplateFile(dir.filePath("missing.HTM")), std::nullopt);
    EXPECT_EQ(frame::readTemplateFile(dir.path()), std::nullopt) << "a folder is no template";
}

}  // namespace
