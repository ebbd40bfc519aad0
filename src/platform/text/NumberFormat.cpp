/*
 * Turns a double into decimal digits once, with 18 significant digits, through snprintf. It then
 * rounds those digits in decimal form and renders them as fixed or scientific text with the
 * locale's decimal separator. Because rounding works on the digit string, carries and the
 * half-away-from-zero rule are exact. formatGeneral and formatFloat choose between fixed and
 * scientific text from the rounded exponent. Non-finite values skip all of this and become NAN,
 * INF or -INF.
 */
#include "platform/text/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace text {
namespace {

// A finite value as decimal digits d1 d2 ... and an exponent such that
// value = 0.d1d2... x 10^exponent, trailing zeros removed; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The value to 18 significant digits, the most the formats ever show.
Decimal toDecimal18(double value) {
    Decimal d;
    // Negative zero is not marked as negative, so it prints as "0".
    d.negative = std::signbit(value) && value != 0.0;
    if (value == 0.0) return d;
    char buffer[64];
    // %.17e gives one digit before the point and 17 after, 18 in all. For 123.5 that is
    // "1.23500000000000000e+02": the digits are "1235" followed by zeros, and the exponent is
    // 2+1=3. The trailing zeros stay until roundDigits.
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    const std::string s(buffer);
    const auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') d.digits.push_back(s[i]);
    d.exponent = std::stoi(s.substr(e + 1)) + 1;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
Decimal roundDigits(Decimal d, int keep) {
    // A negative keep means every digit falls away, so the result is zero.
    if (keep < 0 || d.digits.empty()) return Decimal{};
    if (keep < static_cast<int>(d.digits.size())) {
        // Only the first dropped digit decides: for 0.125 with keep 2, digit '5' rounds "12" up to
        // "13".
        const bool up = d.digits[keep] >= '5';
        d.digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
            if (i >= 0) {
                ++d.digits[i];
            } else {
                d.digits = std::string(1, '1') + d.digits;
                if (keep > 0) d.digits.pop_back();
                ++d.exponent;
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) return Decimal{};
    return d;
}

Decimal toDecimal(double value, int significant) {
    return roundDigits(toDecimal18(value), std::clamp(significant, 1, 18));
}

// Rounded to `significant` digits and to `decimals` decimals, whichever keeps fewer.
Decimal toDecimalFixed(double value, int significant, int decimals) {
    const Decimal d = toDecimal18(value);
    if (d.digits.empty()) return d;
    // keep is the number of integer digits plus the decimals. For 3.14159 with 2 decimals,
    // keep=min(significant,1+2)=3, giving "314", which is 3.14. For 0.6 with 0 decimals, keep is 0
    // and the rounding yields 1. For 0.0004 with 2 decimals, keep is -1 and the result is zero.
    return roundDigits(d, std::min(significant, d.exponent + decimals));
}

// digits must be non-empty. padTo appends zeros up to that many significant digits, and minDigits
// zero-pads the exponent. For digits "125" with exponent 3, plusSign and minDigits 2, the output
// is "1.25E+02".
QString scientific(const Decimal& d, int minDigits, bool plusSign, int padTo) {
    QString out;
    if (d.negative) out += QLatin1Char('-');
    std::string digits = d.digits;
    if (static_cast<int>(digits.size()) < padTo) digits.append(padTo - digits.size(), '0');
    out += QLatin1Char(digits[0]);
    if (digits.size() > 1) {
        out += decimalSeparator();
        out += QString::fromLatin1(digits.c_str() + 1);
    }
    // Decimal's exponent counts places before 0.d1, so the scientific exponent is one less.
    const int exponent = d.exponent - 1;
    out += QLatin1Char('E');
    if (exponent < 0)
        out += QLatin1Char('-');
    else if (plusSign)
        out += QLatin1Char('+');
    out += QString::number(std::abs(exponent)).rightJustified(minDigits, QLatin1Char('0'));
    return out;
}

QString fixed(const Decimal& d, int decimals) {
    QString out;
    if (d.negative && !d.digits.empty()) out += QLatin1Char('-');
    const int n = static_cast<int>(d.digits.size());
    QString intPart, frac;
    // Three layouts: digits "5" with exponent -2 give 0.005; "12" with exponent 4 gives 1200;
    // "314" with exponent 1 gives 3.14.
    if (d.exponent <= 0) {
        intPart = QStringLiteral("0");
        frac = QString(-d.exponent, QLatin1Char('0')) + QString::fromLatin1(d.digits.c_str());
    } else if (d.exponent >= n) {
        intPart = QString::fromLatin1(d.digits.c_str()) + QString(d.exponent - n, QLatin1Char('0'));
    } else {
        intPart = QString::fromLatin1(d.digits.c_str(), d.exponent);
        frac = QString::fromLatin1(d.digits.c_str() + d.exponent);
    }
    if (d.digits.empty()) intPart = QStringLiteral("0");
    // A negative decimals keeps every fractional digit, as formatGeneral uses it. Otherwise the
    // fraction is padded or cut to exactly that many digits.
    if (decimals >= 0) {
        if (frac.size() < decimals) frac += QString(decimals - frac.size(), QLatin1Char('0'));
        frac.truncate(decimals);
    }
    out += intPart;
    if (!frac.isEmpty()) out += decimalSeparator() + frac;
    return out;
}

QString nonFinite(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

QChar decimalSeparator() {
    // An empty locale decimal point falls back to '.'.
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QString formatGeneral(double value, int precision) {
    if (!std::isfinite(value)) return nonFinite(value);
    precision = std::clamp(precision, 1, 18);
    const Decimal d = toDecimal(value, precision);
    if (d.digits.empty()) return QStringLiteral("0");
    // With precision 5, 1234567 rounds to "12346" with exponent 7 > 5, giving "1.2346E6". 0.00012
    // has exponent -3 and stays fixed, while 0.000012 has exponent -4 and becomes "1.2E-5".
    if (d.exponent > precision || d.exponent < -3) return scientific(d, 0, false, 0);
    return fixed(d, -1);
}

QString formatFloat(double value, FloatFormat format, int precision, int digits) {
    if (!std::isfinite(value)) return nonFinite(value);
    precision = std::clamp(precision, 1, 18);
    switch (format) {
    case FloatFormat::General:
        return formatGeneral(value, precision);
    case FloatFormat::Exponent: {
        Decimal d = toDecimal(value, precision);
        // Zero is given the single digit "0" so scientific can pad it. With precision 3 the output
        // is "0.00E+0".
        if (d.digits.empty()) d = Decimal{false, std::string(1, '0'), 1};
        // A digits value outside 0..3 means no minimum width for the exponent.
        const int minDigits = (digits < 0 || digits >= 4) ? 0 : digits;
        return scientific(d, minDigits, true, precision);
    }
    case FloatFormat::Fixed: {
        digits = std::clamp(digits, 0, 18);
        const Decimal whole = toDecimal(value, precision);
        // Too many integer digits for the precision switches to scientific: 123456 with precision
        // 4 gives "1.235E5".
        if (whole.exponent > precision) return scientific(whole, 0, false, 0);
        const Decimal d = toDecimalFixed(value, precision, digits);
        return fixed(d, digits);
    }
    }
    // Reached only for a FloatFormat value outside the three named ones.
    return formatGeneral(value, precision);
}

}  // namespace text
