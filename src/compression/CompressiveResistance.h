#pragma once
// The compressive resistance shared by the member check, the candidate curves
// and the report: Cr = phi A Fy (1 + lambda^(2n))^(-1/n), in kN, with its
// exponent n and flexural slenderness lambda.
#include "steel/ColumnCurve.h"

#include <string_view>

namespace compression {

// n of the member check: the class H exponent (steel::columnCurveExponent)
// for class H tables and for the welded families "WWF", "WRF" and "WWT".
double checkExponent(bool classHTable, std::string_view shapeCode);

// n of the candidate curves: the class H exponent for class H tables only.
double curveExponent(bool classHTable);

// Non-dimensional flexural slenderness sqrt(Fy / (pi² E)) × KL/r.
double flexuralLambda(double Fy, double E, double KLr);

// Factored compressive resistance in kN for stresses in MPa and the area in
// mm². Throws fpmath::ArithmeticError on a floating-point fault.
double compressiveResistance(double phi, double A, double Fy, double lambda, double n);

}  // namespace compression
