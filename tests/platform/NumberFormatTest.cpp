/*
 * Table tests for formatGeneral and formatFloat, each row run by a parameterised test. Further
 * checks confirm both follow the default QLocale's decimal separator, and that numberText and
 * marginText use precisions 8 and 5. formatGeneral writes the shortest text at a number of
 * significant digits and turns scientific by magnitude. formatFloat adds Exponent and Fixed
 * formats, where Digits sets the exponent width or the decimal places.
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <QLocale>

using text::FloatFormat;
using text::formatFloat;
using text::formatGeneral;

// One row gives a value, a significant-digit precision and the exact text expected.
struct GeneralCase {
    double value;
    int precision;
    const char* expected;
};

class GeneralFormat : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormat, WritesShortestText) {
    const auto& c = GetParam();
    EXPECT_EQ(formatGeneral(c.value, c.precision).toStdString(), c.expected) << c.value;
}

// The scientific form uses an uppercase E with no plus sign and no padded exponent: 123456789 at 8
// digits rounds to 1.2345679 and prints 1.2345679E8. The boundary is taken after rounding:
// 99999999.7 rounds to 100000000, which has nine integer digits, so it prints 1E8. -0.0 prints as
// 0 without a sign.
INSTANTIATE_TEST_SUITE_P(Table, GeneralFormat,
                         testing::Values(
                             // the controls' number text, precision 8
                             GeneralCase{6000, 8, "6000"}, GeneralCase{1.75, 8, "1.75"}, GeneralCase{0.6, 8, "0.6"},
                             GeneralCase{100.123456, 8, "100.12346"}, GeneralCase{12000, 8, "12000"},
                             GeneralCase{0.5, 8, "0.5"}, GeneralCase{0, 8, "0"}, GeneralCase{-0.0, 8, "0"},
                             GeneralCase{-2.5, 8, "-2.5"}, GeneralCase{1, 8, "1"}, GeneralCase{350, 8, "350"},
                             // rounding at 8 significant digits
                             GeneralCase{1.234567849, 8, "1.2345678"}, GeneralCase{1.23456785001, 8, "1.2345679"},
                             GeneralCase{0.1 + 0.2, 8, "0.3"}, GeneralCase{99.9999999, 8, "100"},
                             // the fixed/scientific boundary: 8 integer digits stay fixed, 9 do not
                             GeneralCase{12345678, 8, "12345678"}, GeneralCase{99999999, 8, "99999999"},
                             GeneralCase{123456789, 8, "1.2345679E8"}, GeneralCase{99999999.7, 8, "1E8"},
                             GeneralCase{-123456789, 8, "-1.2345679E8"}, GeneralCase{1e20, 8, "1E20"},
                             // 0.0001 is fixed, anything smaller scientific with a minus-signed exponent
                             GeneralCase{0.0001, 8, "0.0001"}, GeneralCase{0.00012345, 8, "0.00012345"},
                             GeneralCase{0.00009, 8, "9E-5"}, GeneralCase{0.000012345, 8, "1.2345E-5"},
                             GeneralCase{-1.5e-10, 8, "-1.5E-10"},
                             // margins, precision 5
                             GeneralCase{3.8, 5, "3.8"}, GeneralCase{2.0, 5, "2"}, GeneralCase{2.54, 5, "2.54"},
                             GeneralCase{1.234567, 5, "1.2346"}, GeneralCase{123456, 5, "1.2346E5"},
                             // reports, precision 7
                             GeneralCase{1590000, 7, "1590000"}, GeneralCase{12345678, 7, "1.234568E7"}));

// digits is the minimum exponent width for Exponent and the number of decimals for Fixed, and
// General ignores it.
struct FloatCase {
    double value;
    FloatFormat format;
    int precision;
    int digits;
    const char* expected;
};

class FloatFormats : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatFormats, WritesText) {
    const auto& c = GetParam();
    EXPECT_EQ(formatFloat(c.value, c.format, c.precision, c.digits).toStdString(), c.expected) << c.value;
}

// Worked rows: 9.996 at precision 3 rounds its mantissa to 10.0, so the exponent steps up to give
// 1.00E+1. 1.5e-5 with digits 2 pads the exponent to -05. Fixed -0.001 at 2 decimals rounds to
// 0.00 and drops the sign. 12345.6789 keeps 7 significant digits, 12345.68, then is padded to 3
// decimals as 12345.680.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatFormats,
    testing::Values(
        // exponent: all significant digits kept, "+" for positive exponents
        FloatCase{2.22e8, FloatFormat::Exponent, 3, 1, "2.22E+8"},
        FloatCase{221987654, FloatFormat::Exponent, 3, 1, "2.22E+8"},
        FloatCase{2e8, FloatFormat::Exponent, 3, 1, "2.00E+8"},
        FloatCase{1.5e-5, FloatFormat::Exponent, 3, 2, "1.50E-05"},
        FloatCase{-3.14159, FloatFormat::Exponent, 4, 0, "-3.142E+0"},
        FloatCase{12345, FloatFormat::Exponent, 3, 4, "1.23E+4"},  // 4 digits or more count as 0
        FloatCase{0, FloatFormat::Exponent, 3, 1, "0.00E+0"}, FloatCase{9.996, FloatFormat::Exponent, 3, 1, "1.00E+1"},
        // fixed: exactly Digits decimals
        FloatCase{1234.5678, FloatFormat::Fixed, 7, 1, "1234.6"}, FloatCase{0.5, FloatFormat::Fixed, 7, 3, "0.500"},
        FloatCase{2, FloatFormat::Fixed, 7, 0, "2"}, FloatCase{2.5, FloatFormat::Fixed, 7, 0, "3"},
        FloatCase{-0.001, FloatFormat::Fixed, 7, 2, "0.00"}, FloatCase{-12.345, FloatFormat::Fixed, 7, 1, "-12.3"},
        FloatCase{0.006, FloatFormat::Fixed, 7, 2, "0.01"}, FloatCase{1590000, FloatFormat::Fixed, 7, 0, "1590000"},
        // significant digits are capped at the precision, padded with zeros
        FloatCase{12345.6789, FloatFormat::Fixed, 7, 3, "12345.680"},
        // more integer digits than the precision: scientific
        FloatCase{123456789, FloatFormat::Fixed, 7, 2, "1.234568E8"},
        // general ignores digits
        FloatCase{100.123456, FloatFormat::General, 8, 3, "100.12346"}));

// QLocale::setDefault changes process-wide state. The C locale is restored before the last check,
// which also shows the separator follows the current default rather than one fixed at first use.
TEST(NumberFormat, UsesTheLocaleDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatGeneral(1.75, 8), QStringLiteral("1,75"));
    EXPECT_EQ(formatFloat(2.22e8, FloatFormat::Exponent, 3, 1), QStringLiteral("2,22E+8"));
    EXPECT_EQ(formatFloat(0.5, FloatFormat::Fixed, 7, 2), QStringLiteral("0,50"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(formatGeneral(1.75, 8), QStringLiteral("1.75"));
}

// numberText matches formatGeneral at precision 8, turning 100.123456 into 100.12346, and
// marginText matches it at precision 5.
TEST(NumberFormat, HelpersUseTheirPrecisions) {
    EXPECT_EQ(text::numberText(100.123456), QStringLiteral("100.12346"));
    EXPECT_EQ(text::marginText(3.8), QStringLiteral("3.8"));
    EXPECT_EQ(text::marginText(2.0), QStringLiteral("2"));
}
