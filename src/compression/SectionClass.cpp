/*
 * Classifies a compression section by its width-thickness ratios. The shape code selects which
 * family's limits apply, each element is rated against them, and the section takes the worst
 * element class. The axial ratio p feeds the web limits of I-shapes and channels. Everything runs
 * under fpmath::guarded, so a zero A, Fy or t raises an arithmetic error. A family the code does
 * not know comes back as class 4 with knownFamily false.
 */
#include "compression/SectionClass.h"

#include "platform/math/FloatGuard.h"
#include "steel/ElementClass.h"
#include "steel/ShapeCodes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace compression {

namespace {

// Rates one element and keeps the limits it was tested against.
ElementClass rate(double ratio, std::initializer_list<double> limits, int firstClass) {
    ElementClass element;
    element.rated = true;
    element.ratio = ratio;
    element.firstClass = firstClass;
    // Each call in this file passes one to three limits.
    for (double limit : limits) element.limits[element.limitCount++] = limit;
    element.elementClass = steel::firstClassNotExceeded(ratio, limits, firstClass);
    return element;
}

}  // namespace

SectionClassResult classifySection(const ClassInput& in) {
    return fpmath::guarded([&] {
        SectionClassResult result;
        const std::string_view code = in.ShapeCode;
        const double Fy = in.DesignFy;
        const double rootFy = std::sqrt(Fy);
        // Cf is in kN and is scaled by 1000 to N. For example, Cf 6000, A 10000 mm² and Fy 350
        // give p = 6e6 / 3.5e6, about 1.71.
        const double p = 1000 * in.DesignCf / (in.A * Fy);
        result.p = p;
        result.knownFamily = true;

        if (steel::hasIShapeElements(code)) {
            const steel::ClassLimits flange = steel::iShapeFlangeLimits(Fy);
            result.flange = rate(in.BT, {flange.class1, flange.class2, flange.class3}, 1);
            const steel::ClassLimits web = steel::iShapeWebLimits(Fy, p);
            result.web = rate(in.HW, {web.class1, web.class2, web.class3}, 1);
            result.sectionClass = std::max(result.flange.elementClass, result.web.elementClass);
            // A WRF section is never rated better than class 2, even when both of its elements
            // reach class 1.
            if (code == "WRF" && result.sectionClass == 1) result.sectionClass = 2;
        } else if (steel::isRectangularHollow(code)) {
            const steel::ClassLimits wall = steel::rectangularWallLimits(Fy);
            result.web = rate(in.HW, {wall.class1, wall.class2, wall.class3}, 1);
            result.sectionClass = result.web.elementClass;
        } else if (steel::isCircularHollow(code)) {
            // PIPE tables are rated on D/t, computed from depth and wall thickness; other round
            // hollow tables use their tabled h/w.
            const double ratio = code == "PIPE" ? in.Depth / in.t : in.HW;
            result.web = rate(ratio, {steel::circularWallAxialLimit(Fy)}, 3);
            result.sectionClass = result.web.elementClass;
        } else if (steel::isChannelLike(code)) {
            // Channel elements reach class 3 at best, by the class 3 limits
            // of the I-shape elements.
            result.flange = rate(in.BT, {steel::iShapeFlangeLimits(Fy).class3}, 3);
            result.web = rate(in.HW, {steel::iShapeWebLimits(Fy, p).class3}, 3);
            result.sectionClass = std::max(result.flange.elementClass, result.web.elementClass);
        } else if (steel::isTee(code)) {
            // At Fy 350, rootFy is about 18.7, so the tee limits come to about 9.09 and 10.7 for
            // the flange and 9.09 and 18.2 for the web.
            result.flange = rate(in.BT, {170 / rootFy, 200 / rootFy}, 2);
            result.web = rate(in.HW, {170 / rootFy, 340 / rootFy}, 2);
            result.sectionClass = std::max(result.flange.elementClass, result.web.elementClass);
        } else if (steel::isAngleLike(code)) {
            result.flange = rate(in.BT, {200 / rootFy}, 3);
            result.web = rate(in.HW, {200 / rootFy}, 3);
            result.sectionClass = std::max(result.flange.elementClass, result.web.elementClass);
        } else {
            // A table of a family the rules do not know is kept out of the
            // candidates.
            result.knownFamily = false;
            result.sectionClass = 4;
        }
        return result;
    });
}

}  // namespace compression
