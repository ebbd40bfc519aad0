/*
 * Exposes the column-curve exponent, flexural slenderness and factored resistance of frame to the
 * compression code, running the last two inside fpmath::guarded.
 */
#include "compression/ColumnCurve.h"

#include "platform/math/FloatGuard.h"

namespace compression {

// The three welded codes take the class H exponent even from a table that is not class H; any
// other code gets kExponentDefault.
double checkExponent(bool classHTable, std::string_view shapeCode) {
    if (classHTable || shapeCode == "WWF" || shapeCode == "WRF" || shapeCode == "WWT") return kExponentClassH;
    return kExponentDefault;
}

double curveExponent(bool classHTable) { return frame::columnCurveExponent(classHTable); }

double flexuralLambda(double Fy, double E, double KLr) {
    return fpmath::guarded([&] { return frame::slendernessFactor(Fy, E) * KLr; });
}

double compressiveResistance(double phi, double A, double Fy, double lambda, double n) {
    return fpmath::guarded([&] { return frame::compressiveResistance(phi, A, Fy, lambda, n); });
}

}  // namespace compression
