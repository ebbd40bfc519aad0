/*
 * Formats a number by a display picture. readPicture scans the format once into a Picture of
 * prefix, suffix, digit counts and exponent settings; applyDisplayFormat then picks fixed or
 * scientific notation, fixedPart produces the rounded digits and groupDigits inserts thousands
 * separators. The minus sign is written only when the shown digits are not all zero, and it goes
 * after the prefix.
 */
#include "platform/db/DisplayFormat.h"

#include "platform/text/NumberFormat.h"

#include <QLocale>

#include <cmath>

namespace db {

namespace {

// minIntDigits counts the '0's before the point; maxDecimals counts every digit character after it
// and minDecimals is the place of the last '0' there.
struct Picture {
    QString prefix;
    QString suffix;
    int minIntDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
    bool scientific = false;
    bool exponentSign = false;  // "E+"
    QChar exponentChar = QLatin1Char('E');
    int exponentDigits = 0;
};

Picture readPicture(const QString& format) {
    Picture p;
    bool inNumber = false;
    bool afterNumber = false;
    bool inDecimals = false;
    // Literal text goes to the prefix until the number ends, then to the suffix.
    QString* literal = &p.prefix;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar ch = format[i];
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            // A quote with no closing partner takes the rest of the format as literal text.
            const qsizetype end = format.indexOf(ch, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            *literal += format.mid(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        const bool digit = ch == QLatin1Char('0') || ch == QLatin1Char('#');
        // A comma counts only once a digit or point has started the number, so a leading comma is
        // literal; a point alone does start the number.
        if (!afterNumber && (digit || ch == QLatin1Char('.') || (inNumber && ch == QLatin1Char(',')))) {
            inNumber = true;
            if (ch == QLatin1Char('.')) {
                inDecimals = true;
            } else if (ch == QLatin1Char(',')) {
                p.thousands = true;
            } else if (inDecimals) {
                ++p.maxDecimals;
                // A '#' before a later '0' is forced like a '0': "0.0#0" gives maxDecimals 3 and
                // minDecimals 3.
                if (ch == QLatin1Char('0')) p.minDecimals = p.maxDecimals;
            } else if (ch == QLatin1Char('0')) {
                ++p.minIntDigits;
            }
            continue;
        }
        // 'E' or 'e' is scientific only when a sign follows; otherwise it ends the number and
        // becomes suffix text.
        if (inNumber && !afterNumber && (ch == QLatin1Char('E') || ch == QLatin1Char('e')) && i + 1 < format.size() &&
            (format[i + 1] == QLatin1Char('+') || format[i + 1] == QLatin1Char('-'))) {
            p.scientific = true;
            p.exponentChar = ch;
            p.exponentSign = format[i + 1] == QLatin1Char('+');
            // Skips the letter and its sign; the zeros after them set the exponent width.
            i += 2;
            while (i < format.size() && format[i] == QLatin1Char('0')) {
                ++p.exponentDigits;
                ++i;
            }
            // Steps back one so the loop's increment lands on the first character after the
            // exponent zeros.
            --i;
            afterNumber = true;
            literal = &p.suffix;
            continue;
        }
        // The first character that is not part of the number ends it, and afterNumber then keeps
        // any later digits as suffix text too.
        if (inNumber) {
            afterNumber = true;
            literal = &p.suffix;
        }
        *literal += ch;
    }
    return p;
}

// A separator goes before each digit that has a multiple of three digits from it to the end:
// "1234567" gives "1,234,567".
QString groupDigits(const QString& digits, QChar separator) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// The digits of a non-negative value by the picture: rounded to its decimals,
// trailing zeros kept only where the picture has '0'.
QString fixedPart(double magnitude, const Picture& p, bool* allZero) {
    // QString::number always uses '.', which is found here and replaced by the locale's separator
    // at the end; the 'f' format does the rounding to maxDecimals.
    QString fixed = QString::number(magnitude, 'f', p.maxDecimals);
    qsizetype dot = fixed.indexOf(QLatin1Char('.'));
    QString intPart = dot < 0 ? fixed : fixed.left(dot);
    QString decPart = dot < 0 ? QString() : fixed.mid(dot + 1);
    while (decPart.size() > p.minDecimals && decPart.endsWith(QLatin1Char('0'))) decPart.chop(1);
    while (intPart.startsWith(QLatin1Char('0'))) intPart.remove(0, 1);
    while (intPart.size() < p.minIntDigits) intPart.prepend(QLatin1Char('0'));
    *allZero = intPart.count(QLatin1Char('0')) == intPart.size() && decPart.count(QLatin1Char('0')) == decPart.size();
    const QLocale locale;
    if (p.thousands)
        intPart =
            groupDigits(intPart, locale.groupSeparator().isEmpty() ? QChar(',') : locale.groupSeparator().front());
    if (decPart.isEmpty()) return intPart;
    return intPart + text::decimalSeparator() + decPart;
}

}  // namespace

QString applyDisplayFormat(double value, const QString& format) {
    // Infinity and NaN skip the picture entirely.
    if (!std::isfinite(value)) return QString::number(value);
    const Picture p = readPicture(format);
    const double magnitude = std::fabs(value);
    bool allZero = false;
    QString body;
    if (p.scientific) {
        int exponent = magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
        int intDigits = std::max(1, p.minIntDigits);
        // The mantissa is scaled to intDigits integer digits: 12345 with "00.0E+00" gives exponent
        // 4, mantissa 12.345 and "12.3E+03".
        double mantissa = magnitude == 0 ? 0 : magnitude / std::pow(10.0, exponent - (intDigits - 1));
        // Rounding the mantissa may carry into one more digit.
        if (std::round(mantissa * std::pow(10.0, p.maxDecimals)) >= std::pow(10.0, intDigits + p.maxDecimals)) {
            ++exponent;
            mantissa /= 10;
        }
        Picture mantissaPicture = p;
        mantissaPicture.minIntDigits = intDigits;
        // Thousands separators never appear in a mantissa.
        mantissaPicture.thousands = false;
        body = fixedPart(mantissa, mantissaPicture, &allZero);
        QString expDigits = QString::number(std::abs(exponent));
        while (expDigits.size() < p.exponentDigits) expDigits.prepend(QLatin1Char('0'));
        QString sign = exponent < 0 ? QStringLiteral("-") : (p.exponentSign ? QStringLiteral("+") : QString());
        body += p.exponentChar + sign + expDigits;
    } else {
        body = fixedPart(magnitude, p, &allZero);
    }
    // A negative value that rounds to zero loses its sign: -0.001 with "0.00" gives "0.00".
    const bool negative = value < 0 && !allZero;
    return p.prefix + (negative ? QStringLiteral("-") : QString()) + body + p.suffix;
}

}  // namespace db
