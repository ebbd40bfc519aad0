#pragma once
// The column curve of the design programs: the factored compressive
// resistance Cr = phi A Fy (1 + lambda^(2n))^(-1/n) at the non-dimensional
// slenderness lambda = KL/r sqrt(Fy / (pi² E)). Each program decides which
// exponent n a section gets and how KL/r is formed; the formulas live here.
//
// Header only and unguarded: the rules run it under their own floating-point
// guards. Every expression keeps its written operation order, so that all
// callers agree to the last digit.
#include <cmath>
#include <numbers>

namespace steel {

// The largest slenderness ratio KL/r a compression member may have; the
// candidate curves run to the length that reaches it.
inline constexpr double kMaxSlendernessRatio = 200;
// The least radius of gyration that keeps a member of effective length
// `effectiveLength` within that ratio.
constexpr double leastRadiusOfGyration(double effectiveLength) { return effectiveLength / kMaxSlendernessRatio; }

inline constexpr double kColumnCurveExponent = 1.34;
inline constexpr double kClassHColumnCurveExponent = 2.24;

// n: 2.24 for tables of class H sections, else 1.34.
inline double columnCurveExponent(bool classHTable) {
    return classHTable ? kClassHColumnCurveExponent : kColumnCurveExponent;
}

// sqrt(Fy / (pi² E)), which turns a slenderness ratio KL/r into lambda.
inline double slendernessFactor(double Fy, double E) {
    constexpr double pi = std::numbers::pi;
    return std::sqrt(Fy / (pi * pi * E));
}

// phi A Fy (1 + lambda^(2n))^(-1/n) x 0.001: kN for A in mm² and Fy in MPa.
// The powers are general real powers; lambda = 0 gives phi A Fy.
inline double compressiveResistance(double phi, double A, double Fy, double lambda, double n) {
    return phi * A * Fy * std::pow(1 + std::pow(lambda, 2 * n), -1 / n) * 0.001;
}

}  // namespace steel
