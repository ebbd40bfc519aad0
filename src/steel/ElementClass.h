#pragma once
// Width-to-thickness limits of the elements of a cross-section and the class
// they give, shared by the classifiers of the design programs. Each program
// keeps its own choice of families, its axial load ratio and its adjustments;
// the limits and the way a ratio is tested against them live here.
//
// Header only and unguarded: the rules run these operations under their own
// floating-point guards.
#include <cmath>
#include <initializer_list>

namespace steel {

// Upper limits of an element's ratio for classes 1, 2 and 3.
struct ClassLimits {
    double class1 = 0;
    double class2 = 0;
    double class3 = 0;
};

// The class of one element: its limits are tested from the lowest class
// upward, and the first limit the ratio does not exceed gives the class. A
// ratio equal to a limit passes it; a ratio above every limit is class 4. No
// limit after the passing one is compared.

// Against a full set of limits: class 1, 2, 3 or 4.
inline int elementClass(double ratio, const ClassLimits& limits) {
    if (ratio <= limits.class1) return 1;
    if (ratio <= limits.class2) return 2;
    if (ratio <= limits.class3) return 3;
    return 4;
}

// Against the class 3 limit alone, for elements that reach class 3 at best.
inline int classThreeOrFour(double ratio, double class3Limit) { return ratio <= class3Limit ? 3 : 4; }

// Against any run of limits: firstClass for limits[0], the next class for the
// next limit, up to class 3.
inline int firstClassNotExceeded(double ratio, std::initializer_list<double> limits, int firstClass) {
    int elementClass = firstClass;
    for (double limit : limits) {
        if (ratio <= limit) return elementClass;
        ++elementClass;
    }
    return 4;
}

// The numbers the limits are written from, which the reports show beside them.
inline constexpr ClassLimits kIShapeFlangeFactors{145, 170, 200};
inline constexpr ClassLimits kIShapeWebFactors{1100, 1700, 1900};
inline constexpr ClassLimits kIShapeWebLoadFactors{0.39, 0.61, 0.65};
inline constexpr ClassLimits kRectangularWallFactors{420, 525, 670};
inline constexpr ClassLimits kCircularWallFactors{13000, 18000, 66000};

// Flange of an I-shaped section, b/t: 145, 170 and 200 over the square root of
// the yield strength Fy (MPa).
inline ClassLimits iShapeFlangeLimits(double Fy) {
    const double rootFy = std::sqrt(Fy);
    const ClassLimits& f = kIShapeFlangeFactors;
    return {f.class1 / rootFy, f.class2 / rootFy, f.class3 / rootFy};
}

// Web of an I-shaped section, h/w, under the axial load ratio p = P / (A Fy):
// 1100 (1 - 0.39 p), 1700 (1 - 0.61 p) and 1900 (1 - 0.65 p) over the square
// root of Fy. How p is formed (and whether it is limited to 1) is the
// caller's; p = 0 gives the limits for bending alone.
inline ClassLimits iShapeWebLimits(double Fy, double p) {
    const double rootFy = std::sqrt(Fy);
    const ClassLimits& f = kIShapeWebFactors;
    const ClassLimits& l = kIShapeWebLoadFactors;
    return {f.class1 * (1 - l.class1 * p) / rootFy, f.class2 * (1 - l.class2 * p) / rootFy,
            f.class3 * (1 - l.class3 * p) / rootFy};
}

// Wall of a rectangular or square hollow section, h/w: 420, 525 and 670 over
// the square root of Fy.
inline ClassLimits rectangularWallLimits(double Fy) {
    const double rootFy = std::sqrt(Fy);
    const ClassLimits& f = kRectangularWallFactors;
    return {f.class1 / rootFy, f.class2 / rootFy, f.class3 / rootFy};
}

// Wall of a circular hollow section in flexure, D/t: 13000, 18000 and 66000
// over Fy itself, not its square root.
inline ClassLimits circularWallLimits(double Fy) {
    const ClassLimits& f = kCircularWallFactors;
    return {f.class1 / Fy, f.class2 / Fy, f.class3 / Fy};
}

// Wall of a circular hollow section in axial compression, D/t: the one limit
// 23000 / Fy, which gives class 3; classes 1 and 2 do not occur.
inline double circularWallAxialLimit(double Fy) { return 23000 / Fy; }

// The class of a circular wall in axial compression: 3 or 4.
inline int circularWallAxialClass(double ratio, double Fy) {
    return classThreeOrFour(ratio, circularWallAxialLimit(Fy));
}

}  // namespace steel
