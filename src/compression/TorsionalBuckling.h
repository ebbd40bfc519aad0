#pragma once
// Torsional and flexural-torsional buckling of singly symmetric and
// asymmetric sections: the elastic buckling stress Fe and the slenderness
// lambda_e = sqrt(Fy / Fe) that competes with the flexural slenderness.
#include "compression/AngleBuckling.h"
#include "steel/Section.h"

#include <optional>
#include <string>
#include <string_view>

namespace compression {

// Whether the member check adds the torsional term: KLz > 0 and the
// effective length of the symmetry axis above 0 ("SY": KLy, "SX": KLx,
// "AS": both). Doubly symmetric ("DS") and unknown types never get it.
bool torsionApplies(std::string_view shapeType, double KLx, double KLy, double KLz);

// Elastic Euler stress pi² E / (KL / r)², MPa.
double eulerStress(double E, double KL, double r);

// Elastic torsional buckling stress (pi² E Cw / KLz² + G J) / (A ro²), MPa.
double torsionalStress(double E, double G, double Cw, double KLz, double J, double A, double ro2);

// Flexural-torsional buckling stress of a singly symmetric section from the
// Euler stress about its axis of symmetry Fa:
// (Fa + Fez) / (2 omega) (1 - sqrt(1 - 4 Fa Fez omega / (Fa + Fez)²)).
double singlySymmetricFe(double Fa, double Fez, double omega);

struct TorsionalInput {
    std::string ShapeCode;  // "L" takes the cubic of a single angle
    std::string ShapeType;  // "SY" takes the Euler stress about y, any other about x
    steel::Section section;
    double KLx = 0;  // mm
    double KLy = 0;
    double KLz = 0;
    double Fy = 0;  // MPa
    double E = 200000;
    double G = 77000;
    // Replaces the Euler stress about the axis of symmetry (not for "L"):
    // the candidate curves use 100000 MPa when the design length of that
    // axis is 0, which gives pure torsional buckling.
    std::optional<double> fixedFa;
};

struct TorsionalTerm {
    bool angle = false;  // solved by the single-angle cubic
    double ro2 = 0;      // ro² = xo² + yo² + rx² + ry² (principal radii for an angle), mm²
    double omega = 0;    // 1 - (xo² + yo²) / ro²
    double Fex = 0;      // single angle: Euler stresses about the principal axes, MPa
    double Fey = 0;
    double Fa = 0;       // other sections: Euler stress about the axis of symmetry, MPa
    double Fez = 0;      // torsional buckling stress, MPa
    double Fe = 0;       // elastic flexural-torsional buckling stress, MPa
    double lambdaE = 0;  // sqrt(Fy / Fe)
    AngleCubic cubic;    // single angle only
};

// Computes the term whatever torsionApplies says (the caller decides).
// Throws fpmath::ArithmeticError on a floating-point fault.
TorsionalTerm torsionalTerm(const TorsionalInput& in);

}  // namespace compression
