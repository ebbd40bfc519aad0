#pragma once
// The 6-byte real of the design record: byte 0 the exponent (bias 129, 0 means
// zero), bytes 1..5 a little-endian 40-bit word whose top bit is the sign and
// whose other 39 bits are the fraction.
#include <array>
#include <cstdint>
#include <stdexcept>

namespace text {

using Real48Bytes = std::array<std::uint8_t, 6>;

// Throws std::overflow_error for values too large for the format; values too
// small for it become 0.
Real48Bytes encodeReal48(double value);
double decodeReal48(const Real48Bytes& bytes);

// The value held at the 6-byte real's precision (about 12 significant digits).
double roundToReal48(double value);

}  // namespace text
