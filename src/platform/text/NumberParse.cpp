#include "platform/text/NumberParse.h"

#include "platform/text/NumberFormat.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace text {

ConvertError::ConvertError(const QString& input)
    : std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(input).toStdString()) {}

std::optional<double> tryToDouble(const QString& input) {
    const QString s = input.trimmed();
    const QChar separator = decimalSeparator();
    std::string ascii;  // the number in C syntax
    int i = 0;
    const int n = static_cast<int>(s.size());
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ascii.push_back(char(s[i++].unicode()));
    int mantissaDigits = 0;
    // Only ASCII digits are accepted; isDigit alone would also let other scripts' digits through.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ascii.push_back(char(s[i++].unicode()));
        ++mantissaDigits;
    }
    // Only the locale's separator is accepted. With ',' as the separator, "1,5" reads as 1.5,
    // while "1.5" fails the final end-of-text check.
    if (i < n && s[i] == separator) {
        ascii.push_back('.');
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ascii.push_back(char(s[i++].unicode()));
            ++mantissaDigits;
        }
    }
    // At least one mantissa digit is needed: "5." and ".5" pass, but ".", "+" and "e5" fail.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ascii.push_back('e');
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ascii.push_back(char(s[i++].unicode()));
        int exponentDigits = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ascii.push_back(char(s[i++].unicode()));
            ++exponentDigits;
        }
        // An exponent marker with no digits, as in "1e" or "1e+", is rejected.
        if (exponentDigits == 0) return std::nullopt;
    }
    // Trailing text of any kind, including thousands separators, rejects the whole input.
    if (i != n) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(ascii.c_str(), &end);
    // Values too large for a double, such as "1e999", come back as infinity and are rejected.
    if (end != ascii.c_str() + ascii.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double toDouble(const QString& input) {
    if (auto value = tryToDouble(input)) return *value;
    throw ConvertError(input);
}

}  // namespace text
