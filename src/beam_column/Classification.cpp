#include "beam_column/Classification.h"

#include "beam_column/ShapeFamily.h"
#include "frame/ElementClass.h"
#include "platform/math/FloatGuard.h"

#include <algorithm>

namespace beam_column {

namespace {

int iShapeClass(const ClassificationInput& in) {
    const SectionValues& s = in.Section;
    const double fy = in.DesignFy;
    const int flange = frame::elementClass(s.bOverT, frame::iShapeFlangeLimits(fy));

    // Axial load ratio, capped at the squash load.
    double load = 1000 * in.DesignCf;
    if (s.A * fy < load) load = s.A * fy;
    const double p = load / (s.A * fy);
    const int web = frame::elementClass(s.hOverW, frame::iShapeWebLimits(fy, p));
    return std::max(flange, web);
}

int rectangularHollowClass(const ClassificationInput& in) {
    return frame::elementClass(in.Section.hOverW, frame::rectangularWallLimits(in.DesignFy));
}

int circularHollowClass(const ClassificationInput& in, ClassKind kind) {
    const SectionValues& s = in.Section;
    const double ratio = in.ShapeCode == "PIPE" ? s.d / s.t : s.hOverW;
    if (kind == ClassKind::Axial) return frame::circularWallAxialClass(ratio, in.DesignFy);
    return frame::elementClass(ratio, frame::circularWallLimits(in.DesignFy));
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
