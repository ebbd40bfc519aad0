#pragma once
// Flexural-torsional buckling of an asymmetric section (single angles): the
// elastic buckling stress Fe is the smallest root of
//   (Fe - Fex)(Fe - Fey)(Fe - Fez) - Fe² (Fe - Fey)(xo/ro)² - Fe² (Fe - Fex)(yo/ro)² = 0,
// solved by the trigonometric method for three real roots, whose
// intermediate values the report shows. Where the section's data make the
// cubic an equivalent symmetric eigenvalue problem (always, for consistent
// data), the trigonometric roots are refined by a Newton step on it, and the
// eigenvalues give the roots wherever that step cannot be shown to reach
// them to within rounding (roots nearly coinciding or lying far apart), so
// that they keep their digits there too.

namespace compression {

// Every intermediate value of one solution, for the report.
struct AngleCubic {
    // Fe³ + a2 Fe² + a1 Fe + a0 = 0
    double a2 = 0;
    double a1 = 0;
    double a0 = 0;
    double q = 0;      // (3 a1 - a2²) / 9, negative for three real roots
    double r = 0;      // (9 a2 a1 - 2 a2³ - 27 a0) / 54
    double theta = 0;  // arccos(r / sqrt((-q)³)), radians
    double m = 0;      // 2 sqrt(-q)
    double F1 = 0;     // the three roots, MPa
    double F2 = 0;
    double F3 = 0;
    double Fe = 0;  // the smallest root
};

// Solves the cubic for omega = 1 - (xo² + yo²)/ro², the shear-centre
// coordinates xo, yo, ro2 = ro² and the three elastic stresses (MPa).
// Repeated roots lie where q³ + r² = 0, so rounding alone can carry q above
// 0 or the cosine r / sqrt((-q)³) off [-1, 1]; within rounding, q = 0 is taken
// as a triple root (theta = 0, m = 0) and the cosine is clamped. Throws
// fpmath::ArithmeticError on a floating-point fault: a cubic with complex
// roots beyond rounding (which no consistent section data give) is an
// invalid operation, omega = 0 a division by zero.
AngleCubic solveAngleCubic(double omega, double xo, double yo, double ro2, double Fex, double Fey, double Fez);

// The smallest root alone.
double SolveAngleFe(double Omega, double xo, double yo, double ro2, double Fex, double Fey, double Fez);

}  // namespace compression
