/*
 * Checks the lateral-torsional buckling pieces: the elastic critical moment Mu from omega2, length
 * and section properties, and the branch test against Mp. It also checks the inelastic moment 1.15
 * phi Mp (1 − 0.28 Mp / Mu). It compares them with references and exact written formulas, and
 * shows that a zero length divides by zero.
 */
#include "steel/LateralTorsionalBuckling.h"

#include "common/CloseTo.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

using testsupport::closeTo;

// Iy 20e6 mm⁴, Cw 1e11 mm⁶, J 0.5e6 mm⁴, omega2 1.75, E 200000, G 77000;
// Mp 350 kN m, phi 0.9. References worked to 40 digits.
TEST(LateralTorsionalBuckling, CriticalMomentAndBranches) {
    struct Case {
        double L;
        double Mu;
        bool elastic;
        double inelastic;
    };
    const Case cases[] = {
        {5000, 473.6818032306916746, false, 287.3041191198965918},
        {10000, 221.2104077275089408, true, 201.7670445880187947},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        const double Mu = steel::elasticCriticalMoment(1.75, c.L, 200000, 77000, 20e6, 1e11, 0.5e6);
        EXPECT_TRUE(closeTo(Mu, c.Mu));
        // The branch limit is 0.67 × 350 = 234.5. So Mu 473.7 at 5000 mm takes the inelastic
        // branch and 221.2 at 10000 mm the elastic one.
        EXPECT_EQ(steel::elasticBucklingGoverns(350, Mu), c.elastic);
        EXPECT_TRUE(closeTo(steel::inelasticBucklingMoment(0.9, 350, Mu), c.inelastic));
    }
}

TEST(LateralTorsionalBuckling, EqualityTakesTheElasticBranch) {
    const double Mp = 350;
    EXPECT_TRUE(steel::elasticBucklingGoverns(Mp, 0.67 * Mp));
    // One step above 0.67 Mp already turns the branch inelastic.
    EXPECT_FALSE(steel::elasticBucklingGoverns(Mp, std::nextafter(0.67 * Mp, 1e9)));
}

TEST(LateralTorsionalBuckling, KeepsTheWrittenOperationOrder) {
    constexpr double pi = 3.141592653589793;
    const double omega2 = 1.3, L = 6100, E = 200000, G = 77000, Iy = 7.2e6, Cw = 3.1e10, J = 2.4e5;
    const double warping = pi * E / L;
    EXPECT_EQ(steel::elasticCriticalMoment(omega2, L, E, G, Iy, Cw, J),
              omega2 * pi / L * std::sqrt(warping * warping * Iy * Cw + E * Iy * G * J) * 1e-6);
    EXPECT_EQ(steel::inelasticBucklingMoment(0.9, 412.5, 530.25), 1.15 * 0.9 * 412.5 * (1 - 0.28 * 412.5 / 530.25));
}

// A zero length is the caller's to avoid or to report: it divides by zero.
TEST(LateralTorsionalBuckling, ZeroLengthDividesByZero) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double L = 0;
    volatile double Mu = steel::elasticCriticalMoment(1.75, L, 200000, 77000, 20e6, 1e11, 0.5e6);
    (void)Mu;
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
