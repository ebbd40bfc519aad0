/*
 * Tests of classifySection, the compression rule that rates a section's flange and web and gives
 * the section its class. Each test builds its input with section(), which fixes the area at 10000
 * mm² and takes the shape code, the two width-thickness ratios, Cf and Fy. The tests check the
 * worked limits at Fy = 350 MPa and the class of each family at and just past its limits. They
 * also cover how axial load narrows the web limits, how unknown codes are treated, and which
 * inputs raise arithmetic errors.
 */
#include "compression/SectionClass.h"

#include "RuleTesting.h"

#include <cmath>
#include <string>
#include <vector>

using compression::classifySection;
using compression::ClassInput;
using compression::SectionClassResult;
using compression::testing::arithmeticFault;

namespace {

// With A fixed at 10000, Cf = 3500 kN at Fy = 350 gives p = 1000·3500/(10000·350) = 1, the squash
// load the axial-load test uses.
ClassInput section(const std::string& code, double BT, double HW, double Cf = 0, double Fy = 350) {
    ClassInput in;
    in.ShapeCode = code;
    in.A = 10000;
    in.BT = BT;
    in.HW = HW;
    in.DesignCf = Cf;
    in.DesignFy = Fy;
    return in;
}

// Only the first limitCount entries are copied, so unused slots of limits never enter a
// comparison.
std::vector<double> limitsOf(const compression::ElementClass& e) {
    return {e.limits.begin(), e.limits.begin() + e.limitCount};
}

void expectLimits(const compression::ElementClass& e, const std::vector<double>& expected) {
    const auto actual = limitsOf(e);
    ASSERT_EQ(actual.size(), expected.size());
    // The tolerance matches the three decimals the worked limits are written with.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.0005) << i;
}

}  // namespace

// The worked limits for Fy = 350 MPa, Cf = 0.
TEST(SectionClass, WorkedLimitsForFy350) {
    const SectionClassResult iShape = classifySection(section("W", 5, 20));
    // These are 145, 170 and 200 over √350 = 18.708, for example 145/18.708 = 7.751; the web's are
    // 1100, 1700 and 1900 over the same root.
    expectLimits(iShape.flange, {7.751, 9.087, 10.690});
    expectLimits(iShape.web, {58.797, 90.869, 101.559});
    expectLimits(classifySection(section("HRE", 0, 20)).web, {22.450, 28.062, 35.813});
    ClassInput pipe = section("PIPE", 0, 0);
    pipe.Depth = 300;
    pipe.t = 10;
    const SectionClassResult circular = classifySection(pipe);
    expectLimits(circular.web, {65.714});
    // The round ratio is Depth/t = 300/10 = 30, checked against the single limit 23000/350 =
    // 65.714.
    EXPECT_EQ(circular.web.ratio, 30);
    EXPECT_FALSE(circular.flange.rated);
    expectLimits(classifySection(section("C", 5, 20)).flange, {10.690});
    expectLimits(classifySection(section("WT", 5, 5)).web, {9.087, 18.174});
    const SectionClassResult leg = classifySection(section("L", 5, 5));
    expectLimits(leg.flange, {10.690});
    expectLimits(leg.web, {10.690});
}

TEST(SectionClass, ClassOfEachFamily) {
    const double root = std::sqrt(350.0);
    struct Case {
        const char* what;
        ClassInput in;
        int flangeClass, webClass, sectionClass;
    };
    // Cases sit on a limit or just past it, so a ratio equal to a limit stays in the lower class:
    // 10.69 is class 3 against 10.690, while 10.7 is class 4.
    const Case cases[] = {
        {"I flange at the class 1 limit", section("W", 145 / root, 20), 1, 1, 1},
        {"I flange class 2", section("S", 9, 20), 2, 1, 2},
        {"I flange class 3", section("M", 10.69, 20), 3, 1, 3},
        {"I flange class 4", section("HP", 10.7, 20), 4, 1, 4},
        {"I web class 2", section("WWF", 5, 90), 1, 2, 2},
        {"I web at the class 3 limit", section("SLB", 5, 1900 / root), 1, 3, 3},
        {"I web class 4", section("W", 5, 102), 1, 4, 4},
        {"WRF all class 1 is class 2", section("WRF", 5, 20), 1, 1, 2},
        {"WRF class 3 stays", section("WRF", 10, 20), 3, 1, 3},
        {"HSQ class 1", section("HSQ", 0, 22.44), 0, 1, 1},
        {"HRE class 3", section("HRE", 0, 35), 0, 3, 3},
        {"HRE class 4", section("HRE", 0, 36), 0, 4, 4},
        {"HRO at the limit", section("HRO", 0, 23000 / 350.0), 0, 3, 3},
        {"HRO above the limit", section("HRO", 0, 65.8), 0, 4, 4},
        {"channel with stocky elements is class 3", section("C", 2, 10), 3, 3, 3},
        {"channel flange at the limit", section("MC", 200 / root, 10), 3, 3, 3},
        {"channel flange class 4", section("CTT", 10.7, 10), 4, 3, 4},
        {"channel web class 4", section("CBB", 5, 101.6), 3, 4, 4},
        {"stocky tee is class 2", section("WT", 2, 2), 2, 2, 2},
        {"tee stem class 3", section("WWT", 2, 18), 2, 3, 3},
        {"tee stem class 4", section("WT", 2, 18.2), 2, 4, 4},
        {"tee flange class 4", section("WT", 10.7, 2), 4, 2, 4},
        {"angle at the limit", section("L", 200 / root, 200 / root), 3, 3, 3},
        {"angle, one leg over", section("LE", 5, 10.7), 3, 4, 4},
        {"double angle, other leg over", section("LL", 10.7, 5), 4, 3, 4},
        {"double angle, stocky", section("LS", 2, 2), 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionClassResult r = classifySection(c.in);
        EXPECT_TRUE(r.knownFamily);
        // A flange that is not rated counts as 0, which is how the hollow and round cases expect
        // no flange class.
        EXPECT_EQ(r.flange.rated ? r.flange.elementClass : 0, c.flangeClass);
        EXPECT_EQ(r.web.elementClass, c.webClass);
        EXPECT_EQ(r.sectionClass, c.sectionClass);
    }
}

// p = 1000 Cf / (A Fy) is not limited to 1.
TEST(SectionClass, AxialLoadNarrowsTheWebLimits) {
    const double root = std::sqrt(350.0);
    // 10000·350/1000 = 3500 kN.
    const double squash = 10000 * 350 / 1000.0;  // Cf giving p = 1
    const SectionClassResult atSquash = classifySection(section("W", 5, 20, squash));
    EXPECT_EQ(atSquash.p, 1);
    expectLimits(atSquash.web, {671 / root, 663 / root, 665 / root});

    const SectionClassResult above = classifySection(section("W", 5, 20, 1.2 * squash));
    EXPECT_DOUBLE_EQ(above.p, 1.2);
    EXPECT_LT(above.web.limits[0], atSquash.web.limits[0]);

    // Beyond p = 1/0.65 the class 3 limit is negative, so a web of ordinary
    // proportions is class 4; the class 1 limit stays positive up to
    // p = 1/0.39, so a very stocky web still passes it.
    const SectionClassResult slender = classifySection(section("W", 5, 30, 1.6 * squash));
    // A negative class 3 limit puts any web ratio of 30 above it, so the section is class 4.
    EXPECT_LT(slender.web.limits[2], 0);
    EXPECT_EQ(slender.sectionClass, 4);
    // At the same load a web ratio of 20 is still within the class 1 limit.
    EXPECT_EQ(classifySection(section("W", 5, 20, 1.6 * squash)).web.elementClass, 1);
    // The channel web knows only the class 3 limit.
    EXPECT_EQ(classifySection(section("C", 5, 5, 1.6 * squash)).sectionClass, 4);
}

TEST(SectionClass, UnknownFamilyIsClass4) {
    // Codes are matched exactly, so the lowercase code and the code with a trailing space are
    // unknown, like the empty one.
    for (const char* code : {"", "w", "XYZ", "W "}) {
        const SectionClassResult r = classifySection(section(code, 1, 1));
        EXPECT_FALSE(r.knownFamily) << code;
        EXPECT_EQ(r.sectionClass, 4) << code;
    }
}

TEST(SectionClass, FaultsAreArithmeticErrors) {
    ClassInput noArea = section("W", 5, 20, 100);
    noArea.A = 0;
    // A Cf of 100 over a zero area makes p divide by zero.
    EXPECT_EQ(arithmeticFault([&] { classifySection(noArea); }), "Floating point division by zero");
    ClassInput pipe = section("PIPE", 0, 0);
    pipe.Depth = 300;
    // t is left unset, so the diameter-to-thickness ratio Depth/t divides by zero.
    EXPECT_EQ(arithmeticFault([&] { classifySection(pipe); }), "Floating point division by zero");
    // Fy = 0 faults even with Cf = 0.
    EXPECT_EQ(arithmeticFault([] { classifySection(section("HSQ", 0, 20, 0, 0)); }), "Floating point division by zero");
}
