#pragma once
// Display formats of numeric fields: a picture of the number, for example
// "0", "0.00", "#,##0.0", "0.000E+00". '0' is a digit always shown, '#' a
// digit shown when significant, '.' the decimal separator, ',' anywhere in the
// integer part asks for thousands separators, "E+"/"E-"/"e+"/"e-" followed by
// '0's asks for scientific notation with at least that many exponent digits
// ("E+" shows the sign always, "E-" only when negative). Any other character,
// and text in quotes, is copied as it stands. Separators are those of the
// default locale.
#include <QString>

namespace db {

QString applyDisplayFormat(double value, const QString& format);

}  // namespace db
