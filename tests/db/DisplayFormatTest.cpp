/*
 * Checks db::applyDisplayFormat against number pictures: fixed and optional digits, thousands
 * grouping, exponents with signs, quoted literal text and zero padding.
 */
#include "platform/db/DisplayFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayFormat, PicturesOfNumbers) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Halves round away from zero here, 0.25 becoming 0.3 and -1234.5 becoming -1,235, and -0.04
    // at one decimal prints 0.0 with no minus sign.
    const Case cases[] = {
        {4940, "0.0", "4940.0"},
        {4940.06, "0.0", "4940.1"},
        {8.5, "0.00", "8.50"},
        {8.456, "#.##", "8.46"},
        {8.4, "0.0#", "8.4"},
        {8.456, "0.0#", "8.46"},
        {8.0, "0.##", "8"},
        {0.25, "#0.0", "0.3"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0", "-1,235"},
        {-0.04, "0.0", "0.0"},
        {1560000, "0.000E+00", "1.560E+06"},
        {0.00012, "0.0E-00", "1.2E-04"},
        {9.999e5, "0.00E+0", "1.00E+6"},
        {42, "0 \"mm\"", "42 mm"},
        {7, "00", "07"},
    };
    for (const Case& c : cases) EXPECT_EQ(db::applyDisplayFormat(c.value, c.format), QString(c.text)) << c.format;
}

}  // namespace
