/*
 * Checks the six-byte real conversion in text. encodeReal48 is compared against fixed byte
 * patterns, decodeReal48 against doubles, and roundToReal48 is tested as a precision cut that is
 * stable when applied twice.
 */
#include "platform/text/Real48.h"

#include <gtest/gtest.h>

using text::Real48Bytes;

TEST(Real48, EncodesTheDocumentedBytes) {
    EXPECT_EQ(text::encodeReal48(2.0), (Real48Bytes{0x82, 0, 0, 0, 0, 0}));
    EXPECT_EQ(text::encodeReal48(3.8), (Real48Bytes{0x82, 0x33, 0x33, 0x33, 0x33, 0x73}));
    EXPECT_EQ(text::encodeReal48(0.0), (Real48Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(text::encodeReal48(1.0), (Real48Bytes{0x81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(text::encodeReal48(-2.0), (Real48Bytes{0x82, 0, 0, 0, 0, 0x80}));
}

TEST(Real48, DecodesAndRoundTrips) {
    EXPECT_DOUBLE_EQ(text::decodeReal48({0x82, 0, 0, 0, 0, 0}), 2.0);
    EXPECT_NEAR(text::decodeReal48({0x82, 0x33, 0x33, 0x33, 0x33, 0x73}), 3.8, 1e-11);
    // any exponent-zero pattern is zero
    EXPECT_EQ(text::decodeReal48({0, 0xff, 0xff, 0xff, 0xff, 0xff}), 0.0);
    for (double v : {1.0, 2.5, -7.25, 10.0, 0.001, 1e30, 123456.789}) {
        // The tolerance is relative, 2e-12 of the value, in line with the roughly twelve digits
        // the format holds.
        EXPECT_NEAR(text::roundToReal48(v), v, std::abs(v) * 2e-12) << v;
        // Rounding an already rounded value must leave it unchanged.
        EXPECT_EQ(text::roundToReal48(text::roundToReal48(v)), text::roundToReal48(v));
    }
}

TEST(Real48, HoldsAboutTwelveDigits) {
    // 0.1 is not exact in either format; the 6-byte form keeps 39 fraction bits.
    EXPECT_NE(text::roundToReal48(0.1), 0.1);
    EXPECT_NEAR(text::roundToReal48(0.1), 0.1, 1e-13);
}

TEST(Real48, OverflowAndUnderflow) {
    // Too large a value throws std::overflow_error. Too small a value gives all zero bytes instead
    // of throwing.
    EXPECT_THROW(text::encodeReal48(1e300), std::overflow_error);
    EXPECT_EQ(text::encodeReal48(1e-300), (Real48Bytes{0, 0, 0, 0, 0, 0}));
}
