#include "compression/SectionClass.h"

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

// The first limit the ratio does not exceed gives the class; above the last
// limit the element is class 4.
ElementClass rate(double ratio, std::initializer_list<double> limits, int firstClass) {
    ElementClass element;
    element.rated = true;
    element.ratio = ratio;
    element.firstClass = firstClass;
    element.elementClass = 4;
    for (double limit : limits) {
        element.limits[element.limitCount] = limit;
        if (element.elementClass == 4 && ratio <= limit) element.elementClass = firstClass + element.limitCount;
        ++element.limitCount;
    }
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
            result.flange = rate(in.BT, {145 / rootFy, 170 / rootFy, 200 / rootFy}, 1);
            result.web = rate(in.HW,
                              {1100 * (1 - 0.39 * p) / rootFy, 1700 * (1 - 0.61 * p) / rootFy,
                               1900 * (1 - 0.65 * p) / rootFy},
                              1);
            result.sectionClass = std::max(result.flange.elementClass, result.web.elementClass);
            if (code == "WRF" && result.sectionClass == 1) result.sectionClass = 2;
        } else if (isOneOf(code, {"HRE", "HSQ"})) {
            result.web = rate(in.HW, {420 / rootFy, 525 / rootFy, 670 / rootFy}, 1);
            result.sectionClass = result.web.elementClass;
        } else if (isOneOf(code, {"HRO", "PIPE"})) {
            // The limit is on Fy itself, not its root.
            const double ratio = code == "PIPE" ? in.Depth / in.t : in.HW;
            result.web = rate(ratio, {23000 / Fy}, 3);
            result.sectionClass = result.web.elementClass;
        } else if (isOneOf(code, {"C", "MC", "CTT", "CBB"})) {
            result.flange = rate(in.BT, {200 / rootFy}, 3);
            result.web = rate(in.HW, {1900 * (1 - 0.65 * p) / rootFy}, 3);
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
