/*
 * Converts doubles to and from the 6-byte real. encodeReal48 normalises with frexp, rounds the
 * fraction to 39 bits and adds the exponent bias. decodeReal48 reverses those steps. roundToReal48
 * runs both steps so that a value carries exactly the precision it would keep when stored.
 */
#include "platform/text/Real48.h"

#include <cmath>

namespace text {

Real48Bytes encodeReal48(double value) {
    Real48Bytes out{};
    // Zero, negative zero and NaN all encode as six zero bytes and decode to 0.
    if (value == 0.0 || std::isnan(value)) return out;
    if (std::isinf(value)) throw std::overflow_error("Floating point overflow");
    const bool negative = value < 0;
    int exp2 = 0;
    const double mantissa = std::frexp(std::fabs(value), &exp2);  // [0.5, 1)
    // value = (1 + f) * 2^(exp2 - 1), f in [0, 1)
    double fraction = std::ldexp(mantissa * 2.0 - 1.0, 39);
    // Rounded to the nearest integer under the current rounding mode.
    std::uint64_t bits = static_cast<std::uint64_t>(std::nearbyint(fraction));
    int exponent = exp2 - 1 + 129;
    // A mantissa just below 1 can round to 2^39; the value then becomes 1.0×2^(e+1).
    if (bits == (std::uint64_t{1} << 39)) {  // rounding carried into the next power of two
        bits = 0;
        ++exponent;
    }
    // Values below the smallest normal exponent are flushed to zero; there are no subnormals.
    if (exponent <= 0) return out;
    if (exponent > 255) throw std::overflow_error("Floating point overflow");
    if (negative) bits |= std::uint64_t{1} << 39;
    out[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return out;
}

double decodeReal48(const Real48Bytes& bytes) {
    if (bytes[0] == 0) return 0.0;
    std::uint64_t bits = 0;
    for (int i = 0; i < 5; ++i) bits |= std::uint64_t{bytes[1 + i]} << (8 * i);
    const bool negative = (bits >> 39) & 1;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 39) - 1);
    // magnitude = (1 + fraction/2^39) × 2^(byte0 − 129).
    const double magnitude = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -39), bytes[0] - 129);
    return negative ? -magnitude : magnitude;
}

double roundToReal48(double value) { return decodeReal48(encodeReal48(value)); }

}  // namespace text
