/*
 * Supplies the column-curve exponent, flexural slenderness and factored resistance from steel's
 * functions, running the arithmetic inside fpmath::guarded.
 */
#include "compression/CompressiveResistance.h"

#include "platform/math/FloatGuard.h"
#include "steel/ShapeCodes.h"

namespace compression {

double checkExponent(bool classHTable, std::string_view shapeCode) {
    // Unlike curveExponent, a welded family code takes the class H exponent here even when the
    // table is not class H.
    return steel::columnCurveExponent(classHTable || steel::isWelded(shapeCode));
}

double curveExponent(bool classHTable) { return steel::columnCurveExponent(classHTable); }

double flexuralLambda(double Fy, double E, double KLr) {
    return fpmath::guarded([&] { return steel::slendernessFactor(Fy, E) * KLr; });
}

double compressiveResistance(double phi, double A, double Fy, double lambda, double n) {
    return fpmath::guarded([&] { return steel::compressiveResistance(phi, A, Fy, lambda, n); });
}

}  // namespace compression
