#include "compression/TorsionalBuckling.h"

#include "platform/math/FloatGuard.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace compression {

namespace {
constexpr double pi = std::numbers::pi;

// The formulas of eulerStress and torsionalStress, for callers that guard
// them themselves.
double eulerFormula(double E, double KL, double r) {
    const double slenderness = KL / r;
    return pi * pi * E / (slenderness * slenderness);
}

double torsionalFormula(double E, double G, double Cw, double KLz, double J, double A, double ro2) {
    return (pi * pi * E * Cw / (KLz * KLz) + G * J) / (A * ro2);
}

}  // namespace

bool torsionApplies(std::string_view shapeType, double KLx, double KLy, double KLz) {
    if (!(KLz > 0)) return false;
    if (shapeType == "SY") return KLy > 0;
    if (shapeType == "SX") return KLx > 0;
    if (shapeType == "AS") return KLx > 0 && KLy > 0;
    return false;
}

double eulerStress(double E, double KL, double r) {
    return fpmath::guarded([&] { return eulerFormula(E, KL, r); });
}

double torsionalStress(double E, double G, double Cw, double KLz, double J, double A, double ro2) {
    return fpmath::guarded([&] { return torsionalFormula(E, G, Cw, KLz, J, A, ro2); });
}

double singlySymmetricFe(double Fa, double Fez, double omega) {
    return fpmath::guarded([&] {
        const double sum = Fa + Fez;
        // The shares of the sum, so that no product of two stresses is formed:
        // a very short length makes one stress huge.
        const double shareA = Fa / sum;
        const double shareZ = Fez / sum;
        // 1 - 4 Fa Fez omega / (Fa + Fez)² >= 1 - omega >= 0; equal stresses
        // with the shear centre on the centroid make it 0, and rounding can
        // take that a few units below. Anything further below is left to the
        // square root, which faults.
        constexpr double roundingSlack = 32 * std::numeric_limits<double>::epsilon();
        double discriminant = 1 - 4 * omega * shareA * shareZ;
        if (discriminant < 0 && discriminant >= -roundingSlack) discriminant = 0;
        // The smaller root (Fa + Fez) / (2 omega) (1 - sqrt(discriminant)),
        // written without the difference of nearly equal numbers that loses
        // every digit when one stress is far above the other.
        return 2 * shareA * Fez / (1 + std::sqrt(discriminant));
    });
}

TorsionalTerm torsionalTerm(const TorsionalInput& in) {
    return fpmath::guarded([&] {
        const steel::Section& s = in.section;
        TorsionalTerm term;
        const double shearCentre2 = s.xo * s.xo + s.yo * s.yo;
        if (in.ShapeCode == "L") {
            term.angle = true;
            term.ro2 = shearCentre2 + s.rxPrime * s.rxPrime + s.ryPrime * s.ryPrime;
            term.omega = 1 - shearCentre2 / term.ro2;
            // The three stresses under one guard, not one each: the cubic
            // runs at every point of the candidate curves. A fault still
            // stops the term before the cubic, with the stresses' message.
            fpmath::guarded([&] {
                term.Fex = eulerFormula(in.E, in.KLx, s.rxPrime);
                term.Fey = eulerFormula(in.E, in.KLy, s.ryPrime);
                term.Fez = torsionalFormula(in.E, in.G, s.Cw, in.KLz, s.J, s.A, term.ro2);
            });
            term.cubic = solveAngleCubic(term.omega, s.xo, s.yo, term.ro2, term.Fex, term.Fey, term.Fez);
            term.Fe = term.cubic.Fe;
        } else {
            term.ro2 = shearCentre2 + s.rx * s.rx + s.ry * s.ry;
            term.omega = 1 - shearCentre2 / term.ro2;
            if (in.fixedFa) {
                term.Fa = *in.fixedFa;
            } else if (in.ShapeType == "SY") {
                term.Fa = eulerStress(in.E, in.KLy, s.ry);
            } else {
                term.Fa = eulerStress(in.E, in.KLx, s.rx);
            }
            term.Fez = torsionalStress(in.E, in.G, s.Cw, in.KLz, s.J, s.A, term.ro2);
            term.Fe = singlySymmetricFe(term.Fa, term.Fez, term.omega);
        }
        term.lambdaE = std::sqrt(in.Fy / term.Fe);
        return term;
    });
}

}  // namespace compression
