#pragma once
// Section class for flexure alone (no axial force), 1 to 4. Classes 1 and 2
// may use the plastic moduli, 3 and 4 the elastic ones; class 4 sections are
// left out of the candidate curves. Every test is ratio <= limit, so a ratio
// equal to a limit passes.
#include "steel/ElementClass.h"
#include "steel/Section.h"

#include <string>
#include <string_view>

namespace bending {

// The groups of shape families the flexural rules tell apart (steel::ShapeFamily).
enum class BendingFamily {
    IShaped,  // equal-flanged I-shapes
    RectangularHollow,
    CircularHollow,
    Channel,  // single and built-up channels
    Other,
};

BendingFamily bendingFamily(std::string_view shapeCode);

// The values of the current shape-table row the classifier reads.
struct ClassificationInput {
    std::string ShapeCode;
    double bt = 0;     // the "b/t" column
    double hw = 0;     // the "h/w" column
    double Depth = 0;  // the "Depth" column; read for "PIPE" only
    double t = 0;      // the "t" column; read for "PIPE" only
    double DesignFy = 0;
};

// The input for a section of a table of family `shapeCode` at the yield strength Fy.
ClassificationInput classificationInput(const std::string& shapeCode, const steel::Section& section, double Fy);

struct FlexuralClassification {
    BendingFamily family = BendingFamily::Other;
    int flangeClass = 0;   // I-shaped and channel families; 0 when not tested
    int webClass = 0;      // I-shaped and channel families; 0 when not tested
    int wallClass = 0;     // hollow families; 0 when not tested
    double wallRatio = 0;  // h/w, or Depth / t for "PIPE"
    int sectionClass = 4;  // FlexuralClass
};

// A family code outside the four groups has no rule that shows its elements
// are stocky, so it is treated as slender: class 4.
// Throws fpmath::ArithmeticError on a floating-point fault (a "PIPE" row
// with t = 0, a yield strength of 0).
FlexuralClassification classifyForBending(const ClassificationInput& input);

// classifyForBending(input).sectionClass
int SectionClass(const ClassificationInput& input);

// SectionClass without a guard of its own, for a caller already under one
// fpmath::guarded (the candidate curves classify every row).
namespace unguarded {
int SectionClass(const ClassificationInput& input);
}  // namespace unguarded

}  // namespace bending
