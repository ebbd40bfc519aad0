/*
 * Classifies a section by shape family. The steel shape-code tests pick the rule: I-shapes take
 * the worse of flange and web classes, rectangular hollow sections use the wall ratio hw, and
 * circular hollow sections use d / t for a pipe or hw otherwise. Any other code is class 4. The
 * public entries run the work under fpmath::guarded, so a bad ratio or a zero divisor surfaces as
 * fpmath::ArithmeticError.
 */
#include "beam_column/Classification.h"

#include "platform/math/FloatGuard.h"
#include "steel/ElementClass.h"
#include "steel/ShapeCodes.h"

#include <algorithm>

namespace beam_column {

namespace {

int iShapeClass(const ClassificationInput& in) {
    const steel::Section& s = in.Section;
    const double fy = in.DesignFy;
    const int flange = steel::elementClass(s.bt, steel::iShapeFlangeLimits(fy));

    // Axial load ratio, capped at the squash load.
    double load = 1000 * in.DesignCf;
    if (s.A * fy < load) load = s.A * fy;
    const double p = load / (s.A * fy);
    const int web = steel::elementClass(s.hw, steel::iShapeWebLimits(fy, p));
    return std::max(flange, web);
}

int rectangularHollowClass(const ClassificationInput& in) {
    return steel::elementClass(in.Section.hw, steel::rectangularWallLimits(in.DesignFy));
}

int circularHollowClass(const ClassificationInput& in, ClassKind kind) {
    const steel::Section& s = in.Section;
    // Only PIPE has its ratio worked out here; other circular codes read the stored hw.
    const double ratio = in.ShapeCode == "PIPE" ? s.d / s.t : s.hw;
    if (kind == ClassKind::Axial) return steel::circularWallAxialClass(ratio, in.DesignFy);
    return steel::elementClass(ratio, steel::circularWallLimits(in.DesignFy));
}

int unguardedSectionClass(const ClassificationInput& in, ClassKind kind) {
    if (steel::isIShaped(in.ShapeCode)) return iShapeClass(in);
    if (steel::isRectangularHollow(in.ShapeCode)) return rectangularHollowClass(in);
    if (steel::isCircularHollow(in.ShapeCode)) return circularHollowClass(in, kind);
    // Unknown families fall through to class 4, which keeps them out of the candidate curves.
    return 4;
}

}  // namespace

int sectionClass(const ClassificationInput& input, ClassKind kind) {
    return fpmath::guarded([&] { return unguardedSectionClass(input, kind); });
}

int adjustedFlexuralClass(std::string_view shapeCode, int flexuralClass, double designCf) {
    if (steel::isCircularHollow(shapeCode) && designCf > 0) return 3;
    return flexuralClass;
}

// A single guard covers both classes; unlike sectionClass, the flexural class is adjusted here.
SectionClasses classifySelectedSection(const ClassificationInput& input) {
    return fpmath::guarded([&] {
        SectionClasses classes;
        classes.AxialClass = unguardedSectionClass(input, ClassKind::Axial);
        classes.FlexuralClass =
            adjustedFlexuralClass(input.ShapeCode, unguardedSectionClass(input, ClassKind::Flexure), input.DesignCf);
        return classes;
    });
}

}  // namespace beam_column
