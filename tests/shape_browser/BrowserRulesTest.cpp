/*
 * Checks the shape browser rules that map a shape code to its report template file and a table
 * title to its printed heading and member-gap rule. It also checks how section values fill report
 * placeholders. Each test walks a table of cases and tags any failure with its input.
 */
#include "shape_browser/BrowserRules.h"

#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

using namespace shape_browser;

TEST(ReportTemplate, FollowsTheFamilyGroup) {
    // Several codes share one template: W, M, HP and SLB use W_RPT.HTM, and HRO and PIPE use
    // RO_RPT.HTM. An unlisted code, the empty code and lower-case "w" all give the bare
    // "_RPT.HTM", so the match is exact and case-sensitive.
    const std::pair<const char*, const char*> cases[] = {
        {"W", "W_RPT.HTM"},     {"M", "W_RPT.HTM"},     {"HP", "W_RPT.HTM"},    {"SLB", "W_RPT.HTM"},
        {"WWF", "WWF_RPT.HTM"}, {"S", "S_RPT.HTM"},     {"HRE", "HRE_RPT.HTM"}, {"HSQ", "HSQ_RPT.HTM"},
        {"HRO", "RO_RPT.HTM"},  {"PIPE", "RO_RPT.HTM"}, {"CTT", "CTT_RPT.HTM"}, {"CBB", "CBB_RPT.HTM"},
        {"C", "C_RPT.HTM"},     {"MC", "C_RPT.HTM"},    {"LE", "LE_RPT.HTM"},   {"LL", "LL_RPT.HTM"},
        {"LS", "LS_RPT.HTM"},   {"WRF", "WRF_RPT.HTM"}, {"WT", "WT_RPT.HTM"},   {"WWT", "WWT_RPT.HTM"},
        {"L", "L_RPT.HTM"},     {"MT", "_RPT.HTM"},     {"", "_RPT.HTM"},       {"w", "_RPT.HTM"},
    };
    for (const auto& [code, file] : cases)
        EXPECT_EQ(reportTemplateFile(QString::fromLatin1(code)), QString::fromLatin1(file)) << code;
}

TEST(TableTitle, TakesTheTextAfterTheFirstDashInCapitals) {
    EXPECT_EQ(tableTitleText(QStringLiteral("W - Wide-Flange Shapes")), QStringLiteral("WIDE-FLANGE SHAPES"));
    // Only the first dash splits the title, so later dashes stay in the heading; a title with no
    // dash is capitalised whole.
    EXPECT_EQ(tableTitleText(QStringLiteral("L - Angles - Equal")), QStringLiteral("ANGLES - EQUAL"));
    EXPECT_EQ(tableTitleText(QStringLiteral("Pipe & Tube")), QStringLiteral("PIPE & TUBE"));
}

TEST(MemberGap, ComesFromTheTitle) {
    struct Case {
        const char* title;
        GapRule::Kind kind;
        double gap;
    };
    // A number before "Gap" becomes a fixed gap, while "Gap unknown" is still Fixed but with 0.
    // "c=d" asks for each section's own gap, and any other title leaves the gap unchanged; both of
    // those carry 0.
    const Case cases[] = {
        {"LE - Double Angles 8 Gap", GapRule::Kind::Fixed, 8},
        {"LE - Double Angles 10 Gap", GapRule::Kind::Fixed, 10},
        {"LL - 12 Gap", GapRule::Kind::Fixed, 12},
        {"LS - 16 Gap", GapRule::Kind::Fixed, 16},
        {"LS - 20 Gap", GapRule::Kind::Fixed, 20},
        {"CBB - Gap unknown", GapRule::Kind::Fixed, 0},
        {"CTT - Channels toe to toe c=d", GapRule::Kind::PerSection, 0},
        {"W - Wide-Flange Shapes", GapRule::Kind::Unchanged, 0},
    };
    for (const Case& c : cases) {
        const GapRule rule = memberGapRule(QString::fromLatin1(c.title));
        EXPECT_EQ(rule.kind, c.kind) << c.title;
        EXPECT_EQ(rule.gap, c.gap) << c.title;
    }
}

namespace {

// Runs the whole path from values through the fill to the text, so each test compares finished
// strings.
QString applied(const ReportValues& values, const QString& text) {
    return steel::applyReportFill(text, propertyReportFill(values), [] {});
}

}  // namespace

TEST(PropertyReport, FillsTheNumbersWithTheirFormats) {
    ReportValues v;
    v.shapeCode = QStringLiteral("W");
    v.section.A = 12345.678;
    v.section.Ix = 123456789;
    v.section.d = 310;
    v.memberGap = 10;
    // The formats differ by field: A 12345.678 keeps two decimals as 12345.68, and Ix 123456789
    // goes to three significant figures as 1.23E+8. The values d and g print as whole numbers, and
    // for a W code {b1} and {Sx2} stay as written.
    EXPECT_EQ(applied(v, QStringLiteral("{A}|{Ix}|{d}|{g}|{b1}|{Sx2}")),
              QStringLiteral("12345.68|1.23E+8|310|10|{b1}|{Sx2}"));
}

TEST(PropertyReport, FillsTheSecondFlangeOfWeldedReducedFlangeSections) {
    ReportValues v;
    v.shapeCode = QStringLiteral("WRF");
    v.section.b1 = 250;
    v.sx2 = 2500000;
    // For WRF the second-flange fields are filled; Sx2 2500000 shows as 2.50E+6.
    EXPECT_EQ(applied(v, QStringLiteral("{b1}|{Sx2}")), QStringLiteral("250|2.50E+6"));
}
