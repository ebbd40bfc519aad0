/*
 * Tests sectionClass, adjustedFlexuralClass and classifySelectedSection against the class limits
 * at Fy 350. Each fixture starts from a section that is class 1 in every element, and withRatio
 * moves a single ratio, so a test isolates one limit. Parameterised suites check each limit at
 * equality and at the next representable value, web limits reduced by the axial load ratio, the
 * worse element deciding, and bad data reaching the caller as fpmath::ArithmeticError. The last
 * tests cover the rule that raises or lowers a circular section's flexural class to 3 under
 * compression.
 */
#include "beam_column/Classification.h"

#include "common/NextValue.h"
#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using beam_column::ClassificationInput;
using beam_column::ClassKind;

namespace {

using testsupport::above;

// Equals about 18.708. Every non-circular limit below is a constant over this root, so 145 /
// 18.708 gives the 7.751 flange limit.
const double rootFy350 = std::sqrt(350.0);

// A section whose every ratio is small enough for class 1, so that one test
// can move a single ratio.
ClassificationInput stocky(const std::string& code) {
    // A = 10000 mm² and Fy = 350 MPa give a squash load A Fy of 3.5e6 N, or 3500 kN, which the web
    // cases rely on. bt 5, hw 10 and d/t 300/30 = 10 all lie under the lowest class 1 limits:
    // 7.751, 22.450 and 37.143.
    ClassificationInput in;
    in.ShapeCode = code;
    in.Section.A = 10000;
    in.Section.d = 300;
    in.Section.t = 30;
    in.Section.bt = 5;
    in.Section.hw = 10;
    in.DesignCf = 0;
    in.DesignFy = 350;
    return in;
}

// Names the ratio a case moves. Pipes read their ratio as d / t rather than the hw column, as the
// test further down shows.
enum class Ratio { Flange, Web, PipeDOverT };

ClassificationInput withRatio(const std::string& code, Ratio which, double ratio) {
    ClassificationInput in = stocky(code);
    switch (which) {
    case Ratio::Flange:
        in.Section.bt = ratio;
        break;
    case Ratio::Web:
        in.Section.hw = ratio;
        break;
    // With t = 1, d alone equals the D/t ratio.
    case Ratio::PipeDOverT:
        in.Section.d = ratio;
        in.Section.t = 1;
        break;
    }
    return in;
}

struct LimitCase {
    const char* name;
    const char* code;
    Ratio ratio;
    ClassKind kind;
    double limit;        // computed as the rule computes it
    double workedValue;  // the limit to three decimals, Fy = 350
    // classAtLimit is expected at exactly the limit, and classAbove at the next representable
    // ratio.
    int classAtLimit;
    int classAbove;
};

class ClassLimits : public ::testing::TestWithParam<LimitCase> {};

// A ratio equal to a limit passes it; the next representable ratio fails it.
TEST_P(ClassLimits, EqualityPassesAndTheNextRatioFails) {
    const LimitCase& c = GetParam();
    // Checks the fixture itself: a mistyped constant fails here rather than showing up as a wrong
    // class.
    EXPECT_NEAR(c.limit, c.workedValue, 0.0005);
    EXPECT_EQ(beam_column::sectionClass(withRatio(c.code, c.ratio, c.limit), c.kind), c.classAtLimit);
    EXPECT_EQ(beam_column::sectionClass(withRatio(c.code, c.ratio, above(c.limit)), c.kind), c.classAbove);
}

// Circular limits divide by Fy itself, not its root: 13000 / 350 = 37.143. Axial circular cases
// have only the 23000 / Fy limit, which separates class 3 from class 4.
INSTANTIATE_TEST_SUITE_P(
    Fy350, ClassLimits,
    ::testing::Values(LimitCase{"Flange1", "W", Ratio::Flange, ClassKind::Flexure, 145 / rootFy350, 7.751, 1, 2},
                      LimitCase{"Flange2", "WWF", Ratio::Flange, ClassKind::Axial, 170 / rootFy350, 9.087, 2, 3},
                      LimitCase{"Flange3", "SLB", Ratio::Flange, ClassKind::Flexure, 200 / rootFy350, 10.690, 3, 4},
                      LimitCase{"Web1", "S", Ratio::Web, ClassKind::Axial, 1100 / rootFy350, 58.797, 1, 2},
                      LimitCase{"Web2", "M", Ratio::Web, ClassKind::Flexure, 1700 / rootFy350, 90.869, 2, 3},
                      LimitCase{"Web3", "HP", Ratio::Web, ClassKind::Flexure, 1900 / rootFy350, 101.559, 3, 4},
                      LimitCase{"Wall1", "HRE", Ratio::Web, ClassKind::Flexure, 420 / rootFy350, 22.450, 1, 2},
                      LimitCase{"Wall2", "HSQ", Ratio::Web, ClassKind::Axial, 525 / rootFy350, 28.062, 2, 3},
                      LimitCase{"Wall3", "HRE", Ratio::Web, ClassKind::Axial, 670 / rootFy350, 35.813, 3, 4},
                      LimitCase{"Round1", "HRO", Ratio::Web, ClassKind::Flexure, 13000 / 350.0, 37.143, 1, 2},
                      LimitCase{"Round2", "HRO", Ratio::Web, ClassKind::Flexure, 18000 / 350.0, 51.429, 2, 3},
                      LimitCase{"Round3", "PIPE", Ratio::PipeDOverT, ClassKind::Flexure, 66000 / 350.0, 188.571, 3, 4},
                      LimitCase{"RoundAxialHro", "HRO", Ratio::Web, ClassKind::Axial, 23000 / 350.0, 65.714, 3, 4},
                      LimitCase{"RoundAxialPipe", "PIPE", Ratio::PipeDOverT, ClassKind::Axial, 23000 / 350.0, 65.714, 3,
                                4}),
    [](const auto& info) { return std::string(info.param.name); });

// The web limits shrink with the axial load ratio p = min(1000 Cf, A Fy) / (A Fy).
struct WebCase {
    const char* name;
    double cf;     // kN, for A = 10000 mm², Fy = 350 MPa (squash load 3500 kN)
    double ratio;  // h/w
    int expected;
};

class WebUnderLoad : public ::testing::TestWithParam<WebCase> {};

// For a W section the web limits do not depend on the kind, so both kinds must agree.
TEST_P(WebUnderLoad, Classifies) {
    const WebCase& c = GetParam();
    ClassificationInput in = withRatio("W", Ratio::Web, c.ratio);
    in.DesignCf = c.cf;
    EXPECT_EQ(beam_column::sectionClass(in, ClassKind::Axial), c.expected);
    EXPECT_EQ(beam_column::sectionClass(in, ClassKind::Flexure), c.expected);
}

// 1750 kN over the 3500 kN squash load gives p = 0.5. The class 1 limit is then 1100 × (1 − 0.195)
// / 18.708 = 47.33.
INSTANTIATE_TEST_SUITE_P(Fy350, WebUnderLoad,
                         ::testing::Values(
                             // p = 0.5 exactly, at each limit.
                             WebCase{"HalfLoadClass1", 1750, 1100 * (1 - 0.39 * 0.5) / rootFy350, 1},
                             WebCase{"HalfLoadClass2", 1750, above(1100 * (1 - 0.39 * 0.5) / rootFy350), 2},
                             WebCase{"HalfLoadClass2AtLimit", 1750, 1700 * (1 - 0.61 * 0.5) / rootFy350, 2},
                             WebCase{"HalfLoadClass3AtLimit", 1750, 1900 * (1 - 0.65 * 0.5) / rootFy350, 3},
                             WebCase{"HalfLoadClass4", 1750, above(1900 * (1 - 0.65 * 0.5) / rootFy350), 4},
                             // A load at or beyond the squash load gives p = 1: limits 671, 663
                             // and 665 over root Fy (35.866, 35.439, 35.546). The class 1 limit is
                             // then the largest; the tests still run from class 1 upward.
                             WebCase{"SquashLoadBetweenLimits", 3500, 35.5, 1},
                             WebCase{"SquashLoadBelowClass1Limit", 3500, 35.86, 1},
                             WebCase{"BeyondSquashLoadAboveAll", 9000, 35.87, 4},
                             // A tensile (negative) force makes p negative and the limits larger.
                             WebCase{"TensionWidensLimit", -1750, 60, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets both the flange and the web ratio, to check how the two elements combine.
struct CombinedCase {
    const char* name;
    const char* code;
    double flange;
    double web;
    int expected;
};

class ElementCombination : public ::testing::TestWithParam<CombinedCase> {};

// The worse element decides, and only circular sections depend on the kind.
TEST_P(ElementCombination, WorseElementDecidesForBothKinds) {
    const CombinedCase& c = GetParam();
    ClassificationInput in = stocky(c.code);
    in.Section.bt = c.flange;
    in.Section.hw = c.web;
    EXPECT_EQ(beam_column::sectionClass(in, ClassKind::Axial), c.expected);
    EXPECT_EQ(beam_column::sectionClass(in, ClassKind::Flexure), c.expected);
}

// W with flange 10 lies between 9.087 and 10.690 (class 3), while web 20 is class 1, so the result
// is 3. HP with flange 8 is class 2 and web 95 is class 3, so the result is 3. HSQ ignores bt 50,
// and its wall of 25 lies between 22.450 and 28.062, so the result is 2.
INSTANTIATE_TEST_SUITE_P(Fy350, ElementCombination,
                         ::testing::Values(CombinedCase{"SlenderFlange", "W", 10.0, 20, 3},
                                           CombinedCase{"SlenderWeb", "W", 7.0, 80, 2},
                                           CombinedCase{"SlenderWebAndFlange", "HP", 8.0, 95, 3},
                                           CombinedCase{"HollowIgnoresFlange", "HSQ", 50.0, 25, 2},
                                           // CTT, CBB and unknown codes are class 4 whatever the ratios.
                                           CombinedCase{"FamilyCtt", "CTT", 1.0, 1, 4},
                                           CombinedCase{"FamilyCbb", "CBB", 1.0, 1, 4},
                                           CombinedCase{"UnknownFamily", "C", 1.0, 1, 4},
                                           CombinedCase{"CodesAreCaseSensitive", "w", 1.0, 1, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Axial circular sections have only the 65.714 limit, so 30 gives class 3. The flexural limit of
// 37.143 gives class 1.
TEST(Classification, CircularSectionsDifferByKind) {
    // D/t below 13000 / Fy: flexural class 1, but axial class 3 at best.
    const ClassificationInput in = withRatio("PIPE", Ratio::PipeDOverT, 30);
    EXPECT_EQ(beam_column::sectionClass(in, ClassKind::Axial), 3);
    EXPECT_EQ(beam_column::sectionClass(in, ClassKind::Flexure), 1);
    // A pipe's ratio is d / t, not its h/w column.
    ClassificationInput pipe = in;
    // An hw of 500 would exceed every wall limit, yet the flexural class stays at 1.
    pipe.Section.hw = 500;
    EXPECT_EQ(beam_column::sectionClass(pipe, ClassKind::Flexure), 1);
}

// Only the shape code is set, and the call still returns 4 without raising a fault.
TEST(Classification, UnclassifiedFamiliesNeedNoData) {
    ClassificationInput in;
    in.ShapeCode = "CTT";
    EXPECT_EQ(beam_column::sectionClass(in, ClassKind::Axial), 4);
}

struct ClassificationFaultCase {
    const char* name;
    ClassificationInput input;
    const char* message;
};

class ClassificationFaults : public ::testing::TestWithParam<ClassificationFaultCase> {};

// The listed message must come from sectionClass, and classifySelectedSection must throw too. The
// final call proves that a clean section still classifies as 1 after the throw.
TEST_P(ClassificationFaults, ReachTheCaller) {
    const ClassificationFaultCase& c = GetParam();
    try {
        beam_column::sectionClass(c.input, ClassKind::Flexure);
        FAIL() << "no fault raised";
    } catch (const fpmath::ArithmeticError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_THROW(beam_column::classifySelectedSection(c.input), fpmath::ArithmeticError);
    // The guard leaves no fault behind for the next call.
    EXPECT_EQ(beam_column::sectionClass(stocky("W"), ClassKind::Flexure), 1);
}

// min(1000 × 100, A Fy) / (A Fy) with A = 0 is 0 / 0, hence an invalid operation rather than a
// division by zero.
ClassificationInput zeroAreaUnderLoad() {
    ClassificationInput in = stocky("W");
    in.Section.A = 0;
    in.DesignCf = 100;
    return in;
}

// Even without load, min(0, 0) / 0 is 0 / 0.
ClassificationInput zeroArea() {
    ClassificationInput in = stocky("WWF");
    in.Section.A = 0;
    return in;
}

// With a zero wall, d / t = 300 / 0 gives a division by zero.
ClassificationInput pipeWithoutWall() {
    ClassificationInput in = stocky("PIPE");
    in.Section.t = 0;
    return in;
}

ClassificationInput zeroYield() {
    ClassificationInput in = stocky("HRE");
    in.DesignFy = 0;
    return in;
}

// The messages tell 0 / 0, an invalid operation, apart from a nonzero value over zero, a division
// by zero.
INSTANTIATE_TEST_SUITE_P(
    BadData, ClassificationFaults,
    ::testing::Values(ClassificationFaultCase{"ZeroArea", zeroArea(), "Invalid floating point operation"},
                      ClassificationFaultCase{"ZeroAreaUnderLoad", zeroAreaUnderLoad(),
                                              "Invalid floating point operation"},
                      ClassificationFaultCase{"PipeWithoutWall", pipeWithoutWall(), "Floating point division by zero"},
                      ClassificationFaultCase{"ZeroYield", zeroYield(), "Floating point division by zero"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AdjustCase {
    const char* code;
    int flexuralClass;
    double cf;
    int expected;
};

// Any positive Cf on PIPE or HRO, even 0.001, yields class 3. That raises class 1 or 2 and lowers
// class 4. A zero or negative Cf leaves the class unchanged, and other codes are never changed.
TEST(Classification, CircularSectionsUnderCompressionAreTakenAsClass3) {
    const AdjustCase cases[] = {
        {"PIPE", 1, 100, 3}, {"HRO", 2, 0.001, 3}, {"HRO", 4, 100, 3}, {"PIPE", 1, 0, 1},
        {"HRO", 4, -50, 4},  {"W", 1, 100, 1},     {"HRE", 2, 100, 2}, {"SLB", 4, 100, 4},
    };
    for (const AdjustCase& c : cases) {
        EXPECT_EQ(beam_column::adjustedFlexuralClass(c.code, c.flexuralClass, c.cf), c.expected)
            << c.code << " class " << c.flexuralClass << " Cf " << c.cf;
    }
}

// Only the flexural class is adjusted. HRO at 200 stays axial class 4, while its flexural class 4
// becomes 3.
TEST(Classification, SelectedSectionAdjustsOnlyTheFlexuralClass) {
    // D/t beyond every flexural limit: axial 4, flexural 4, raised to 3 under load.
    ClassificationInput slender = withRatio("HRO", Ratio::Web, 200);
    slender.DesignCf = 500;
    auto classes = beam_column::classifySelectedSection(slender);
    EXPECT_EQ(classes.AxialClass, 4);
    EXPECT_EQ(classes.FlexuralClass, 3);

    // The stocky pipe is flexural class 1 but is taken as 3 under Cf 500. Its axial class stays 3
    // whatever the load.
    ClassificationInput stockyPipe = withRatio("PIPE", Ratio::PipeDOverT, 20);
    stockyPipe.DesignCf = 500;
    classes = beam_column::classifySelectedSection(stockyPipe);
    EXPECT_EQ(classes.AxialClass, 3);
    EXPECT_EQ(classes.FlexuralClass, 3);

    stockyPipe.DesignCf = 0;
    classes = beam_column::classifySelectedSection(stockyPipe);
    EXPECT_EQ(classes.AxialClass, 3);
    EXPECT_EQ(classes.FlexuralClass, 1);

    // A flange of 9 lies between 7.751 and 9.087, so it is class 2 for both kinds. W is not
    // circular, so Cf 500 changes nothing.
    ClassificationInput wide = withRatio("W", Ratio::Flange, 9.0);
    wide.DesignCf = 500;
    classes = beam_column::classifySelectedSection(wide);
    EXPECT_EQ(classes.AxialClass, 2);
    EXPECT_EQ(classes.FlexuralClass, 2);
}

}  // namespace
