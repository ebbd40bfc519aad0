/*
 * Tests checkMember, which takes a section, its shape code and symmetry type, the effective
 * lengths KLx, KLy and KLz, Fy and the load Cf. It returns the governing slenderness, the flexural
 * and torsional resistances with their intermediates, and the OK flags. Helpers build sections
 * from metric table rows in mm, and an input with Fy fixed at 350 MPa and Cf defaulting to 500 kN.
 * The cases cover references for each symmetry type, when the torsional term applies, the
 * single-angle slenderness rule, equality at the limits, and faults surfacing as arithmetic errors
 * without disturbing the caller's floating point status.
 */
#include "compression/MemberCheck.h"

#include "RuleTesting.h"
#include "compression/CompressiveResistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

using compression::CheckInput;
using compression::checkMember;
using compression::CheckResult;
using compression::testing::arithmeticFault;
using compression::testing::closeTo;
using steel::Section;

namespace {

// Sections from the metric tables (mm units). Shear-centre coordinates are
// measured from the centroid.
Section wideFlange() {  // W310x97
    Section s;
    s.A = 12300;
    s.d = 307;
    s.b = 305;
    s.rx = 134;
    s.ry = 76.7;
    s.J = 907e3;
    s.Cw = 1550e9;
    return s;
}

Section tee() {  // WT155x48.5, symmetric about y
    Section s;
    s.A = 6150;
    s.rx = 37.3;
    s.ry = 76.7;
    s.J = 454e3;
    s.Cw = 0.798e9;
    s.yo = 17.3;
    return s;
}

Section channel() {  // C380x74, symmetric about x
    Section s;
    s.A = 9480;
    s.rx = 133;
    s.ry = 22;
    s.J = 1100e3;
    s.Cw = 132e9;
    s.xo = 35.1;
    return s;
}

Section angle() {  // L152x102x12.7
    Section s;
    s.A = 3060;
    s.rx = 48.5;
    s.ry = 29.0;
    s.ryPrime = 21.9;
    // The sum rx² + ry² is the same in any pair of perpendicular axes, so rx' = sqrt(2352.25 + 841
    // − 479.61) = sqrt(2713.64) ≈ 52.09 mm.
    s.rxPrime = std::sqrt(48.5 * 48.5 + 29.0 * 29.0 - 21.9 * 21.9);
    s.J = 169e3;
    s.Cw = 0.226e9;
    s.xo = 18.55;
    s.yo = 43.95;
    return s;
}

// L102x102X9.5 from the source row (A 1850, t 9.53, x = y = 28.7, Iw 2.88e6,
// rz 19.8, J 58.7e3, Cw 0.0435e9), its shear centre in the principal axes:
// on the axis of symmetry, the major one.
Section equalLegAngle() {
    Section s;
    s.A = 1850;
    s.rx = 31.2;
    s.ry = 31.2;
    // The radius about the major principal axis is sqrt(Iw / A) = sqrt(2.88e6 / 1850) ≈ 39.46 mm.
    s.rxPrime = std::sqrt(2.88e6 / 1850);
    s.ryPrime = 19.8;
    s.J = 58.7e3;
    s.Cw = 0.0435e9;
    // The shear centre sits where the leg mid-thicknesses meet. That point is 28.7 − 4.765 =
    // 23.935 mm from the centroid along each leg, or 23.935 × √2 ≈ 33.85 mm along the axis of
    // symmetry.
    s.xo = (28.7 - 9.53 / 2) * std::sqrt(2.0);
    s.yo = 0;
    return s;
}

// Every test input shares Fy 350 MPa; only Cf is optional.
CheckInput input(const Section& section, const std::string& code, const std::string& type, double KLx, double KLy,
                 double KLz, double Cf = 500) {
    CheckInput in;
    in.section = section;
    in.ShapeCode = code;
    in.ShapeType = type;
    in.design.DesignCf = Cf;
    in.design.DesignKLx = KLx;
    in.design.DesignKLy = KLy;
    in.design.DesignKLz = KLz;
    in.design.DesignFy = 350;
    return in;
}

}  // namespace

// Resistances against references computed in 50-digit arithmetic from the
// same formulas. lambdaE 0 means no torsional term.
TEST(MemberCheck, ResistancesOfEachSymmetry) {
    struct Case {
        const char* what;
        CheckInput in;
        double KLr, lambdaFlexural, lambdaE, CrFlexural, CrTorsional, Cr;
        bool ok;  // Cf 500 kN
    };
    // The KLr values are compared exactly, so each must be written as the same division the code
    // does, such as 5000 / 76.7 for the W column about its weak axis. The "L AS, long" case fails
    // only because its Cr of 242.4 kN is below the 500 kN load.
    const Case cases[] = {
        {"W DS", input(wideFlange(), "W", "DS", 5000, 5000, 5000), 5000 / 76.7, 0.86804810241391418, 0,
         2625.6118132701531, 0, 2625.6118132701531, true},
        {"WT SY, flexural governs", input(tee(), "WT", "SY", 3000, 3000, 3000), 3000 / 37.3, 1.0709805274286416,
         0.69789330495953759, 1074.9504645094885, 1522.2116271264454, 1074.9504645094885, true},
        {"WT SY, torsional governs", input(tee(), "WT", "SY", 1500, 1500, 6000), 1500 / 37.3, 0.53549026371432079,
         0.68473161254950158, 1704.0514331086162, 1538.0025460784653, 1538.0025460784653, true},
        {"C SX", input(channel(), "C", "SX", 2000, 2000, 2000), 2000.0 / 22, 1.2105325355481312, 0.65763711953309534,
         1435.4410719331804, 2420.2176595580721, 1435.4410719331804, true},
        {"L AS, torsional governs", input(angle(), "L", "AS", 1500, 1500, 1500), 1500 / 21.9, 0.91204506102941394,
         1.0240353022028830, 626.47869233087425, 560.92356511744379, 560.92356511744379, true},
        {"L AS, long", input(angle(), "L", "AS", 3000, 3000, 3000), 3000 / 21.9, 1.8240901220588279, 1.8709066814353744,
         252.88771361180598, 242.36954960969930, 242.36954960969930, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckResult r = checkMember(c.in);
        EXPECT_EQ(r.KLr, c.KLr);
        EXPECT_TRUE(closeTo(r.lambdaFlexural, c.lambdaFlexural, 1e-14));
        EXPECT_TRUE(closeTo(r.CrFlexural, c.CrFlexural, 1e-13));
        // The torsional term is present exactly when a case gives a nonzero lambdaE, and the
        // governing lambda is the larger of the two.
        EXPECT_EQ(r.torsional, c.lambdaE > 0);
        if (c.lambdaE > 0) {
            EXPECT_TRUE(closeTo(r.torsion.lambdaE, c.lambdaE, 1e-12));
            EXPECT_TRUE(closeTo(r.CrTorsional, c.CrTorsional, 1e-12));
        }
        EXPECT_EQ(r.lambda, std::max(r.lambdaFlexural, r.torsional ? r.torsion.lambdaE : 0.0));
        EXPECT_TRUE(closeTo(r.Cr, c.Cr, 1e-12));
        // Every case here stays within the KL/r limit, so sectionOK depends only on Cr against Cf.
        EXPECT_TRUE(r.slendernessOK);
        EXPECT_EQ(r.sectionOK, c.ok);
    }
}

// The intermediate values of the torsional term that a report shows.
TEST(MemberCheck, TorsionalTermKeepsItsIntermediates) {
    const CheckResult tee_ = checkMember(input(tee(), "WT", "SY", 3000, 3000, 3000));
    EXPECT_FALSE(tee_.torsion.angle);
    // ro² = xo² + yo² + rx² + ry² = 0 + 299.29 + 1391.29 + 5882.89 = 7573.47. Omega is then 1 −
    // 299.29 / 7573.47 ≈ 0.96048.
    EXPECT_DOUBLE_EQ(tee_.torsion.ro2, 7573.47);
    EXPECT_TRUE(closeTo(tee_.torsion.omega, 0.96048178708042681, 1e-14));
    EXPECT_TRUE(closeTo(tee_.torsion.Fa, 1290.2621563361017, 1e-14));  // about y, the axis of symmetry
    EXPECT_TRUE(closeTo(tee_.torsion.Fez, 754.30236588745540, 1e-14));
    EXPECT_TRUE(closeTo(tee_.torsion.Fe, 718.60457897683617, 1e-13));

    const CheckResult channel_ = checkMember(input(channel(), "C", "SX", 2000, 2000, 2000));
    EXPECT_TRUE(closeTo(channel_.torsion.Fa, 8729.1716125434832, 1e-14));  // about x

    const CheckResult angle_ = checkMember(input(angle(), "L", "AS", 1500, 1500, 1500));
    EXPECT_TRUE(angle_.torsion.angle);
    // 18.55² + 43.95² + 48.5² + 29² = 344.1025 + 1931.6025 + 2352.25 + 841 = 5468.955.
    EXPECT_TRUE(closeTo(angle_.torsion.ro2, 5468.955, 1e-14));
    // For an angle the Euler stresses use the principal radii. Fex = π² × 200000 / (1500/52.09)² ≈
    // 2380.7 MPa and Fey = π² × 200000 / (1500/21.9)² ≈ 420.8 MPa.
    EXPECT_TRUE(closeTo(angle_.torsion.Fex, 2380.6714032864113, 1e-14));
    EXPECT_TRUE(closeTo(angle_.torsion.Fey, 420.76097482724154, 1e-14));
    EXPECT_TRUE(closeTo(angle_.torsion.Fez, 789.43935288199948, 1e-14));
    // For an asymmetric angle the reported Fe is the root the cubic solver picked.
    EXPECT_EQ(angle_.torsion.Fe, angle_.torsion.cubic.Fe);
    EXPECT_TRUE(closeTo(angle_.torsion.Fe, 333.76299751532419, 1e-12));
    EXPECT_EQ(angle_.KLrxPrime, 1500 / 21.9);
    EXPECT_EQ(angle_.KLryPrime, 1500 / 21.9);
}

// An equal-leg angle is singly symmetric about its major principal axis: the
// cubic splits into the minor-axis Euler stress and the flexural-torsional
// pair of the closed form. At KL = 2000 mm the flexural-torsional stress is
// about 486 MPa, above the minor-axis 193 MPa, so buckling about the minor
// axis governs either way: Cr about 243 kN.
TEST(MemberCheck, EqualLegAngleMatchesTheSinglySymmetricForm) {
    const CheckResult r = checkMember(input(equalLegAngle(), "L", "AS", 2000, 2000, 2000, 243));
    const compression::TorsionalTerm& t = r.torsion;
    ASSERT_TRUE(r.torsional);
    EXPECT_NEAR(std::sqrt(t.ro2), 55.6, 0.05);  // the source's ro
    // π² × 200000 / (2000/19.8)² ≈ 193.5 MPa.
    const double minorEuler = compression::eulerStress(200000, 2000, 19.8);
    const double flexuralTorsional = compression::singlySymmetricFe(t.Fex, t.Fez, t.omega);
    EXPECT_NEAR(minorEuler, 193.5, 0.05);
    EXPECT_NEAR(flexuralTorsional, 485.2, 0.05);
    std::array<double, 3> roots{t.cubic.F1, t.cubic.F2, t.cubic.F3};
    std::sort(roots.begin(), roots.end());
    // The smallest root of the cubic must be the minor-axis Euler stress, and the next one the
    // smaller root of the singly symmetric quadratic ω F² − (Fex + Fez) F + Fex Fez = 0.
    EXPECT_TRUE(closeTo(roots[0], minorEuler, 1e-12));
    EXPECT_TRUE(closeTo(roots[1], flexuralTorsional, 1e-12));
    // The pair's other root, from the product of the two.
    EXPECT_TRUE(closeTo(roots[2], t.Fex * t.Fez / (t.omega * flexuralTorsional), 1e-12));
    // The lowest root governs.
    EXPECT_EQ(t.Fe, roots[0]);

    // Because the minor-axis Euler stress is the lowest root, the torsional path gives the same
    // lambda and Cr as the flexural one.
    EXPECT_TRUE(closeTo(r.lambda, r.lambdaFlexural, 1e-12));
    EXPECT_TRUE(closeTo(r.CrTorsional, r.CrFlexural, 1e-12));
    // 243.9 kN is just above the 243 kN load, so the section passes.
    EXPECT_NEAR(r.Cr, 243.9, 0.05);
    EXPECT_TRUE(r.sectionOK);
}

TEST(MemberCheck, WhenTheTorsionalTermApplies) {
    struct Case {
        const char* what;
        Section section;
        const char* code;
        const char* type;
        double KLx, KLy, KLz;
        bool torsional;
    };
    // KLz of 0 turns the term off for every type. SY needs KLy nonzero and SX needs KLx nonzero.
    // AS needs all three lengths. DS never uses it, even when a long KLz would govern, and neither
    // does an unknown type.
    const Case cases[] = {
        {"KLz 0, SY", tee(), "WT", "SY", 3000, 3000, 0, false},
        {"KLz 0, AS", angle(), "L", "AS", 3000, 3000, 0, false},
        {"SY, KLy 0", tee(), "WT", "SY", 3000, 0, 3000, false},
        {"SY, KLx 0", tee(), "WT", "SY", 0, 3000, 3000, true},
        {"SX, KLx 0", channel(), "C", "SX", 0, 2000, 2000, false},
        {"SX, KLy 0", channel(), "C", "SX", 2000, 0, 2000, true},
        {"AS, KLx 0", angle(), "L", "AS", 0, 1500, 1500, false},
        {"AS, KLy 0", angle(), "L", "AS", 1500, 0, 1500, false},
        {"DS, every length", wideFlange(), "W", "DS", 5000, 5000, 5000, false},
        {"DS, short KLz would govern", wideFlange(), "W", "DS", 1000, 1000, 100000, false},
        {"unknown type", tee(), "WT", "XX", 3000, 3000, 3000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckResult r = checkMember(input(c.section, c.code, c.type, c.KLx, c.KLy, c.KLz));
        EXPECT_EQ(r.torsional, c.torsional);
        // Without the term, the governing values are the flexural ones, compared exactly.
        if (!c.torsional) {
            EXPECT_EQ(r.lambda, r.lambdaFlexural);
            EXPECT_EQ(r.Cr, r.CrFlexural);
        }
    }
}

TEST(MemberCheck, SingleAngleTakesTheLargestOfFourSlendernessRatios) {
    struct Case {
        double KLx, KLy, rx, ry, ryPrime, KLr;
    };
    // Each case makes a different ratio the largest. The minor principal radius 21.9 can be
    // divided into either KLx or KLy, so 4000/21.9 ≈ 182.6 beats 4000/48.5 ≈ 82.5.
    const Case cases[] = {
        {1000, 1000, 48.5, 29.0, 21.9, 1000 / 21.9},  // the minor principal axis
        {1000, 1000, 48.5, 29.0, 60.0, 1000 / 29.0},  // ry
        {4000, 1000, 10.0, 29.0, 21.9, 4000 / 10.0},  // rx
        {4000, 1000, 48.5, 29.0, 21.9, 4000 / 21.9},  // KLx over the minor principal radius
    };
    for (const auto& c : cases) {
        Section s = angle();
        s.rx = c.rx;
        s.ry = c.ry;
        s.ryPrime = c.ryPrime;
        EXPECT_EQ(checkMember(input(s, "L", "AS", c.KLx, c.KLy, 0)).KLr, c.KLr) << c.KLx << " " << c.ryPrime;
    }
    // Double angles are not read with principal radii.
    Section s = angle();
    // A principal radius of 1 would give 1000 if it were read. The expected value is 1000/29 from
    // ry.
    s.ryPrime = 1;
    EXPECT_EQ(checkMember(input(s, "LE", "SY", 1000, 1000, 0)).KLr, 1000 / 29.0);
}

// Equality passes both limits; the next representable value fails.
TEST(MemberCheck, LimitsLetEqualityPass) {
    Section s = wideFlange();
    s.rx = 50;
    s.ry = 50;
    // 10000 / 50 is exactly 200, the slenderness limit.
    const CheckResult atLimit = checkMember(input(s, "W", "DS", 10000, 10000, 0));
    EXPECT_EQ(atLimit.KLr, 200);
    EXPECT_TRUE(atLimit.slendernessOK);

    CheckInput exact = input(s, "W", "DS", 10000, 10000, 0, atLimit.Cr);
    EXPECT_TRUE(checkMember(exact).sectionOK);
    // One ulp above Cr is enough to fail, so the load comparison is Cf ≤ Cr.
    exact.design.DesignCf = std::nextafter(atLimit.Cr, 1e9);
    EXPECT_FALSE(checkMember(exact).sectionOK);

    // One ulp over 10000 pushes KL/r just past 200. That fails the section even at Cf 0.
    CheckInput tooSlender = input(s, "W", "DS", std::nextafter(10000.0, 1e9), 10000, 0, 0);
    EXPECT_GT(checkMember(tooSlender).KLr, 200);
    EXPECT_FALSE(checkMember(tooSlender).slendernessOK);
    EXPECT_FALSE(checkMember(tooSlender).sectionOK);
}

TEST(MemberCheck, UsesTheExponentItIsGiven) {
    CheckInput in = input(tee(), "WT", "SY", 1500, 1500, 6000);
    // With WWT's 2.24 instead of the default 1.34, the torsion-governed tee of the earlier table
    // rises from 1538 kN to 1797 kN.
    in.design.ExponentN = compression::checkExponent(false, "WWT");
    EXPECT_TRUE(closeTo(checkMember(in).Cr, 1797.0335651281225, 1e-12));
}

TEST(MemberCheck, FaultsAreArithmeticErrors) {
    // No section read yet: every property is 0.
    EXPECT_EQ(arithmeticFault([] { checkMember(input(Section{}, "", "", 10000, 10000, 10000)); }),
              "Floating point division by zero");
    // Each zeroed property (rx, A, ryPrime) is used as a divisor on that input's path.
    Section noRadius = wideFlange();
    noRadius.rx = 0;
    EXPECT_EQ(arithmeticFault([&] { checkMember(input(noRadius, "W", "DS", 5000, 5000, 0)); }),
              "Floating point division by zero");
    Section noArea = tee();
    noArea.A = 0;
    EXPECT_EQ(arithmeticFault([&] { checkMember(input(noArea, "WT", "SY", 3000, 3000, 3000)); }),
              "Floating point division by zero");
    Section noPrincipalRadius = angle();
    noPrincipalRadius.ryPrime = 0;
    EXPECT_EQ(arithmeticFault([&] { checkMember(input(noPrincipalRadius, "L", "AS", 3000, 3000, 0)); }),
              "Floating point division by zero");
}

// A rule called from inside a caller's guard keeps the caller's pending
// faults and leaves no faults of its own behind.
TEST(MemberCheck, KeepsTheCallersFloatingPointStatus) {
    // A division by zero is left pending in the outer guard before the call. checkMember must not
    // clear it, so outer.check() still reports it.
    fpmath::FloatGuard outer;
    volatile double zero = 0;
    volatile double pending = 1 / zero;
    (void)pending;
    checkMember(input(wideFlange(), "W", "DS", 5000, 5000, 0));
    EXPECT_EQ(arithmeticFault([&] { outer.check(); }), "Floating point division by zero");

    // A fresh guard sees nothing, though the call inside it faulted: the fault was raised inside
    // arithmeticFault and none was left behind.
    fpmath::FloatGuard clean;
    EXPECT_NE(arithmeticFault([] { checkMember(input(Section{}, "W", "DS", 1, 1, 0)); }), "");
    EXPECT_EQ(arithmeticFault([&] { clean.check(); }), "");
}
