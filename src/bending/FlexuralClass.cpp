#include "bending/FlexuralClass.h"

#include <algorithm>
#include <cmath>

#include "platform/math/FloatGuard.h"

namespace bending {

namespace {

ClassLimits overRootFy(double limit1, double limit2, double limit3, double Fy) {
    const double rootFy = std::sqrt(Fy);
    return {limit1 / rootFy, limit2 / rootFy, limit3 / rootFy};
}

// Unguarded forms for use inside a guarded rule: a nested guard would clear
// the flags of the faults raised before it.
ClassLimits flangeLimitsOf(double Fy) { return overRootFy(145.0, 170.0, 200.0, Fy); }
ClassLimits webLimitsOf(double Fy) { return overRootFy(1100.0, 1700.0, 1900.0, Fy); }
ClassLimits rectangularWallLimitsOf(double Fy) { return overRootFy(420.0, 525.0, 670.0, Fy); }
ClassLimits circularWallLimitsOf(double Fy) { return {13000.0 / Fy, 18000.0 / Fy, 66000.0 / Fy}; }

// Tests from class 1 upward; the first limit not exceeded gives the class.
int classOf(double ratio, const ClassLimits& limits) {
    if (ratio <= limits.class1) return 1;
    if (ratio <= limits.class2) return 2;
    if (ratio <= limits.class3) return 3;
    return 4;
}

// Elements of channels reach class 3 at best.
int channelClassOf(double ratio, const ClassLimits& limits) { return ratio <= limits.class3 ? 3 : 4; }

FlexuralClassification classify(const ClassificationInput& in) {
    FlexuralClassification result;
    result.family = bendingFamily(in.ShapeCode);
    switch (result.family) {
    case BendingFamily::IShaped:
        result.flangeClass = classOf(in.bt, flangeLimitsOf(in.DesignFy));
        result.webClass = classOf(in.hw, webLimitsOf(in.DesignFy));
        result.sectionClass = std::max(result.flangeClass, result.webClass);
        break;
    case BendingFamily::RectangularHollow:
        result.wallRatio = in.hw;
        result.wallClass = classOf(result.wallRatio, rectangularWallLimitsOf(in.DesignFy));
        result.sectionClass = result.wallClass;
        break;
    case BendingFamily::CircularHollow:
        result.wallRatio = in.ShapeCode == "PIPE" ? in.Depth / in.t : in.hw;
        result.wallClass = classOf(result.wallRatio, circularWallLimitsOf(in.DesignFy));
        result.sectionClass = result.wallClass;
        break;
    case BendingFamily::Channel:
        result.flangeClass = channelClassOf(in.bt, flangeLimitsOf(in.DesignFy));
        result.webClass = channelClassOf(in.hw, webLimitsOf(in.DesignFy));
        result.sectionClass = std::max(result.flangeClass, result.webClass);
        break;
    case BendingFamily::Other:
        result.sectionClass = 4;
        break;
    }
    return result;
}

}  // namespace

BendingFamily bendingFamily(std::string_view code) {
    if (code == "W" || code == "S" || code == "M" || code == "WWF" || code == "HP" || code == "SLB")
        return BendingFamily::IShaped;
    if (code == "HRE" || code == "HSQ") return BendingFamily::RectangularHollow;
    if (code == "HRO" || code == "PIPE") return BendingFamily::CircularHollow;
    if (code == "C" || code == "MC" || code == "CTT" || code == "CBB") return BendingFamily::Channel;
    return BendingFamily::Other;
}

ClassLimits flangeLimits(double Fy) {
    return fpmath::guarded([&] { return flangeLimitsOf(Fy); });
}

ClassLimits webLimits(double Fy) {
    return fpmath::guarded([&] { return webLimitsOf(Fy); });
}

ClassLimits rectangularWallLimits(double Fy) {
    return fpmath::guarded([&] { return rectangularWallLimitsOf(Fy); });
}

ClassLimits circularWallLimits(double Fy) {
    return fpmath::guarded([&] { return circularWallLimitsOf(Fy); });
}

FlexuralClassification classifyForBending(const ClassificationInput& input) {
    return fpmath::guarded([&] { return classify(input); });
}

int SectionClass(const ClassificationInput& input) { return classifyForBending(input).sectionClass; }

}  // namespace bending
