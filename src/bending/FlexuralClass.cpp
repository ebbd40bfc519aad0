/*
 * Sorts a shape-table family code into one of five bending groups and grades that group's plate
 * elements against yield-dependent limits from steel. The worse element sets the section class.
 * The anonymous classify does the work. classifyForBending runs it under fpmath::guarded, so
 * floating-point faults become errors, while unguarded::SectionClass skips that wrapper for
 * callers already inside one.
 */
#include "bending/FlexuralClass.h"

#include "platform/math/FloatGuard.h"
#include "steel/ElementClass.h"
#include "steel/ShapeCodes.h"

#include <algorithm>

namespace bending {

namespace {

// There is no axial force, so the web limits are those at p = 0.
steel::ClassLimits webLimitsOf(double Fy) { return steel::iShapeWebLimits(Fy, 0); }

int classOf(double ratio, const steel::ClassLimits& limits) { return steel::elementClass(ratio, limits); }

// Elements of channels reach class 3 at best.
int channelClassOf(double ratio, const steel::ClassLimits& limits) {
    // Only the class-3 limit reaches steel::classThreeOrFour, so the class-1 and class-2 limits
    // are never consulted for channels.
    return steel::classThreeOrFour(ratio, limits.class3);
}

FlexuralClassification classify(const ClassificationInput& in) {
    FlexuralClassification result;
    result.family = bendingFamily(in.ShapeCode);
    switch (result.family) {
    case BendingFamily::IShaped:
        result.flangeClass = classOf(in.bt, steel::iShapeFlangeLimits(in.DesignFy));
        result.webClass = classOf(in.hw, webLimitsOf(in.DesignFy));
        // Class numbers rise with slenderness, so the larger one governs: a flange of class 2 with
        // a web of class 3 gives a section of class 3.
        result.sectionClass = std::max(result.flangeClass, result.webClass);
        break;
    case BendingFamily::RectangularHollow:
        result.wallRatio = in.hw;
        result.wallClass = classOf(result.wallRatio, steel::rectangularWallLimits(in.DesignFy));
        result.sectionClass = result.wallClass;
        break;
    case BendingFamily::CircularHollow:
        // Only PIPE rows take the ratio from geometry, as Depth over t: a Depth of 168 with a t of
        // 6 gives 28. Other round tubes use the h/w column.
        result.wallRatio = in.ShapeCode == "PIPE" ? in.Depth / in.t : in.hw;
        result.wallClass = classOf(result.wallRatio, steel::circularWallLimits(in.DesignFy));
        result.sectionClass = result.wallClass;
        break;
    case BendingFamily::Channel:
        // Channels use the same flange limits and zero-axial web limits as I-shapes, but are
        // graded through the class-3-or-4 rule.
        result.flangeClass = channelClassOf(in.bt, steel::iShapeFlangeLimits(in.DesignFy));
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
    switch (steel::shapeFamily(code)) {
    case steel::ShapeFamily::IShaped:
        return BendingFamily::IShaped;
    case steel::ShapeFamily::RectangularHollow:
        return BendingFamily::RectangularHollow;
    case steel::ShapeFamily::CircularHollow:
        return BendingFamily::CircularHollow;
    case steel::ShapeFamily::Channel:
    // Built-up double channels are graded exactly like single ones.
    case steel::ShapeFamily::DoubleChannel:
        return BendingFamily::Channel;
    default:
        return BendingFamily::Other;
    }
}

FlexuralClassification classifyForBending(const ClassificationInput& input) {
    return fpmath::guarded([&] { return classify(input); });
}

ClassificationInput classificationInput(const std::string& shapeCode, const steel::Section& section, double Fy) {
    // The field order follows ClassificationInput: b/t, h/w, Depth and t from the section, then
    // Fy.
    return {shapeCode, section.bt, section.hw, section.d, section.t, Fy};
}

int SectionClass(const ClassificationInput& input) { return classifyForBending(input).sectionClass; }

namespace unguarded {

int SectionClass(const ClassificationInput& input) { return classify(input).sectionClass; }

}  // namespace unguarded

}  // namespace bending
