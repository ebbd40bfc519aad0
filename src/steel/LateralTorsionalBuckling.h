#pragma once
// Lateral-torsional buckling of the strong axis, shared by the programs that
// check moments: the elastic critical moment Mu over an unbraced length and
// the two branches of the strong-axis resistance. Each program keeps the cap
// of the inelastic branch at phi Mp, and its units and scales, itself.
//
// Header only and unguarded, like the other shared rule pieces; every
// expression keeps its written operation order.
#include <cmath>
#include <numbers>

namespace steel {

// Mu = (omega2 pi / L) sqrt((pi E / L)² Iy Cw + E Iy G J) x 1e-6: kN m for
// lengths in mm, E and G in MPa and the section in mm-based units. L must not
// be 0 (a division by zero).
inline double elasticCriticalMoment(double omega2, double L, double E, double G, double Iy, double Cw, double J) {
    constexpr double pi = std::numbers::pi;
    const double warping = pi * E / L;
    return omega2 * pi / L * std::sqrt(warping * warping * Iy * Cw + E * Iy * G * J) * 1e-6;
}

// 0.67 Mp: the largest Mu for which the elastic branch governs.
inline double elasticBucklingLimit(double Mp) { return 0.67 * Mp; }

// The elastic branch governs when Mu is at most elasticBucklingLimit(Mp); the
// resistance is then phi Mu.
inline bool elasticBucklingGoverns(double Mp, double Mu) { return elasticBucklingLimit(Mp) >= Mu; }

// The inelastic branch before its cap at phi Mp: 1.15 phi Mp (1 - 0.28 Mp / Mu).
inline double inelasticBucklingMoment(double phi, double Mp, double Mu) {
    return 1.15 * phi * Mp * (1 - 0.28 * Mp / Mu);
}

}  // namespace steel
