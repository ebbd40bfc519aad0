/*
 * Checks the filter text built from search criteria and the design-state bookkeeping that goes
 * with it. MakeQuery turns one criterion into one term: a design quantity (Cf, Mfx, Mfy, Lx, Ly)
 * or a mapped section column. For design quantities it also records the window in the DesignState.
 * criteriaFilter then joins the terms behind "(Filter = 1)" and, when asked, ends them with
 * "(Group = 1)". Every state comes from stateWith, so Phi times DesignFy is 315 throughout, the
 * divisor behind every required area and modulus below.
 */
#include "frame/Criteria.h"

#include "TarvoxDescription.h"
#include "beam_column/TarvoxProgram.h"
#include "beam_column/TarvoxRecord.h"
#include "bending/KurvatRecord.h"
#include "compression/PresmoRecord.h"
#include "frame/ColumnMap.h"
#include "frame/DesignState.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace frame;
using beam_column::beamColumnDefaults;
using beam_column::completeOldValues;
using beam_column::repairMissingFactors;
using bending::bendingDefaults;
using compression::compressionDefaults;

namespace {

using frametest::tarvox;

// The map columns of the beam-column program, each naming a table column.
ColumnMap wideFlangeMap() {
    // The i-th name is paired with the i-th entry of tarvox().sectionColumns, so this list must
    // follow that order and hold at least as many names. The cases below look entries up by
    // "Area", "rx", "Zx" and "Zy".
    const QStringList columns{"Area", "rx", "ry", "d",  "b",  "t",  "w", "b/t", "h/w",
                              "Ix",   "Sx", "Zx", "Iy", "Sy", "Zy", "J", "Cw"};
    ColumnMap map;
    for (std::size_t i = 0; i < tarvox().sectionColumns.size(); ++i)
        map.insert(tarvox().sectionColumns[i].mapField, columns[static_cast<int>(i)]);
    return map;
}

// Phi 0.9 times DesignFy 350 gives 315, and unit K factors leave lengths as given; every expected
// string below is worked from these two facts.
DesignState stateWith(const ColumnMap& map) {
    DesignState state;
    state.ColumnMap = map;
    state.Phi = 0.9;
    state.DesignFy = 350;
    state.DesignKx = state.DesignKy = 1;
    return state;
}

}  // namespace

// Cf 2000 kN needs an area of 2000 × 1000 / 315 = 6349.206..., written "6349.21". Only the low end
// of a design window enters its term, while a column criterion such as d gives both bounds. The
// empty "[none]" term is skipped in the join, so no stray AND appears.
TEST(Criteria, WorkedExampleWithAreaColumnAndGroup) {
    DesignState state = stateWith(wideFlangeMap());
    const QStringList terms{MakeQuery(state, tarvox(), "Cf", 2000, 12000), MakeQuery(state, tarvox(), "[none]", 0, 100),
                            MakeQuery(state, tarvox(), "d", 200, 400)};
    EXPECT_EQ(criteriaFilter(terms, true),
              QStringLiteral("(Filter = 1) AND (Area >= 6349.21) AND ((d >= 200) AND (d <= 400)) AND (Group = 1)"));
    EXPECT_EQ(criteriaFilter(terms, false),
              QStringLiteral("(Filter = 1) AND (Area >= 6349.21) AND ((d >= 200) AND (d <= 400))"));
    // With every term empty the filter is the mark alone, plus the group term when asked.
    EXPECT_EQ(criteriaFilter({"", "", ""}, false), QStringLiteral("(Filter = 1)"));
    EXPECT_EQ(criteriaFilter({"", "", ""}, true), QStringLiteral("(Filter = 1) AND (Group = 1)"));
    // A low of 0 still gives a term, so a design criterion is not dropped because its bound is
    // zero.
    EXPECT_EQ(criteriaFilter({MakeQuery(state, tarvox(), "Cf", 0, 12000), "", ""}, true),
              QStringLiteral("(Filter = 1) AND (Area >= 0) AND (Group = 1)"));
}

TEST(Criteria, EachKindGivesItsTerm) {
    struct Case {
        const char* name;
        ColumnMap map;
        double low, high;
        const char* term;
    };
    // A map entry of "-" marks a column the table lacks.
    ColumnMap noZy = wideFlangeMap();
    noZy["Zy"] = "-";
    ColumnMap noZx = wideFlangeMap();
    noZx["Zx"] = "-";
    // The renamed columns show that a length term writes the mapped name as it stands, quote
    // included, while the area term ignores the map.
    ColumnMap otherNames = wideFlangeMap();
    otherNames["Area"] = "Gross";
    otherNames["rx"] = "rx'";
    // Moments in kN m become N mm: 100 × 10^6 / 315 = 317460.3, written "317460", and 12345 gives
    // 3.91905E7, six significant digits. Length terms ask for r of at least K L / 200, so 10000 /
    // 200 = 50 and 4000 / 200 = 20. Column bounds keep up to 15 significant digits.
    const Case cases[] = {
        {"Mfx", wideFlangeMap(), 100, 500, "(Zx >= 317460)"},
        {"Mfy", wideFlangeMap(), 50, 500, "(Zy >= 158730)"},
        // Either "-" makes both moment terms use the elastic moduli.
        {"Mfx", noZy, 100, 500, "(Sx >= 317460)"},
        {"Mfy", noZx, 50, 500, "(Sy >= 158730)"},
        // The area column is always written "Area".
        {"Cf", otherNames, 315, 1000, "(Area >= 1000)"},
        {"Lx", otherNames, 10000, 20000, "(rx' >= 50)"},
        {"Ly", wideFlangeMap(), 4000, 20000, "(ry >= 20)"},
        {"Mfx", wideFlangeMap(), 12345, 20000, "(Zx >= 3.91905E7)"},
        {"[none]", wideFlangeMap(), 1, 2, ""},
        {"", wideFlangeMap(), 1, 2, ""},
        {"b/t", wideFlangeMap(), 1.5, 11.25, "((b/t >= 1.5) AND (b/t <= 11.25))"},
        {"Ix", wideFlangeMap(), 0.1, 31000000000, "((Ix >= 0.1) AND (Ix <= 31000000000))"},
        {"Area", wideFlangeMap(), 1.0 / 3, 2, "((Area >= 0.333333333333333) AND (Area <= 2))"},
    };
    // Each case gets a fresh state, so windows recorded by one MakeQuery cannot carry into the
    // next.
    for (const Case& c : cases) {
        DesignState state = stateWith(c.map);
        EXPECT_EQ(MakeQuery(state, tarvox(), c.name, c.low, c.high), QString::fromLatin1(c.term))
            << c.name << " " << c.term;
    }
}

TEST(Criteria, LengthTermsUseTheEffectiveLengthFactors) {
    DesignState state = stateWith(wideFlangeMap());
    state.DesignKx = 2;
    state.DesignKy = 0.5;
    // The K factor scales the length before the 200 divisor: 2 × 10000 / 200 = 100 for x and 0.5 ×
    // 10000 / 200 = 25 for y.
    EXPECT_EQ(MakeQuery(state, tarvox(), "Lx", 10000, 25000), QStringLiteral("(rx >= 100)"));
    EXPECT_EQ(MakeQuery(state, tarvox(), "Ly", 10000, 25000), QStringLiteral("(ry >= 25)"));
}

TEST(Criteria, DesignQuantitiesMoveTheirWindowsAndFlags) {
    DesignState state = stateWith(wideFlangeMap());
    state.MfxWindow = {100, 500};
    state.MfxWindowChanged = false;
    // Passing the window already held leaves the flag unset; only a changed bound, High 500 to 600
    // here, sets it.
    MakeQuery(state, tarvox(), "Mfx", 100, 500);
    EXPECT_FALSE(state.MfxWindowChanged);
    MakeQuery(state, tarvox(), "Mfx", 100, 600);
    EXPECT_TRUE(state.MfxWindowChanged);
    EXPECT_DOUBLE_EQ(state.MfxWindow.High, 600);

    // With the same kind twice, the later criterion sets the window.
    state.CfWindow = {};
    MakeQuery(state, tarvox(), "Cf", 10, 20);
    MakeQuery(state, tarvox(), "Cf", 30, 40);
    EXPECT_DOUBLE_EQ(state.CfWindow.Low, 30);
    EXPECT_DOUBLE_EQ(state.CfWindow.High, 40);

    // A column criterion leaves every window alone.
    state.LyWindowChanged = false;
    MakeQuery(state, tarvox(), "ry", 1, 2);
    EXPECT_FALSE(state.LyWindowChanged);
}

TEST(Criteria, UnusedWindowsReturnToTheirFullRange) {
    DesignState state = stateWith(wideFlangeMap());
    state.CfWindow = state.MfxWindow = state.MfyWindow = state.LxWindow = state.LyWindow = {1, 2};
    state.MfxWindowChanged = state.MfyWindowChanged = state.LyWindowChanged = false;
    // Cf, Mfy and Ly appear in no criterion, so they return to full range (High 75000, 75000 and
    // 25000) with their flags set. Mfx and Lx keep {1, 2} and their flags, and "[none]" counts for
    // no window.
    resetUnusedWindows(state, tarvox(), {"Mfx", "[none]", "Lx"});
    EXPECT_DOUBLE_EQ(state.CfWindow.High, 75000);
    EXPECT_DOUBLE_EQ(state.CfWindow.Low, 0);
    EXPECT_DOUBLE_EQ(state.MfxWindow.High, 2);
    EXPECT_DOUBLE_EQ(state.MfyWindow.High, 75000);
    EXPECT_DOUBLE_EQ(state.LxWindow.High, 2);
    EXPECT_DOUBLE_EQ(state.LyWindow.High, 25000);
    EXPECT_FALSE(state.MfxWindowChanged);
    EXPECT_TRUE(state.MfyWindowChanged);
    EXPECT_TRUE(state.LyWindowChanged);
}

TEST(Criteria, FixedKindsRangesAndUnits) {
    struct Case {
        const char* name;
        ScrollRange range;
        const char* unit;
    };
    const Case cases[] = {{"[none]", {0, 100, 1, 0, 0}, ""},          {"Cf", {0, 12000, 200, 0, 50000}, "kN"},
                          {"Mfx", {0, 12000, 200, 0, 20000}, "kN m"}, {"Mfy", {0, 12000, 200, 0, 20000}, "kN m"},
                          {"Lx", {0, 25000, 500, 0, 50000}, "mm"},    {"Ly", {0, 25000, 500, 0, 50000}, "mm"}};
    for (const Case& c : cases) {
        const ScrollRange r = fixedScrollRange(tarvox(), c.name);
        // Comparing the five fields as one list reports a whole mismatched range in a single
        // failure message.
        EXPECT_EQ(QList<double>({r.RangeMin, r.RangeMax, r.Inc, r.AbsMin, r.AbsMax}),
                  QList<double>({c.range.RangeMin, c.range.RangeMax, c.range.Inc, c.range.AbsMin, c.range.AbsMax}))
            << c.name;
        EXPECT_EQ(fixedUnitStr(tarvox(), c.name), QString::fromLatin1(c.unit)) << c.name;
    }
    // The fixed kinds come in this order with "[none]" first; section columns such as "Area" are
    // not among them.
    EXPECT_EQ(fixedCriteria(tarvox()), (QStringList{"[none]", "Cf", "Mfx", "Mfy", "Lx", "Ly"}));
    EXPECT_FALSE(isFixedCriterion(tarvox(), "Area"));
}

TEST(Criteria, NameSearchExpressions) {
    struct Case {
        const char* typed;
        const char* nameField;
        bool withFilterColumn;
        const char* filter;
    };
    // One expression whatever the family: the comparison ignores letter case.
    const Case cases[] = {
        {"w310x39", "Designation", true, "(Filter = 1) AND (UPPER('Designation') = 'W310X39*')"},
        {"pipe4x", "Designation", true, "(Filter = 1) AND (UPPER('Designation') = 'PIPE4X*')"},
        {"c380x50", "Designation", true, "(Filter = 1) AND (UPPER('Designation') = 'C380X50*')"},
        {"w12x26x", "Name Imperial", true, "(Filter = 1) AND (UPPER('Name Imperial') = 'W12X26X*')"},
        {"", "Designation", true, "(Filter = 1) AND (UPPER('Designation') = '*')"},
        {"w310", "Designation", false, "(UPPER('Designation') = 'W310*')"},
        // A typed quote stays inside the literal.
        {"o') AND (Area >= 0", "Designation", true, "(Filter = 1) AND (UPPER('Designation') = 'O'') AND (AREA >= 0*')"},
    };
    // The typed text is upper-cased, its quotes doubled and a * appended, while the field name
    // keeps its case. An empty entry therefore becomes a lone '*'.
    for (const Case& c : cases)
        EXPECT_EQ(nameSearchFilter(c.nameField, c.typed, c.withFilterColumn), QString::fromLatin1(c.filter)) << c.typed;
}

TEST(Criteria, TableTitlesAndColumnsAreQuoted) {
    EXPECT_EQ(indexRowFilter("W - Wide-Flange Shapes"), QStringLiteral("Name = 'W - Wide-Flange Shapes'"));
    // A single quote in a title or column name is doubled so the name stays one literal, as in
    // rx'.
    EXPECT_EQ(indexRowFilter("Bob's Shapes"), QStringLiteral("Name = 'Bob''s Shapes'"));
    EXPECT_EQ(formatRowFilter("rx'"), QStringLiteral("Name = 'rx'''"));
}

TEST(Criteria, FilterMarkComesOffAndBackOn) {
    struct Case {
        const char* with;
        const char* without;
    };
    const Case cases[] = {{"(Filter = 1)", ""},
                          {"(Filter = 1) AND (Area >= 0)", "(Area >= 0)"},
                          {"(Filter = 1) AND ('Designation' = 'W*')", "('Designation' = 'W*')"}};
    // Each pair is checked in both directions, so removing and restoring the mark undo each other,
    // down to the bare mark, which strips to an empty string.
    for (const Case& c : cases) {
        EXPECT_EQ(withoutFilterMark(c.with), QString::fromLatin1(c.without));
        EXPECT_EQ(withFilterMark(c.without), QString::fromLatin1(c.with));
    }
}

TEST(Criteria, BoundsAreWrittenWithAPoint) {
    // Design bounds are cut to six significant digits, column bounds are written in full, and
    // whole values such as 0 and 200 have no decimals.
    EXPECT_EQ(designBoundText(1234.5678), QStringLiteral("1234.57"));
    EXPECT_EQ(designBoundText(0), QStringLiteral("0"));
    EXPECT_EQ(columnBoundText(200), QStringLiteral("200"));
    EXPECT_EQ(columnBoundText(0.1), QStringLiteral("0.1"));
}
