#include "platform/text/NumberParse.h"

#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <QLocale>

TEST(NumberParse, ReadsNumbers) {
    // Surrounding spaces, a leading plus, a bare leading or trailing point and either letter case
    // of the exponent are all accepted.
    const std::pair<const char*, double> cases[] = {{"6000", 6000}, {"1.75", 1.75}, {" 0.6 ", 0.6},     {"-2.5", -2.5},
                                                    {"+3", 3},      {"1E8", 1e8},   {"1.5e-5", 1.5e-5}, {"9E-5", 9e-5},
                                                    {".5", 0.5},    {"5.", 5},      {"2.22E+8", 2.22e8}};
    for (const auto& [input, expected] : cases)
        EXPECT_DOUBLE_EQ(text::toDouble(QString::fromLatin1(input)), expected) << input;
}

TEST(NumberParse, RefusesWhatIsNotANumber) {
    for (const char* input :
         {"abc", "", " ", "1.2.3", "1,5", "1e", "e5", "--1", "12a", "0x10", "inf", "nan", "1e999"}) {
        try {
            text::toDouble(QString::fromLatin1(input));
            ADD_FAILURE() << "accepted " << input;
        } catch (const text::ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + input + "' is not a valid floating point value");
        }
    }
}

TEST(NumberParse, ReadsBackWhatTheFormatWrites) {
    for (double v : {0.0, 1.75, 100.12346, 123456789.0, 0.00009, -1.5e-10, 12000.0}) {
        const QString t = text::formatGeneral(v, 8);
        // Formatting at 8 digits can lose precision, so the check is that a second
        // format-and-parse cycle gives the same value as the first, not the original.
        EXPECT_DOUBLE_EQ(text::toDouble(t), text::toDouble(text::formatGeneral(text::toDouble(t), 8))) << v;
    }
    // Example: 123456789 prints as 1.2345679E8 and reads back as 123456790.
    EXPECT_DOUBLE_EQ(text::toDouble(text::formatGeneral(123456789.0, 8)), 123456790.0);
}

TEST(NumberParse, UsesTheLocaleDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(text::toDouble(QStringLiteral("1,75")), 1.75);
    // Under a comma separator a dot is not accepted, and tryToDouble reports this by an empty
    // optional instead of throwing.
    EXPECT_FALSE(text::tryToDouble(QStringLiteral("1.75")).has_value());
    QLocale::setDefault(QLocale::c());
}
