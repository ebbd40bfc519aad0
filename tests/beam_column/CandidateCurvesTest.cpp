#include "beam_column/CandidateCurves.h"

#include "beam_column/BeamColumnCheck.h"
#include "common/NextValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using beam_column::computeCandidateCurves;
using beam_column::CurveInput;
using steel::CandidateRow;
using steel::CurveOutcome;
using steel::CurveStore;

namespace {

using testsupport::below;

// A stocky wide-flange section: class 1 at Fy 350 under the small Cf below.
steel::Section column() {
    steel::Section s;
    s.A = 17100;
    s.rx = 153;
    s.ry = 94.3;
    s.d = 318;
    s.b = 308;
    s.t = 20.6;
    s.w = 13.1;
    s.bt = 7.5;
    s.hw = 20.7;
    s.Ix = 415e6;
    s.Sx = 2330e3;
    s.Zx = 2550e3;
    s.Iy = 151e6;
    s.Sy = 817e3;
    s.Zy = 1240e3;
    s.J = 3.08e6;
    s.Cw = 4.16e12;
    return s;
}

// The same section with a flange too slender for class 3 (200/sqrt(350) = 10.69).
steel::Section slender() {
    steel::Section s = column();
    s.bt = 12;
    return s;
}

// Flange in class 3 (9.087 < 10 <= 10.69): elastic moduli.
steel::Section classThree() {
    steel::Section s = column();
    s.bt = 10;
    return s;
}

CandidateRow row(const QString& name, const steel::Section& section, int group = 1) { return {name, group, section}; }

// Lengths 0 make the y axis govern (a tie), so both curves run to 200 ry / Ky
// and the y-axis length window screens the compression curve.
CurveInput unscreened() {
    CurveInput in;
    in.ShapeCode = "W";
    in.DesignCf = 100;
    in.DesignLx = 0;
    in.DesignLy = 0;
    return in;
}

std::vector<CandidateRow> rows(int count, int groupEvery = 1) {
    std::vector<CandidateRow> list;
    for (int i = 0; i < count; ++i) list.push_back(row(QString("S%1").arg(i), column(), i % groupEvery == 0 ? 1 : 0));
    return list;
}

int visibleCount(const CurveStore& store) {
    int visible = 0;
    for (bool flag : store.CurveVisible) visible += flag;
    return visible;
}

TEST(CandidateCurves, EmptyTableKeepsNothing) {
    CurveStore store(3);
    store.CurveCount = 7;
    const steel::CurveRun run = computeCandidateCurves(unscreened(), {}, store);
    EXPECT_EQ(run.Outcome, CurveOutcome::NoneKept);
    EXPECT_TRUE(run.KeepRow.empty());
    EXPECT_EQ(store.CurveCount, 0);
}

TEST(CandidateCurves, WithoutCriteriaOnlyClassFourIsRejected) {
    CurveStore store(3);
    int steps = 0;
    const steel::CurveRun run = computeCandidateCurves(
        unscreened(), {row("A", column()), row("B", slender()), row("C", classThree())}, store, [&] { ++steps; });
    EXPECT_EQ(run.Outcome, CurveOutcome::Computed);
    EXPECT_EQ(run.KeepRow, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(store.CurveCount, 2);
    EXPECT_EQ(store.CurveNames[0], "A");
    EXPECT_EQ(store.CurveNames[1], "C");
    EXPECT_EQ(visibleCount(store), 2);
    EXPECT_EQ(store.MomentScale, 1);
    for (const steel::CurveView& view : store.Views) EXPECT_TRUE(view.NewExtents);
    // Class 1 bends with Zx, class 3 with Sx: phi Mp at length 0.
    EXPECT_DOUBLE_EQ(store.Views[1].Points[0][0].y, 0.9 * 2550e3 * 350 * 1e-6);
    EXPECT_DOUBLE_EQ(store.Views[1].Points[1][0].y, 0.9 * 2330e3 * 350 * 1e-6);
    EXPECT_DOUBLE_EQ(store.Views[2].Points[1][0].y, 0.9 * 817e3 * 350 * 1e-6);
}

TEST(CandidateCurves, AllRejectedKeepsNoCurve) {
    CurveStore store(3);
    store.CurveCount = 4;
    store.CurveVisible[0] = true;
    const steel::CurveRun run = computeCandidateCurves(unscreened(), {row("A", slender()), row("B", slender())}, store);
    EXPECT_EQ(run.Outcome, CurveOutcome::NoneKept);
    EXPECT_EQ(run.KeepRow, (std::vector<bool>{false, false}));
    EXPECT_EQ(store.CurveCount, 0);
    EXPECT_EQ(visibleCount(store), 0);
    for (const steel::CurveView& view : store.Views) EXPECT_FALSE(view.NewExtents);
}

// The curves are the check's formulas over length: Mrx at a point is the
// check's Mrx at that laterally unsupported length, Cr the check's Cr at
// that KL/r.
TEST(CandidateCurves, PointsAgreeWithTheCheck) {
    CurveStore store(3);
    computeCandidateCurves(unscreened(), {row("A", column())}, store);
    for (int j : {1, 7, 25}) {
        beam_column::BeamColumnInput check;
        check.ShapeCode = "W";
        check.FlexuralClass = 1;
        check.Section = column();
        check.DesignCf = 0;
        check.DesignMfx = 0;
        check.DesignMfy = 0;
        check.DesignLx = 0;
        check.DesignLy = store.Views[1].Points[0][j].x;
        const beam_column::BeamColumnResult r = beam_column::checkBeamColumn(check);
        EXPECT_EQ(store.Views[1].Points[0][j].y, r.Mrx) << j;
        EXPECT_EQ(store.Views[2].Points[0][j].y, r.Mry) << j;
        check.DesignLy = store.Views[0].Points[0][j].x;
        EXPECT_DOUBLE_EQ(store.Views[0].Points[0][j].y, beam_column::checkBeamColumn(check).Cr) << j;
    }
    // Point 25 lies where KL/r reaches 200.
    EXPECT_DOUBLE_EQ(store.Views[0].Points[0][25].x, 200 * 94.3);
    EXPECT_EQ(store.Views[0].Points[0][0].x, 0);
    // The same points worked apart in 40 digits: Cr = phi A Fy (1 + lambda^2n)^(-1/n),
    // lambda = KL/r sqrt(Fy / (pi^2 E)), n = 1.34, at KL/r = 56 (point 7) and
    // 200 (point 25); Mry = phi Zy Fy = 0.9 x 1240e3 x 350 N mm at every length.
    EXPECT_NEAR(store.Views[0].Points[0][7].y, 4070.6519285269286, 1e-9);
    EXPECT_NEAR(store.Views[0].Points[0][25].y, 720.84912566185548, 1e-10);
    EXPECT_NEAR(store.Views[2].Points[0][7].y, 390.6, 1e-10);
    EXPECT_NEAR(store.Views[2].Points[0][25].y, 390.6, 1e-10);
}

// Each window's lower bound against one point of the unscreened curves: a
// point at the required length with exactly the required resistance fails,
// one just below the resistance keeps the row.
TEST(CandidateCurves, ScreeningLetsNoEqualityPass) {
    CurveStore reference(3);
    computeCandidateCurves(unscreened(), {row("A", column())}, reference);
    const steel::CurvePoint cr = reference.Views[0].Points[0][20];
    const steel::CurvePoint mrx = reference.Views[1].Points[0][20];
    const steel::CurvePoint mry = reference.Views[2].Points[0][20];
    ASSERT_LT(mrx.y, reference.Views[1].Points[0][0].y) << "the fixture must reach lateral-torsional buckling";

    struct Case {
        const char* name;
        double cf, mfx, mfy, ly;
        bool kept;
    };
    const Case cases[] = {
        {"Cr equal", cr.y, 0, 0, cr.x, false},
        {"Cr just below", below(cr.y), 0, 0, cr.x, true},
        {"Cr equal, length short of the point", cr.y, 0, 0, below(cr.x), true},
        {"Mrx equal", 0, mrx.y, 0, mrx.x, false},
        {"Mrx just below", 0, below(mrx.y), 0, mrx.x, true},
        {"Mry equal", 0, 0, mry.y, mry.x, false},
        {"Mry just below", 0, 0, below(mry.y), mry.x, true},
        {"no length window rejects nothing", cr.y * 10, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        CurveInput in = unscreened();
        in.CfWindowLow = c.cf;
        in.MfxWindowLow = c.mfx;
        in.MfyWindowLow = c.mfy;
        in.LyWindowLow = c.ly;
        CurveStore store(3);
        const steel::CurveRun run = computeCandidateCurves(in, {row("A", column())}, store);
        EXPECT_EQ(run.KeepRow, std::vector<bool>{c.kept}) << c.name;
        EXPECT_EQ(store.CurveCount, c.kept ? 1 : 0) << c.name;
    }
}

// The x axis governs when Kx Lx / rx is the larger: then the x length
// window screens the compression curve.
TEST(CandidateCurves, GoverningAxisPicksTheLengthWindow) {
    CurveInput in = unscreened();
    in.DesignLx = 12000;
    in.DesignLy = 3000;
    CurveStore reference(3);
    computeCandidateCurves(in, {row("A", column())}, reference);
    const steel::CurvePoint cr = reference.Views[0].Points[0][25];
    EXPECT_DOUBLE_EQ(cr.x, 200 * 153.0);
    in.CfWindowLow = cr.y;
    in.LyWindowLow = cr.x;
    CurveStore store(3);
    EXPECT_EQ(computeCandidateCurves(in, {row("A", column())}, store).KeepRow, std::vector<bool>{true});
    in.LxWindowLow = cr.x;
    EXPECT_EQ(computeCandidateCurves(in, {row("A", column())}, store).KeepRow, std::vector<bool>{false});
}

TEST(CandidateCurves, VisibleCurvesFollowTheGroupRule) {
    struct Case {
        int rows, groupEvery, visible;
    };
    // More than 40 rows: only non-zero groups; 40 or fewer: every kept row;
    // never more than 40.
    const Case cases[] = {{40, 3, 40}, {41, 3, 14}, {45, 1, 40}, {300, 2, 40}};
    for (const Case& c : cases) {
        CurveStore store(3);
        computeCandidateCurves(unscreened(), rows(c.rows, c.groupEvery), store);
        EXPECT_EQ(store.CurveCount, c.rows);
        EXPECT_EQ(visibleCount(store), c.visible) << c.rows;
        if (c.rows > 40) {
            for (int i = 0; i < c.rows; ++i) {
                if (store.CurveVisible[i]) {
                    EXPECT_EQ(i % c.groupEvery, 0) << i;
                }
            }
        }
    }
}

TEST(CandidateCurves, RowsBeyondTheLimitAreNeitherComputedNorMarked) {
    CurveStore store(3);
    int steps = 0;
    const steel::CurveRun run = computeCandidateCurves(unscreened(), rows(310), store, [&] { ++steps; });
    EXPECT_EQ(run.KeepRow.size(), 300u);
    EXPECT_EQ(steps, 300);
    EXPECT_EQ(store.CurveCount, 300);
}

// M and SLB tables keep their moment curves in N m; the windows stay in kN m.
TEST(CandidateCurves, MomentScaleOfMAndSlb) {
    CurveStore metric(3);
    computeCandidateCurves(unscreened(), {row("A", column())}, metric);
    const steel::CurvePoint mrx = metric.Views[1].Points[0][20];
    for (const char* code : {"M", "SLB"}) {
        CurveInput in = unscreened();
        in.ShapeCode = code;
        CurveStore store(3);
        computeCandidateCurves(in, {row("A", column())}, store);
        EXPECT_EQ(store.MomentScale, 1000) << code;
        EXPECT_DOUBLE_EQ(store.Views[1].Points[0][20].y, mrx.y * 1000) << code;
        EXPECT_DOUBLE_EQ(store.Views[2].Points[0][3].y, metric.Views[2].Points[0][3].y * 1000) << code;
        EXPECT_EQ(store.Views[0].Points[0][20].y, metric.Views[0].Points[0][20].y) << code;
        in.MfxWindowLow = mrx.y * 1.0001;
        in.LyWindowLow = mrx.x;
        EXPECT_EQ(computeCandidateCurves(in, {row("A", column())}, store).KeepRow, std::vector<bool>{false}) << code;
        in.MfxWindowLow = mrx.y * 0.9999;
        EXPECT_EQ(computeCandidateCurves(in, {row("A", column())}, store).KeepRow, std::vector<bool>{true}) << code;
    }
}

// A fault on any row abandons the run and leaves the curves of the last good
// run whole: count, names, visibility and points.
TEST(CandidateCurves, ArithmeticFaultLeavesTheStoreAsItWas) {
    steel::Section noRadius = column();
    noRadius.ry = 0;
    steel::Section noArea = column();
    noArea.A = 0;  // the classifier's load ratio divides 0 by 0
    for (const steel::Section& bad : {noRadius, noArea}) {
        CurveStore store(3);
        computeCandidateCurves(unscreened(), {row("Old1", classThree()), row("Old2", classThree())}, store);
        for (steel::CurveView& view : store.Views) view.NewExtents = false;
        const CurveStore before = store;
        const steel::CurveRun run =
            computeCandidateCurves(unscreened(), {row("A", column()), row("B", bad), row("C", column())}, store);
        EXPECT_EQ(run.Outcome, CurveOutcome::Corrupted);
        EXPECT_TRUE(run.KeepRow.empty());
        EXPECT_EQ(store.CurveCount, 2);
        EXPECT_EQ(store.CurveNames, before.CurveNames);
        EXPECT_EQ(store.CurveVisible, before.CurveVisible);
        for (int v = 0; v < 3; ++v) {
            EXPECT_FALSE(store.Views[v].NewExtents);
            EXPECT_EQ(store.Views[v].Points[0][5].y, before.Views[v].Points[0][5].y);
        }
    }
}

}  // namespace
