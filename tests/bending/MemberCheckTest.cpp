#include "bending/MemberCheck.h"

#include <gtest/gtest.h>

namespace {

using bending::BendingDesign;

const steel::Section example{
    .Sx = 0.9e6, .Zx = 1.0e6, .Iy = 20.0e6, .Sy = 0.2e6, .Zy = 0.3e6, .J = 0.5e6, .Cw = 1.0e11};

BendingDesign design(double Mfx, double Mfy, double L, double kappa = 0) {
    BendingDesign d;
    d.DesignMfx = Mfx;
    d.DesignMfy = Mfy;
    d.DesignL = L;
    d.DesignKappa = kappa;
    d.DesignFy = 350;
    return d;
}

TEST(MemberCheck, ChecksTheSectionAtTheDesignInputs) {
    struct Case {
        const char* what;
        BendingDesign design;
        int flexuralClass;
        bool passes;
    };
    const Case cases[] = {
        // Mrx about 287.30 and Mry 94.5 at L = 5000, kappa = 0.
        {"inside the interaction", design(200, 20, 5000), 1, true},
        {"interaction above 1", design(200, 30, 5000), 1, false},
        {"Mfx above the buckling resistance", design(290, 0, 5000), 1, false},
        {"laterally supported takes Phi Mp", design(315, 0, 0), 1, true},
        {"class 3 uses Sx", design(315, 0, 0), 3, false},
        {"class 4 uses Sx like class 3", design(283.5, 0, 0), 4, true},
        {"double curvature raises Mu", design(290, 0, 5000, 1), 1, true},
        {"no moments", design(0, 0, 10000), 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bending::checkBendingMember(c.design, example, c.flexuralClass).check.passes, c.passes);
    }
}

TEST(MemberCheck, CarriesEveryIntermediateValue) {
    const auto result = bending::checkBendingMember(design(200, 20, 5000, -0.5), example, 1);
    EXPECT_DOUBLE_EQ(result.omega2, 1.3);
    const auto direct = bending::CalcMomentResistance(
        bending::resistanceInput(design(200, 20, 5000, -0.5), example, 1, bending::CalcOmega2(-0.5)));
    EXPECT_EQ(result.resistance.Mu, direct.Mu);
    EXPECT_EQ(result.resistance.Mrx, direct.Mrx);
    EXPECT_EQ(result.check.interactionSum, 200 / direct.Mrx + 20 / direct.Mry);
}

TEST(MemberCheck, ReportOfASupportedMember) {
    const auto report = bending::reportBendingMember(design(400, 20, 0), example, 2);
    EXPECT_EQ(report.resistance.Mu, 0);
    EXPECT_EQ(report.resistance.M1, 0);
    EXPECT_EQ(report.resistance.Mrx, report.resistance.PhiMp);
    EXPECT_TRUE(report.resistance.elastic);
    // The report forms every ratio even when a single test fails.
    EXPECT_FALSE(report.ratios.xPasses);
    EXPECT_EQ(report.ratios.rMx, 400 / report.resistance.Mrx);
    EXPECT_EQ(report.ratios.intChk, 400 / report.resistance.Mrx + 20 / report.resistance.Mry);
    EXPECT_FALSE(report.ratios.sumPasses);
}

}  // namespace

namespace {

// The input tabs' quick check classifies the section again at the current
// yield strength and checks it with that class. A W section whose flange is
// class 2 at 350 MPa and class 3 at 450 MPa.
TEST(MemberCheck, QuickCheckClassifiesAtTheCurrentYieldStrength) {
    const auto classAt = [](double Fy) { return bending::SectionClass({"W", 9.0, 40, 0, 0, Fy}); };

    auto raised = design(380, 0, 0);
    raised.DesignFy = 450;
    // With the class found at 350 MPa the plastic modulus would pass it:
    // Phi Zx Fy = 405 against Phi Sx Fy = 364.5.
    EXPECT_TRUE(bending::checkBendingMember(raised, example, 2).check.passes);
    ASSERT_EQ(classAt(raised.DesignFy), 3);
    const auto quick = bending::checkBendingMember(raised, example, classAt(raised.DesignFy));
    EXPECT_DOUBLE_EQ(quick.resistance.Mrx, 364.5);
    EXPECT_FALSE(quick.check.passes);

    const auto unchanged = design(300, 0, 0);
    ASSERT_EQ(classAt(unchanged.DesignFy), 2);
    EXPECT_TRUE(bending::checkBendingMember(unchanged, example, classAt(unchanged.DesignFy)).check.passes);
}

}  // namespace
