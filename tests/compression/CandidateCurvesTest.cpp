#include "compression/CandidateCurves.h"

#include "RuleTesting.h"
#include "SampleSections.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using compression::computeCompressionCurves;
using compression::CurveInput;
using compression::kViewX;
using compression::kViewY;
using compression::kViewZ;
using compression::testing::closeTo;
using namespace compression::testing::sections;
using steel::CandidateRow;
using steel::CurveOutcome;
using steel::CurveStore;

namespace {

CurveInput input(const std::string& code, const std::string& type) {
    CurveInput in;
    in.Cf = 0;
    in.KLx = 5000;
    in.KLy = 5000;
    in.Fy = 350;
    in.ShapeCode = code;
    in.ShapeType = type;
    return in;
}

CandidateRow row(const QString& name, const steel::Section& s, int group = 1) { return {name, group, s}; }

double squash(const steel::Section& s) { return 0.9 * s.A * 350 * 0.001; }

std::vector<int> keptRows(const steel::CurveRun& run) {
    std::vector<int> kept;
    for (std::size_t i = 0; i < run.KeepRow.size(); ++i)
        if (run.KeepRow[i]) kept.push_back(static_cast<int>(i));
    return kept;
}

// A store that has curves from an earlier run.
CurveStore earlierStore() {
    CurveStore store(3);
    const steel::CurveRun run =
        computeCompressionCurves(input("W", "DS"), {row("W1", wideFlange()), row("W2", wideFlange())}, store);
    EXPECT_EQ(run.Outcome, CurveOutcome::Computed);
    for (steel::CurveView& view : store.Views) view.NewExtents = false;
    return store;
}

}  // namespace

TEST(CandidateCurves, NoRowsKeepNothing) {
    CurveStore store = earlierStore();
    int steps = 0;
    const steel::CurveRun run = computeCompressionCurves(input("W", "DS"), {}, store, [&] { ++steps; });
    EXPECT_EQ(run.Outcome, CurveOutcome::NoneKept);
    EXPECT_TRUE(run.KeepRow.empty());
    EXPECT_EQ(store.CurveCount, 0);
    EXPECT_EQ(steps, 0);
    for (const steel::CurveView& view : store.Views) EXPECT_FALSE(view.NewExtents);
}

// The curves of a kept row: point 0 at the squash load, then 25 steps up to
// KL/r = 200 of the row, with lambda = KL c and c = sqrt(Fy/(pi² E)) / r.
TEST(CandidateCurves, PointsOfTheThreeCurves) {
    const double pi = std::numbers::pi;
    CurveStore store(3);
    const steel::CurveRun run = computeCompressionCurves(input("W", "DS"), {row("W310x97", wideFlange())}, store);
    ASSERT_EQ(run.Outcome, CurveOutcome::Computed);
    EXPECT_EQ(store.CurveCount, 1);
    EXPECT_EQ(store.CurveNames[0], "W310x97");
    const steel::Curve& x = store.Views[kViewX].Points[0];
    const steel::Curve& y = store.Views[kViewY].Points[0];
    const steel::Curve& z = store.Views[kViewZ].Points[0];
    EXPECT_EQ(x[0].x, 0);
    EXPECT_EQ(x[0].y, squash(wideFlange()));
    // Point 25 about y: KLy = 25 × (200 × 76.7) × 0.04 = 15340 mm, KL/r = 200,
    // lambda = 200 × sqrt(350 / (pi² 200000)) = 2.66317, lambda^2.68 = 13.8061
    // and Cr = 3874.5 × 14.8061^(-1/1.34) = 3874.5 × 0.133825 = 518.51 kN.
    EXPECT_EQ(y[25].x, 25 * (200 * 76.7) * 0.04);
    EXPECT_TRUE(closeTo(y[25].y, 518.5055, 1e-6));
    // Point 10 about x, worked apart in 40 digits: KLx = 10720 mm, KL/r = 80.
    EXPECT_TRUE(closeTo(x[10].y, 2162.4468331379400, 1e-13));
    for (int j = 1; j < steel::CurvePointCount; ++j) {
        SCOPED_TRACE(j);
        const double lambda = j * 200 * 0.04 * std::sqrt(350 / (pi * pi * 200000));
        EXPECT_EQ(x[j].x, j * (200 * 134.0) * 0.04);
        EXPECT_TRUE(
            closeTo(x[j].y, 0.9 * 12300 * 350 * 0.001 * std::pow(1 + std::pow(lambda, 2.68), -1 / 1.34), 1e-12));
        // Doubly symmetric: the third curve follows the x lengths at the squash load.
        EXPECT_EQ(z[j].x, x[j].x);
        EXPECT_EQ(z[j].y, squash(wideFlange()));
    }
    for (const steel::CurveView& view : store.Views) EXPECT_TRUE(view.NewExtents);
}

TEST(CandidateCurves, ExponentAndTorsionalLengths) {
    CurveInput classH = input("W", "DS");
    classH.ClassHTable = true;
    CurveStore store(3);
    computeCompressionCurves(classH, {row("W", wideFlange())}, store);
    const steel::Curve& x = store.Views[kViewX].Points[0];
    // Point 10 about x, KL/r = 80, worked apart in 40 digits with n = 2.24 and 1.34.
    EXPECT_TRUE(closeTo(x[10].y, 2657.2358533868999, 1e-13));

    // A welded family outside a class H table keeps 1.34 here.
    computeCompressionCurves(input("WWF", "DS"), {row("WWF", wideFlange())}, store);
    EXPECT_TRUE(closeTo(store.Views[kViewX].Points[0][10].y, 2162.4468331379400, 1e-13));

    // KLz follows the y lengths for "SY" and "AS", the x lengths for "SX".
    for (const auto& [type, followsY] : {std::pair{"SY", true}, std::pair{"AS", true}, std::pair{"SX", false}}) {
        SCOPED_TRACE(type);
        computeCompressionCurves(input("WT", type), {row("T", tee())}, store);
        const steel::Curve& z = store.Views[kViewZ].Points[0];
        const steel::Curve& along = store.Views[followsY ? kViewY : kViewX].Points[0];
        for (int j = 0; j < steel::CurvePointCount; ++j) EXPECT_EQ(z[j].x, along[j].x);
    }
}

// A zero design length on the axis of symmetry turns every torsional curve
// into one of pure torsional buckling (Fa = 100000 MPa), except for angles.
// Point 12 of the torsional curve lies at KLz = 96 r of the axis the z curve
// follows (96 ry for SY and AS, 96 rx for SX). With the design length about
// the symmetry axis 0 the curve is that of pure torsional buckling (the
// flexural stress taken as 100000 MPa); otherwise the flexural-torsional one
// with the Euler stress about the symmetry axis at its own point-12 length.
// The references were worked to 40 digits (E 200000, G 77000, Fy 350, phi
// 0.9, n 1.34); the angle's from the smallest root of its cubic.
TEST(CandidateCurves, PureTorsionWhenTheSymmetryAxisLengthIsZero) {
    struct Case {
        const char* code;
        const char* type;
        double KLx, KLy;
        double Cr;  // kN at point 12
    };
    const Case cases[] = {
        {"WT", "SY", 5000, 0, 1540.427988547007497716},  // pure, KLz 7363.2
        {"WT", "SY", 0, 5000, 859.5343111659506072544},  // Fa about y at KLy 7363.2
        {"C", "SX", 0, 5000, 1541.517251755978020656},   // pure, KLz 3580.8
        {"C", "SX", 5000, 0, 859.565827884179289217},    // Fa about x at KLx 3580.8
        {"WT", "AS", 0, 5000, 1540.427988547007497716},  // pure, KLz 7363.2
        {"L", "AS", 0, 0, 272.3037369397958338496},      // the angle's cubic, Fe 115.058 MPa
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.type + " " + std::to_string(c.KLx) + " " + std::to_string(c.KLy));
        CurveInput in = input(c.code, c.type);
        in.KLx = c.KLx;
        in.KLy = c.KLy;
        const steel::Section section = std::string(c.code) == "L" ? angle() : tee();
        CurveStore store(3);
        ASSERT_EQ(computeCompressionCurves(in, {row("S", section)}, store).Outcome, CurveOutcome::Computed);
        EXPECT_TRUE(closeTo(store.Views[kViewZ].Points[0][12].y, c.Cr));
    }
}

// Rows leave the candidates for class 4 or a zero radius; the rest stay when
// no criterion is in use.
TEST(CandidateCurves, RejectsSlenderSectionsAndZeroRadii) {
    steel::Section slender = wideFlange();
    slender.bt = 10.7;  // above 200/sqrt(350) = 10.69
    steel::Section noRx = wideFlange();
    noRx.rx = 0;
    steel::Section noRy = wideFlange();
    noRy.ry = 0;
    CurveStore store = earlierStore();
    const steel::CurveRun run =
        computeCompressionCurves(input("W", "DS"),
                                 {row("slender", slender), row("kept1", wideFlange()), row("no rx", noRx),
                                  row("no ry", noRy), row("kept2", wideFlange())},
                                 store);
    EXPECT_EQ(run.Outcome, CurveOutcome::Computed);
    EXPECT_EQ(keptRows(run), (std::vector<int>{1, 4}));
    EXPECT_EQ(store.CurveCount, 2);
    EXPECT_EQ(store.CurveNames[0], "kept1");
    EXPECT_EQ(store.CurveNames[1], "kept2");
}

TEST(CandidateCurves, EveryRowRejectedKeepsNoCurve) {
    steel::Section noRx = wideFlange();
    noRx.rx = 0;
    CurveStore store = earlierStore();
    const steel::CurveRun run = computeCompressionCurves(input("W", "DS"), {row("a", noRx), row("b", noRx)}, store);
    EXPECT_EQ(run.Outcome, CurveOutcome::NoneKept);
    EXPECT_EQ(run.KeepRow, (std::vector<bool>{false, false}));
    EXPECT_EQ(store.CurveCount, 0);
    for (const steel::CurveView& view : store.Views) EXPECT_FALSE(view.NewExtents);
}

// A curve fails where its length is within the required length and its
// resistance is at or below the required load; equality fails, point 0
// included.
TEST(CandidateCurves, ScreeningAgainstTheLowerBounds) {
    CurveStore reference(3);
    computeCompressionCurves(input("W", "DS"), {row("W", wideFlange())}, reference);
    const steel::Curve& x = reference.Views[kViewX].Points[0];
    const steel::Curve& y = reference.Views[kViewY].Points[0];
    const double top = squash(wideFlange());

    struct Case {
        const char* what;
        double CfLow, KLxLow, KLyLow;
        bool kept;
    };
    const Case cases[] = {
        {"no criterion", 0, 0, 0, true},
        {"squash load equal to the required load", top, 0, 0, false},
        {"squash load just above", std::nextafter(top, 0), 0, 0, true},
        {"x point 5 exactly at both bounds", x[5].y, x[5].x, 0, false},
        {"x point 5 just beyond the length", x[5].y, std::nextafter(x[5].x, 0), 0, true},
        {"x point 5 just above the load", std::nextafter(x[5].y, 0), x[5].x, 0, true},
        {"y point 20 exactly at both bounds", y[20].y, 0, y[20].x, false},
        {"y load reached only beyond the required length", y[20].y, 0, y[19].x, true},
        {"long lengths required, x point 25 at the load", x[25].y, 1e9, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurveInput in = input("W", "DS");
        in.CfLow = c.CfLow;
        in.KLxLow = c.KLxLow;
        in.KLyLow = c.KLyLow;
        CurveStore store(3);
        const steel::CurveRun run = computeCompressionCurves(in, {row("W", wideFlange())}, store);
        EXPECT_EQ(run.KeepRow, std::vector<bool>{c.kept});
        EXPECT_EQ(store.CurveCount, c.kept ? 1 : 0);
    }
}

// The torsional curve is screened for "SY", "SX" and "AS" only, against the
// required load alone, at any length.
TEST(CandidateCurves, TorsionalCurveScreenedOnlyForSingleSymmetryAndAsymmetry) {
    struct Case {
        const char* type;
        bool kept;
    };
    const Case cases[] = {{"DS", true}, {"SY", false}, {"SX", false}, {"AS", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CurveInput in = input("WT", c.type);
        // The flexural curves pass at point 0, the only point within the
        // length bounds of 0; the torsional curve falls below half the squash
        // load at long lengths.
        in.CfLow = 0.5 * squash(tee());
        CurveStore store(3);
        const steel::CurveRun run = computeCompressionCurves(in, {row("WT", tee())}, store);
        EXPECT_EQ(run.KeepRow, std::vector<bool>{c.kept});
    }
}

// A fault on a row's data abandons the run and leaves the store as it was.
TEST(CandidateCurves, ArithmeticFaultLeavesTheStoreAlone) {
    steel::Section noArea = wideFlange();
    noArea.A = 0;  // the classifier's load ratio divides by zero
    steel::Section pipe = wideFlange();
    pipe.t = 0;  // a pipe's D/t
    steel::Section flatAngle = angle();
    flatAngle.ryPrime = 0;  // the angle's Euler stress about y'
    struct Case {
        const char* what;
        const char* code;
        const char* type;
        steel::Section section;
        steel::Section good;
    };
    const Case cases[] = {
        {"A = 0", "W", "DS", noArea, wideFlange()},
        {"pipe with t = 0", "PIPE", "DS", pipe, wideFlange()},
        {"angle with ry' = 0", "L", "AS", flatAngle, angle()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurveStore store = earlierStore();
        const CurveStore before = store;
        int steps = 0;
        const steel::CurveRun run = computeCompressionCurves(
            input(c.code, c.type), {row("good", c.good), row("bad", c.section), row("after", c.good)}, store,
            [&] { ++steps; });
        EXPECT_EQ(run.Outcome, CurveOutcome::Corrupted);
        EXPECT_EQ(run.KeepRow, (std::vector<bool>{true, true, true}));
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(store.CurveCount, before.CurveCount);
        EXPECT_EQ(store.CurveNames, before.CurveNames);
        EXPECT_EQ(store.CurveVisible, before.CurveVisible);
        for (int v = 0; v < 3; ++v) {
            EXPECT_FALSE(store.Views[v].NewExtents);
            for (int k = 0; k < 2; ++k)
                for (int j = 0; j < steel::CurvePointCount; ++j)
                    EXPECT_EQ(store.Views[v].Points[k][j].y, before.Views[v].Points[k][j].y);
        }
    }
}

// Up to 40 rows every kept curve is drawn; with more only the rows of the
// reduced set ("Group" non-zero), and never more than 40.
TEST(CandidateCurves, VisibleCurves) {
    struct Case {
        int rows;
        int everyGroupZero;  // every n-th row has Group 0
        int visible;
    };
    const Case cases[] = {{40, 2, 40}, {41, 2, 20}, {45, 9, 40}, {100, 1000, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        std::vector<CandidateRow> rows;
        for (int i = 0; i < c.rows; ++i)
            rows.push_back(row(QString::number(i), wideFlange(), i % c.everyGroupZero == 0 ? 0 : 1));
        CurveStore store(3);
        computeCompressionCurves(input("W", "DS"), rows, store);
        ASSERT_EQ(store.CurveCount, c.rows);
        int visible = 0;
        for (int k = 0; k < c.rows; ++k) {
            if (!store.CurveVisible[k]) continue;
            ++visible;
            if (c.rows > 40) {
                EXPECT_NE(k % c.everyGroupZero, 0) << k;
            }
        }
        EXPECT_EQ(visible, c.visible);
    }
}

TEST(CandidateCurves, ProcessesAtMost300Rows) {
    std::vector<CandidateRow> rows(310, row("W", wideFlange()));
    CurveStore store(3);
    int steps = 0;
    const steel::CurveRun run = computeCompressionCurves(input("W", "DS"), rows, store, [&] { ++steps; });
    EXPECT_EQ(run.KeepRow.size(), 300u);
    EXPECT_EQ(steps, 300);
    EXPECT_EQ(store.CurveCount, 300);
}
