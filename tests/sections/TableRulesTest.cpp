/*
 * Checks two table rules on small hand-made data: which sections the efficiency grouping keeps,
 * and how the criterion range rounds its bounds and step around a set of values.
 */
#include "sections/CriterionRange.h"
#include "sections/GroupRule.h"

#include <gtest/gtest.h>

namespace {

// Sets just the three fields that the group-rule cases vary.
sections::Section section(double area, double zx, double ry) {
    sections::Section s;
    s.area = area;
    s.Zx = zx;
    s.ry = ry;
    return s;
}

}  // namespace

TEST(GroupRule, KeepsSectionsNoLighterOneBeats) {
    const std::vector<sections::Section> list{
        section(1000, 100, 20),                         // beaten by the next: lighter, stronger, stiffer
        section(900, 120, 25),  section(800, 130, 10),  // lightest, poor ry: efficient
        section(900, 120, 25),                          // identical to the second: both stay
        section(1200, 120, 25),                         // heavier for the same: beaten
        section(1200, 121, 24),                         // heavier but best Zx: efficient
    };
    // 1 marks a kept section and 0 a beaten one. Equal sections do not beat each other, and an
    // empty list gives an empty result.
    EXPECT_EQ(sections::efficientGroup(list), (std::vector<int>{0, 1, 1, 1, 0, 1}));
    EXPECT_TRUE(sections::efficientGroup({}).empty());
}

TEST(CriterionRange, RoundStepsAroundTheValues) {
    struct Case {
        std::vector<double> values;
        double minimum, maximum, increment;
    };
    // Bounds round outward to the step: 1.63 and 11.5 give 1.6 to 11.6 by 0.2. Two equal values of
    // 5 widen to 5.0 to 5.1, and no values give 0 to 100 by 1.
    const Case cases[] = {
        {{13.0, 1299.0}, 0, 1300, 50},
        {{1.63, 11.5}, 1.6, 11.6, 0.2},
        {{0.3, 0.33}, 0.3, 0.33, 0.001},
        {{5.0, 5.0}, 5.0, 5.1, 0.1},
        {{}, 0, 100, 1},
    };
    for (const Case& c : cases) {
        const sections::CriterionRange r = sections::criterionRange(c.values);
        EXPECT_DOUBLE_EQ(r.minimum, c.minimum);
        EXPECT_DOUBLE_EQ(r.maximum, c.maximum);
        EXPECT_DOUBLE_EQ(r.increment, c.increment);
    }
}
