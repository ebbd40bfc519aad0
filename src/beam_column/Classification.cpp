#include "beam_column/Classification.h"

#include "beam_column/ShapeFamily.h"
#include "platform/math/FloatGuard.h"

#include <algorithm>
#include <cmath>

namespace beam_column {

namespace {

// The first class whose limit the ratio does not exceed; 4 above them all.
int classByLimits(double ratio, double limit1, double limit2, double limit3) {
    if (ratio <= limit1) return 1;
    if (ratio <= limit2) return 2;
    if (ratio <= limit3) return 3;
    return 4;
}

int iShapeClass(const ClassificationInput& in) {
    const SectionValues& s = in.Section;
    const double fy = in.DesignFy;
    const double rootFy = std::sqrt(fy);
    const int flange = classByLimits(s.bOverT, 145 / rootFy, 170 / rootFy, 200 / rootFy);

    // Axial load ratio, capped at the squash load.
    double load = 1000 * in.DesignCf;
    if (s.A * fy < load) load = s.A * fy;
    const double p = load / (s.A * fy);
    const int web = classByLimits(s.hOverW, 1100 * (1 - 0.39 * p) / rootFy,
                                  1700 * (1 - 0.61 * p) / rootFy,
                                  1900 * (1 - 0.65 * p) / rootFy);
    return std::max(flange, web);
}

int rectangularHollowClass(const ClassificationInput& in) {
    const double rootFy = std::sqrt(in.DesignFy);
    return classByLimits(in.Section.hOverW, 420 / rootFy, 525 / rootFy, 670 / rootFy);
}

// Circular walls are limited by ratio / Fy, not by the square root of Fy.
int circularHollowClass(const ClassificationInput& in, ClassKind kind) {
    const SectionValues& s = in.Section;
    const double fy = in.DesignFy;
    const double ratio = in.ShapeCode == "PIPE" ? s.d / s.t : s.hOverW;
    if (kind == ClassKind::Axial) return ratio <= 23000 / fy ? 3 : 4;
    return classByLimits(ratio, 13000 / fy, 18000 / fy, 66000 / fy);
}

int unguardedSectionClass(const ClassificationInput& in, ClassKind kind) {
    if (isIShapedFamily(in.ShapeCode)) return iShapeClass(in);
    if (isRectangularHollowFamily(in.ShapeCode)) return rectangularHollowClass(in);
    if (isCircularHollowFamily(in.ShapeCode)) return circularHollowClass(in, kind);
    return 4;
}

}  // namespace

int sectionClass(const ClassificationInput& input, ClassKind kind) {
    return fpmath::guarded([&] { return unguardedSectionClass(input, kind); });
}

int adjustedFlexuralClass(std::string_view shapeCode, int flexuralClass, double designCf) {
    if (isCircularHollowFamily(shapeCode) && designCf > 0) return 3;
    return flexuralClass;
}

SectionClasses classifySelectedSection(const ClassificationInput& input) {
    return fpmath::guarded([&] {
        SectionClasses classes;
        classes.AxialClass = unguardedSectionClass(input, ClassKind::Axial);
        classes.FlexuralClass = adjustedFlexuralClass(
            input.ShapeCode, unguardedSectionClass(input, ClassKind::Flexure), input.DesignCf);
        return classes;
    });
}

}  // namespace beam_column
