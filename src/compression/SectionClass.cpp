#include "compression/SectionClass.h"

#include "frame/ElementClass.h"
#include "platform/math/FloatGuard.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace compression {

namespace {

bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Rates one element and keeps the limits it was tested against.
ElementClass rate(double ratio, std::initializer_list<double> limits, int firstClass) {
    ElementClass element;
    element.rated = true;
    element.ratio = ratio;
    element.firstClass = firstClass;
    for (double limit : limits) element.limits[element.limitCount++] = limit;
    element.elementClass = frame::firstClassNotExceeded(ratio, limits, firstClass);
    return element;
}

}  // namespace

SectionClassResult classifySection(const ClassInput& in) {
    return fpmath::guarded([&] {
        SectionClassResult result;
        const std::string_view code = in.ShapeCode;
        const double Fy = in.DesignFy;
        const double rootFy = std::sqrt(Fy);
        const double p = 1000 * in.DesignCf / (in.A * Fy);
        result.p = p;
        result.knownFamily = true;

        if (isOneOf(code, {"W", "S", "M", "WWF", "HP", "SLB", "WRF"})) {
            const frame::ClassLimits flange = frame::iShapeFlangeLimits(Fy);
            result.flange = rate(in.BT, {flange.class1, flange.class2, flange.class3}, 1);
            const frame::ClassLimits web = frame::iShapeWebLimits(Fy, p);
            result.web = rate(in.HW, {web.class1, web.class2, web.class3}, 1);
            result.sectionClass = std::max(result.flange.elementClass, result.web.elementClass);
            if (code == "WRF" && result.sectionClass == 1) result.sectionClass = 2;
        } else if (isOneOf(code, {"HRE", "HSQ"})) {
            const frame::ClassLimits wall = frame::rectangularWallLimits(Fy);
            result.web = rate(in.HW, {wall.class1, wall.class2, wall.class3}, 1);
            result.sectionClass = result.web.elementClass;
        } else if (isOneOf(code, {"HRO", "PIPE"})) {
            const double ratio = code == "PIPE" ? in.Depth / in.t : in.HW;
            result.web = rate(ratio, {frame::circularWallAxialLimit(Fy)}, 3);
            result.sectionClass = result.web.elementClass;
        } else if (isOneOf(code, {"C", "MC", "CTT", "CBB"})) {
            // Channel elements reach class 3 at best, by the class 3 limits
            // of the I-shape elements.
            result.flange = rate(in.BT, {frame::iShapeFlangeLimits(Fy).class3}, 3);
            result.web = rate(in.HW, {frame::iShapeWebLimits(Fy, p).class3}, 3);
            result.sectionClass = std::max(result.flange.elementClass, result.web.elementClass);
        } else if (isOneOf(code, {"WT", "WWT"})) {
            result.flange = rate(in.BT, {170 / rootFy, 200 / rootFy}, 2);
            result.web = rate(in.HW, {170 / rootFy, 340 / rootFy}, 2);
            result.sectionClass = std::max(result.flange.elementClass, result.web.elementClass);
        } else if (isOneOf(code, {"LE", "LL", "LS", "L"})) {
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
