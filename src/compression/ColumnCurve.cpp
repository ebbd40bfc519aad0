#include "compression/ColumnCurve.h"

#include "platform/math/FloatGuard.h"

#include <cmath>
#include <numbers>

namespace compression {

double checkExponent(bool classHTable, std::string_view shapeCode) {
    if (classHTable || shapeCode == "WWF" || shapeCode == "WRF" || shapeCode == "WWT") return kExponentClassH;
    return kExponentDefault;
}

double curveExponent(bool classHTable) { return classHTable ? kExponentClassH : kExponentDefault; }

double flexuralLambda(double Fy, double E, double KLr) {
    return fpmath::guarded([&] {
        constexpr double pi = std::numbers::pi;
        return std::sqrt(Fy / (pi * pi * E)) * KLr;
    });
}

double compressiveResistance(double phi, double A, double Fy, double lambda, double n) {
    return fpmath::guarded([&] { return phi * A * Fy * std::pow(1 + std::pow(lambda, 2 * n), -1 / n) * 0.001; });
}

}  // namespace compression
