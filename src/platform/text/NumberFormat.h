#pragma once
// Number-to-text in the three formats the suite shows numbers in. The decimal
// separator is the one of the default QLocale (the system's unless a test pins it).
#include <QString>

namespace text {

enum class FloatFormat { General = 0, Exponent = 1, Fixed = 2 };

// Shortest fixed or scientific text with at most `precision` significant
// digits: fixed while the value has at most `precision` integer digits and is
// at least 0.0001 in size (or zero), else "d.dddE[-]x".
QString formatGeneral(double value, int precision);

// The general, exponent and fixed formats with a precision and a digits
// argument (the digits are exponent digits for Exponent, decimals for Fixed,
// and ignored by General).
QString formatFloat(double value, FloatFormat format, int precision, int digits);

// The text of the value-entry controls: general format, 8 significant digits.
inline QString numberText(double value) { return formatGeneral(value, 8); }

// The text of a print margin in cm: general format, 5 significant digits.
inline QString marginText(double value) { return formatGeneral(value, 5); }

QChar decimalSeparator();

}  // namespace text
