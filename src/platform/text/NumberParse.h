#pragma once
// Text-to-number: reads back what NumberFormat writes, with the same decimal
// separator, and fails with the conversion error the forms show.
#include <QString>

#include <optional>
#include <stdexcept>

namespace text {

// The conversion error: its message is "'<text>' is not a valid floating point value".
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& input);
};

// Leading and trailing blanks are allowed; then an optional sign, digits with
// at most one decimal separator (at least one digit), and an optional exponent
// "E" or "e" with optional sign and digits.
std::optional<double> tryToDouble(const QString& input);

// As tryToDouble, but throws ConvertError for text that is not a number.
double toDouble(const QString& input);

}  // namespace text
