/*
 * Tests computeBendingCurves, which turns candidate rows into moment-resistance curves against
 * length in the Mrx and Mry views of a CurveStore. It returns a per-row KeepRow flag and an
 * outcome, and it calls an optional step callback once for each row it processes. The cases cover
 * an empty row list, point spacing and end values, screening against the window lower bounds,
 * rejected rows giving up their slot, N m scaling for some families, and rollback when a row
 * faults. The rest cover visibility once there are more than 40 rows and the cap of 300 rows. Most
 * cases use the stocky section, whose numbers are derived in its comment.
 */
#include "bending/CandidateCurves.h"

#include "bending/MomentResistance.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using bending::CurveInput;
using bending::MrxView;
using bending::MryView;
using steel::CandidateRow;
using steel::CurveOutcome;
using steel::CurveStore;

// The worked section of the rule: class 1 at 350 MPa, Mp = 350 kN m,
// Phi Mp = 315, Mry = 94.5; ry = 50 mm puts the curve's end at 10000 mm.
steel::Section stocky(double ry = 50) {
    steel::Section s;
    s.Zx = 1.0e6;
    s.Sx = 0.9e6;
    s.Zy = 0.3e6;
    s.Sy = 0.2e6;
    s.Iy = 20e6;
    s.Cw = 1.0e11;
    s.J = 0.5e6;
    s.ry = ry;
    s.d = 400;
    s.t = 12;
    s.bt = 6;
    s.hw = 40;
    return s;
}

// Group 1 marks a row for the drawing rule that applies above 40 rows.
CandidateRow row(const QString& name, int group = 1, steel::Section s = stocky()) { return {name, group, s}; }

// The window lower bounds keep the CurveInput defaults here; the screening tests set them.
CurveInput input(const QString& code = QStringLiteral("W")) {
    CurveInput in;
    in.ShapeCode = code;
    in.DesignKappa = 0;
    in.DesignFy = 350;
    return in;
}

CurveStore freshStore() { return CurveStore(bending::BendingViewCount); }

TEST(BendingCurves, NoRowsKeepsNothing) {
    CurveStore store = freshStore();
    // A stale count shows that an empty run resets CurveCount to 0 rather than leaving it alone.
    store.CurveCount = 7;
    int steps = 0;
    const auto run = bending::computeBendingCurves(input(), {}, store, [&] { ++steps; });
    EXPECT_EQ(run.Outcome, CurveOutcome::NoneKept);
    EXPECT_TRUE(run.KeepRow.empty());
    EXPECT_EQ(store.CurveCount, 0);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(store.Views[MrxView].NewExtents);
}

TEST(BendingCurves, EachCurveRunsFromThePlasticMomentTo200Ry) {
    CurveStore store = freshStore();
    int steps = 0;
    const auto run = bending::computeBendingCurves(input(), {row("A", 1, stocky(50)), row("B", 1, stocky(25))}, store,
                                                   [&] { ++steps; });
    ASSERT_EQ(run.Outcome, CurveOutcome::Computed);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(run.KeepRow, (std::vector<bool>{true, true}));
    EXPECT_EQ(store.CurveCount, 2);
    EXPECT_EQ(store.CurveNames[0], "A");
    EXPECT_EQ(store.CurveNames[1], "B");
    EXPECT_TRUE(store.CurveVisible[0] && store.CurveVisible[1]);
    EXPECT_TRUE(store.Views[MrxView].NewExtents && store.Views[MryView].NewExtents);
    EXPECT_EQ(store.MomentScale, 1);

    const auto& a = store.Views[MrxView].Points[0];
    EXPECT_EQ(a[0].x, 0);
    // Point 0 sits at zero length with y = 0.9 Zx Fy = 0.9 x 1.0e6 x 350 N mm = 315 kN m.
    EXPECT_DOUBLE_EQ(a[0].y, 315);
    // Points are spaced 8 ry apart, so ry = 50 gives 400 mm and point 25 lands at 200 ry = 10000
    // mm.
    EXPECT_DOUBLE_EQ(a[1].x, 400);
    EXPECT_DOUBLE_EQ(a[25].x, 10000);
    // At 10000 mm the elastic branch governs: Mrx = Phi Mu, about 199.09.
    EXPECT_NEAR(a[25].y, 199.09, 0.005);
    // The ry = 25 curve ends at 200 x 25 = 5000 mm, where its resistance of about 287.30 is higher
    // than the 199.09 of the longer curve.
    EXPECT_DOUBLE_EQ(store.Views[MrxView].Points[1][25].x, 5000);
    EXPECT_NEAR(store.Views[MrxView].Points[1][25].y, 287.30, 0.005);
    for (int j = 0; j < steel::CurvePointCount; ++j) {
        // Mry does not depend on length: each point holds 0.9 Zy Fy = 94.5 and shares its x with
        // the Mrx curve.
        EXPECT_DOUBLE_EQ(store.Views[MryView].Points[0][static_cast<size_t>(j)].y, 94.5);
        EXPECT_EQ(store.Views[MryView].Points[0][static_cast<size_t>(j)].x, a[static_cast<size_t>(j)].x);
    }
}

// Windows: a curve fails when a point at L <= the Ly bound has a moment at
// or below its window's bound. The section: Mry = 94.5 everywhere, Mrx about
// 199.09 at 10000 mm, points every 400 mm.
TEST(BendingCurves, ScreensAgainstTheLowerBounds) {
    steel::Section slender = stocky();
    // Per this comment, widening hw to 200 gives a class 4 web, which the last case expects to be
    // rejected.
    slender.hw = 200;  // a class 4 web
    struct Case {
        const char* what;
        double mfx, mfy, ly;
        steel::Section section;
        bool kept;
    };
    // Bounds of 1e9 would fail any point that is screened, so keeping the row in the first two
    // cases shows that point 0 at L = 0 is skipped. With Ly = 4000 only points up to 4000 mm are
    // screened, and the test expects Mrx there to stay above 250.
    const Case cases[] = {
        {"an Ly bound of 0 screens no point", 1e9, 1e9, 0, stocky(), true},
        {"point 0 is not screened", 1e9, 1e9, 200, stocky(), true},
        // The rule forms Mry in this order, so the bound equals it to the last bit.
        {"Mry equal to the bound fails", 0, 0.9 * 0.3e6 * 350 * 1e-6, 400, stocky(), false},
        {"Mry just above the bound", 0, 94.49, 400, stocky(), true},
        {"Mrx falls below the bound within Ly", 250, 0, 10000, stocky(), false},
        {"Mrx below the bound only beyond Ly", 250, 0, 4000, stocky(), true},
        {"class 4 is rejected", 0, 0, 0, slender, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CurveInput in = input();
        in.MfxWindowLow = c.mfx;
        in.MfyWindowLow = c.mfy;
        in.LyWindowLow = c.ly;
        CurveStore store = freshStore();
        const auto run = bending::computeBendingCurves(in, {row("A", 1, c.section)}, store);
        EXPECT_EQ(run.KeepRow, std::vector<bool>{c.kept});
        EXPECT_EQ(store.CurveCount, c.kept ? 1 : 0);
        EXPECT_EQ(run.Outcome, c.kept ? CurveOutcome::Computed : CurveOutcome::NoneKept);
        // NewExtents is set only when at least one curve is kept.
        EXPECT_EQ(store.Views[MrxView].NewExtents, c.kept);
    }
}

TEST(BendingCurves, RejectedRowsFreeTheirSlot) {
    steel::Section slender = stocky();
    slender.bt = 20;
    CurveStore store = freshStore();
    // With bt = 20 the middle row is rejected, and B moves into slot 1 rather than leaving a gap.
    const auto run = bending::computeBendingCurves(input(), {row("A"), row("X", 1, slender), row("B")}, store);
    EXPECT_EQ(run.KeepRow, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(store.CurveCount, 2);
    EXPECT_EQ(store.CurveNames[1], "B");
}

// "M" and "SLB" tables are stored and drawn in N m but screened in kN m.
TEST(BendingCurves, NewtonMetreFamiliesScaleTheCurvesNotTheWindows) {
    for (const char* code : {"M", "SLB"}) {
        SCOPED_TRACE(code);
        CurveInput in = input(code);
        in.LyWindowLow = 400;
        in.MfyWindowLow = 94;
        CurveStore store = freshStore();
        ASSERT_EQ(bending::computeBendingCurves(in, {row("A")}, store).Outcome, CurveOutcome::Computed);
        // Stored moments are multiplied by 1000: 315 becomes 315000 and 94.5 becomes 94500, while
        // lengths stay in mm.
        EXPECT_EQ(store.MomentScale, 1000);
        EXPECT_DOUBLE_EQ(store.Views[MrxView].Points[0][0].y, 315000);
        EXPECT_DOUBLE_EQ(store.Views[MryView].Points[0][3].y, 94500);
        EXPECT_DOUBLE_EQ(store.Views[MrxView].Points[0][25].x, 10000);

        // A window of 94 passes against 94.5 kN m, but 95 fails, which shows the windows are
        // compared in kN m and not against the scaled 94500.
        in.MfyWindowLow = 95;
        EXPECT_EQ(bending::computeBendingCurves(in, {row("A")}, store).Outcome, CurveOutcome::NoneKept);
    }
    CurveStore store = freshStore();
    bending::computeBendingCurves(input("HP"), {row("A")}, store);
    EXPECT_EQ(store.MomentScale, 1);
}

// A fault on any row abandons the run and leaves the last curves whole.
TEST(BendingCurves, ArithmeticFaultLeavesTheStoreAsItWas) {
    steel::Section noRy = stocky(0);
    steel::Section pipe = stocky();
    pipe.t = 0;  // D / t divides by zero in the classifier
    struct Case {
        const char* what;
        QString code;
        steel::Section bad;
    };
    const Case cases[] = {{"ry = 0", "W", noRy}, {"PIPE with t = 0", "PIPE", pipe}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CurveStore store = freshStore();
        ASSERT_EQ(bending::computeBendingCurves(input(), {row("A"), row("B")}, store).Outcome, CurveOutcome::Computed);
        // NewExtents is cleared so that any write by the failing run would be visible.
        store.Views[MrxView].NewExtents = false;
        const CurveStore before = store;

        // Row C is valid and is processed before the faulty D, yet the store must still match its
        // earlier state. KeepRow reports both rows as kept even though the run ends as Corrupted.
        const auto run = bending::computeBendingCurves(input(c.code), {row("C"), row("D", 1, c.bad)}, store);
        EXPECT_EQ(run.Outcome, CurveOutcome::Corrupted);
        EXPECT_EQ(run.KeepRow, (std::vector<bool>{true, true}));
        EXPECT_EQ(store.CurveCount, 2);
        EXPECT_EQ(store.CurveNames, before.CurveNames);
        EXPECT_EQ(store.CurveVisible, before.CurveVisible);
        EXPECT_EQ(store.MomentScale, before.MomentScale);
        EXPECT_FALSE(store.Views[MrxView].NewExtents);
        for (int v : {MrxView, MryView})
            for (int j = 0; j < steel::CurvePointCount; ++j)
                EXPECT_EQ(store.Views[v].Points[1][static_cast<size_t>(j)].y,
                          before.Views[v].Points[1][static_cast<size_t>(j)].y);
    }
}

// Rows are named by their index, and every everyGroup-th row gets group 1, starting at row 0. For
// example, 41 rows with everyGroup 2 flag rows 0, 2, ..., 40, which is 21 rows; everyGroup 0 flags
// none and never takes a modulus by zero.
std::vector<CandidateRow> rows(int count, int everyGroup) {
    std::vector<CandidateRow> result;
    for (int i = 0; i < count; ++i)
        result.push_back(row(QString::number(i), everyGroup > 0 && i % everyGroup == 0 ? 1 : 0));
    return result;
}

int visibleCount(const CurveStore& store) {
    int n = 0;
    for (bool v : store.CurveVisible) n += v;
    return n;
}

// Above 40 processed rows only sections marked in "Group" are drawn, at most 40.
TEST(BendingCurves, GroupRuleAboveFortyRows) {
    struct Case {
        const char* what;
        int rows;
        int everyGroup;  // every n-th row has Group 1; 0: none
        int visible;
        int firstHidden;
    };
    // At 40 rows every curve is drawn regardless of group. At 120 rows, all flagged, only rows 0
    // to 39 are drawn and row 40 is the first one hidden.
    const Case cases[] = {
        {"40 rows draw every curve", 40, 0, 40, -1},
        {"41 rows draw the group", 41, 2, 21, 1},
        {"41 rows without a group draw nothing", 41, 0, 0, 0},
        {"at most 40 flagged", 120, 1, 40, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CurveStore store = freshStore();
        const auto run = bending::computeBendingCurves(input(), rows(c.rows, c.everyGroup), store);
        EXPECT_EQ(store.CurveCount, c.rows);
        EXPECT_EQ(visibleCount(store), c.visible);
        if (c.firstHidden >= 0) {
            EXPECT_FALSE(store.CurveVisible[static_cast<size_t>(c.firstHidden)]);
        }
        // Row 0 is flagged whenever any row is, so its visibility follows whether anything is
        // drawn.
        EXPECT_TRUE(store.CurveVisible[0] == (c.visible > 0));
        EXPECT_EQ(run.KeepRow.size(), static_cast<size_t>(c.rows));
    }
}

TEST(BendingCurves, OnlyTheFirst300RowsAreComputed) {
    CurveStore store = freshStore();
    int steps = 0;
    // Of 320 rows only 300 are processed, so steps, KeepRow and CurveCount stop at 300 and the
    // last name is "299".
    const auto run = bending::computeBendingCurves(input(), rows(320, 1), store, [&] { ++steps; });
    EXPECT_EQ(steps, 300);
    EXPECT_EQ(run.KeepRow.size(), 300u);
    EXPECT_EQ(store.CurveCount, 300);
    EXPECT_EQ(store.CurveNames[299], "299");
}

}  // namespace
