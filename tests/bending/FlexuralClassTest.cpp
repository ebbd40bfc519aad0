/*
 * Table-driven checks of classifyForBending. Each case gives a ClassificationInput and the family
 * and element classes it should produce. Going by the case names, the input fields are the family
 * code, the flange ratio, the web ratio h/w, the depth, the thickness and Fy. The first test
 * compares every field of the result and also checks that SectionClass returns the same overall
 * class. The second test feeds inputs that cannot be computed and expects an
 * fpmath::ArithmeticError with an exact message instead of a class.
 */
#include "bending/FlexuralClass.h"

#include "platform/math/FloatGuard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bending::BendingFamily;
using bending::ClassificationInput;
using bending::classifyForBending;

// The square root of 350 lets a limit written as k/sqrt(Fy) land exactly on its boundary at Fy
// 350, for example 145/18.708 ≈ 7.75, so the cases can probe each limit itself.
const double rootFy350 = std::sqrt(350.0);

TEST(FlexuralClass, ClassesByFamily) {
    // A class of 0 marks an element that these cases expect to go unclassified for that family,
    // such as the wall of an I-shape or the flange of a hollow section.
    struct Case {
        const char* what;
        ClassificationInput input;
        BendingFamily family;
        int flange, web, wall, section;
    };
    // Cases at exactly a limit expect the lower class, so every limit is inclusive. For example,
    // "lower Fy raises the limits": b/t 9 is class 2 at Fy 350, but 145/sqrt(250) ≈ 9.17 is at
    // least 9, so it is class 1 at 250. "HRO exactly at 66000/Fy" sits at 188.57 and is still
    // class 3.
    const Case cases[] = {
        {"flange exactly at the class 1 limit",
         {"W", 145.0 / rootFy350, 20, 0, 0, 350},
         BendingFamily::IShaped,
         1,
         1,
         0,
         1},
        {"flange exactly at the class 2 limit",
         {"W", 170.0 / rootFy350, 20, 0, 0, 350},
         BendingFamily::IShaped,
         2,
         1,
         0,
         2},
        {"flange just above the class 3 limit", {"S", 10.7, 20, 0, 0, 350}, BendingFamily::IShaped, 4, 1, 0, 4},
        {"class 1 flange, class 3 web", {"W", 5, 95, 0, 0, 350}, BendingFamily::IShaped, 1, 3, 0, 3},
        {"web exactly at the class 3 limit",
         {"WWF", 5, 1900.0 / rootFy350, 0, 0, 350},
         BendingFamily::IShaped,
         1,
         3,
         0,
         3},
        {"slender web", {"HP", 5, 102, 0, 0, 350}, BendingFamily::IShaped, 1, 4, 0, 4},
        {"M and SLB are I-shaped", {"SLB", 9, 60, 0, 0, 350}, BendingFamily::IShaped, 2, 2, 0, 2},
        {"lower Fy raises the limits", {"M", 9, 60, 0, 0, 250}, BendingFamily::IShaped, 1, 1, 0, 1},
        {"rectangular wall class 1", {"HRE", 99, 22.44, 0, 0, 350}, BendingFamily::RectangularHollow, 0, 0, 1, 1},
        {"square wall class 3", {"HSQ", 1, 30, 0, 0, 350}, BendingFamily::RectangularHollow, 0, 0, 3, 3},
        {"square wall class 4", {"HSQ", 1, 36, 0, 0, 350}, BendingFamily::RectangularHollow, 0, 0, 4, 4},
        {"HRO exactly at 66000/Fy", {"HRO", 1, 66000.0 / 350.0, 0, 0, 350}, BendingFamily::CircularHollow, 0, 0, 3, 3},
        {"HRO reads h/w, not Depth/t", {"HRO", 1, 30, 500, 1, 350}, BendingFamily::CircularHollow, 0, 0, 1, 1},
        {"PIPE exactly at 66000/Fy", {"PIPE", 0, 0, 66000, 350, 350}, BendingFamily::CircularHollow, 0, 0, 3, 3},
        {"PIPE reads Depth/t, not h/w", {"PIPE", 1, 1, 500, 10, 350}, BendingFamily::CircularHollow, 0, 0, 2, 2},
        {"PIPE above 66000/Fy", {"PIPE", 0, 0, 200, 1, 350}, BendingFamily::CircularHollow, 0, 0, 4, 4},
        {"stocky channel is class 3", {"C", 5, 20, 0, 0, 350}, BendingFamily::Channel, 3, 3, 0, 3},
        {"channel flange above 200/sqrt(Fy)", {"MC", 10.7, 20, 0, 0, 350}, BendingFamily::Channel, 4, 3, 0, 4},
        {"built-up channel web above 1900/sqrt(Fy)", {"CTT", 5, 102, 0, 0, 350}, BendingFamily::Channel, 3, 4, 0, 4},
        {"built-up channels at both class 3 limits",
         {"CBB", 200.0 / rootFy350, 1900.0 / rootFy350, 0, 0, 350},
         BendingFamily::Channel,
         3,
         3,
         0,
         3},
        {"family codes are case-sensitive", {"w", 1, 1, 0, 0, 350}, BendingFamily::Other, 0, 0, 0, 4},
        {"a family without a rule is slender", {"WT", 1, 1, 0, 0, 350}, BendingFamily::Other, 0, 0, 0, 4},
    };
    // Every case is checked on its own, so one mismatch does not hide the others.
    for (const auto& c : cases) {
        // SCOPED_TRACE tags each failure message with the case's description.
        SCOPED_TRACE(c.what);
        const auto result = classifyForBending(c.input);
        EXPECT_EQ(result.family, c.family);
        EXPECT_EQ(result.flangeClass, c.flange);
        EXPECT_EQ(result.webClass, c.web);
        EXPECT_EQ(result.wallClass, c.wall);
        EXPECT_EQ(result.sectionClass, c.section);
        // The shortcut that returns only the overall class must agree with the full result.
        EXPECT_EQ(bending::SectionClass(c.input), c.section);
    }
}

// Zero or negative Fy and a PIPE with t of 0 must raise an error rather than give a class.
TEST(FlexuralClass, ArithmeticFaultsAreErrors) {
    struct Case {
        const char* what;
        ClassificationInput input;
        const char* message;
    };
    const Case cases[] = {
        {"PIPE with t = 0", {"PIPE", 0, 0, 168.3, 0, 350}, "Floating point division by zero"},
        {"PIPE with neither depth nor t", {"PIPE", 0, 0, 0, 0, 350}, "Invalid floating point operation"},
        {"yield strength 0", {"W", 5, 20, 0, 0, 0}, "Floating point division by zero"},
        {"negative yield strength", {"HRE", 5, 20, 0, 0, -350}, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            classifyForBending(c.input);
            // This line is reached only when classifyForBending returns normally, which counts as
            // a failure here.
            ADD_FAILURE() << "no error";
        } catch (const fpmath::ArithmeticError& e) {
            // The message is compared exactly, so a change in the error text breaks this test.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
