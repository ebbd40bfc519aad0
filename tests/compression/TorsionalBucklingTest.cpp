#include "compression/TorsionalBuckling.h"

#include "RuleTesting.h"

#include <algorithm>

using compression::TorsionalInput;
using compression::torsionalTerm;
using compression::testing::closeTo;

namespace {

TorsionalInput teeAt(double KL) {  // WT155x48.5, symmetric about y
    TorsionalInput in;
    in.ShapeCode = "WT";
    in.ShapeType = "SY";
    in.section.A = 6150;
    in.section.rx = 37.3;
    in.section.ry = 76.7;
    in.section.J = 454e3;
    in.section.Cw = 0.798e9;
    in.section.yo = 17.3;
    in.KLx = KL;
    in.KLy = KL;
    in.KLz = 6000;
    in.Fy = 350;
    return in;
}

}  // namespace

// The candidate curves fix the Euler stress of the symmetry axis at
// 100000 MPa when its design length is 0: pure torsional buckling.
TEST(TorsionalTerm, FixedEulerStressGivesPureTorsionalBuckling) {
    TorsionalInput in = teeAt(0);
    in.fixedFa = 100000;
    const auto term = torsionalTerm(in);
    EXPECT_EQ(term.Fa, 100000);
    EXPECT_TRUE(closeTo(term.Fez, 751.48410391164602, 1e-14));
    EXPECT_TRUE(closeTo(term.Fe, 751.25937854093769, 1e-13));
    EXPECT_TRUE(closeTo(term.lambdaE, 0.68255722614853102, 1e-13));
}

TEST(TorsionalTerm, EulerStressAboutTheAxisOfSymmetry) {
    const auto about = [](const char* type) {
        TorsionalInput in = teeAt(1500);
        in.ShapeType = type;
        in.KLx = 3000;
        return torsionalTerm(in).Fa;
    };
    // pi^2 E / (KL/r)^2, worked in 40 digits: about y, KLy = 1500 mm over
    // ry = 76.7 mm; about x, KLx = 3000 mm over rx = 37.3 mm.
    EXPECT_TRUE(closeTo(about("SY"), 5161.0486253444068, 1e-14));
    EXPECT_TRUE(closeTo(about("SX"), 305.14404238203586, 1e-14));
    EXPECT_TRUE(closeTo(about("AS"), 305.14404238203586, 1e-14));
}

// Equal stresses with the shear centre on the centroid are a double root of
// the singly symmetric quadratic; rounding can take its discriminant a unit
// below 0 (the first two cases do), which is still the double root.
TEST(SinglySymmetricFe, DoubleRootSurvivesRounding) {
    struct Case {
        double Fa, Fez, omega, expected;
    };
    const Case cases[] = {
        {348.48583431290166, 348.4858343129016, 1, 348.4858343129016},
        {2606.651919016635, 2606.6519190166346, 1, 2606.6519190166346},
        {1230.371654373797, 1230.371654373797, 1, 1230.371654373797},
        {500, 500, 1 - 1e-16, 500},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(closeTo(compression::singlySymmetricFe(c.Fa, c.Fez, c.omega), c.expected, 1e-7)) << c.Fa;
    // Beyond rounding (omega above 1, which no section gives) the roots are complex.
    EXPECT_EQ(compression::testing::arithmeticFault([] { compression::singlySymmetricFe(500, 500, 1.01); }),
              "Invalid floating point operation");
}

// A very short length makes the Euler stress huge beside the torsional one;
// the smaller root then tends to the torsional stress, Fez (1 - (1 - omega)
// Fez / Fa ...), where the difference of nearly equal numbers would give 0.
TEST(SinglySymmetricFe, ARootFarBelowTheOtherKeepsItsDigits) {
    struct Case {
        double Fa, Fez, omega;
    };
    const Case cases[] = {{1e20, 500, 0.8}, {1e12, 751.48, 0.45}, {500, 1e15, 0.9}};
    for (const Case& c : cases) {
        const double smaller = std::min(c.Fa, c.Fez);
        const double larger = std::max(c.Fa, c.Fez);
        // Second order in the ratio of the two stresses.
        const double expected = smaller * (1 - (1 - c.omega) * smaller / larger);
        EXPECT_TRUE(closeTo(compression::singlySymmetricFe(c.Fa, c.Fez, c.omega), expected, 1e-9)) << c.Fa;
    }
}

// The shortest length other than 0 a design input takes (a micrometre)
// still gives a finite flexural-torsional term.
TEST(TorsionalTerm, TheShortestLengthGivesAFiniteTerm) {
    TorsionalInput in = teeAt(0.001);
    in.KLz = 0.001;
    const auto term = torsionalTerm(in);
    EXPECT_TRUE(std::isfinite(term.Fe) && term.Fe > 0);
    EXPECT_TRUE(std::isfinite(term.lambdaE));
}
