#pragma once
// The shape codes of the index table and the families the design rules group
// them into. Codes are compared exactly, case included; a code outside the
// table belongs to no family.
#include <array>
#include <string_view>

namespace steel {

enum class ShapeFamily {
    IShaped,            // "W", "S", "M", "HP", "WWF", "SLB": equal flanges
    UnequalFlangeI,     // "WRF": I-shape with a narrower second flange (b1)
    Tee,                // "WT", "WWT"
    Channel,            // "C", "MC"
    DoubleChannel,      // "CBB" back to back, "CTT" toe to toe
    Angle,              // "L"
    DoubleAngle,        // "LE", "LL", "LS"
    RectangularHollow,  // "HSQ", "HRE"
    CircularHollow,     // "HRO", "PIPE"
    Unknown,            // not a code of the table
};

struct ShapeCode {
    std::string_view code;
    ShapeFamily family;
    bool welded;  // built up by welding: "WWF", "WRF", "WWT"
};

// Every shape code, in the order the index table lists the families.
inline constexpr std::array<ShapeCode, 21> shapeCodes{{
    {"W", ShapeFamily::IShaped, false},
    {"S", ShapeFamily::IShaped, false},
    {"M", ShapeFamily::IShaped, false},
    {"HP", ShapeFamily::IShaped, false},
    {"WWF", ShapeFamily::IShaped, true},
    {"SLB", ShapeFamily::IShaped, false},
    {"WRF", ShapeFamily::UnequalFlangeI, true},
    {"WT", ShapeFamily::Tee, false},
    {"WWT", ShapeFamily::Tee, true},
    {"C", ShapeFamily::Channel, false},
    {"MC", ShapeFamily::Channel, false},
    {"CBB", ShapeFamily::DoubleChannel, false},
    {"CTT", ShapeFamily::DoubleChannel, false},
    {"L", ShapeFamily::Angle, false},
    {"LE", ShapeFamily::DoubleAngle, false},
    {"LL", ShapeFamily::DoubleAngle, false},
    {"LS", ShapeFamily::DoubleAngle, false},
    {"HSQ", ShapeFamily::RectangularHollow, false},
    {"HRE", ShapeFamily::RectangularHollow, false},
    {"HRO", ShapeFamily::CircularHollow, false},
    {"PIPE", ShapeFamily::CircularHollow, false},
}};

// The family of a code; Unknown for a code outside the table.
ShapeFamily shapeFamily(std::string_view code);

// "WWF", "WRF", "WWT".
bool isWelded(std::string_view code);

// The groupings the rules test.
// Equal-flanged I-shapes: "W", "S", "M", "HP", "WWF", "SLB".
inline bool isIShaped(std::string_view code) { return shapeFamily(code) == ShapeFamily::IShaped; }
// I-shapes of either kind (their elements are flange and web): the above and "WRF".
inline bool hasIShapeElements(std::string_view code) {
    const ShapeFamily family = shapeFamily(code);
    return family == ShapeFamily::IShaped || family == ShapeFamily::UnequalFlangeI;
}
// "HSQ", "HRE".
inline bool isRectangularHollow(std::string_view code) { return shapeFamily(code) == ShapeFamily::RectangularHollow; }
// "HRO", "PIPE".
inline bool isCircularHollow(std::string_view code) { return shapeFamily(code) == ShapeFamily::CircularHollow; }
// Single and built-up channels: "C", "MC", "CBB", "CTT".
inline bool isChannelLike(std::string_view code) {
    const ShapeFamily family = shapeFamily(code);
    return family == ShapeFamily::Channel || family == ShapeFamily::DoubleChannel;
}
// "WT", "WWT".
inline bool isTee(std::string_view code) { return shapeFamily(code) == ShapeFamily::Tee; }
// Single and double angles: "L", "LE", "LL", "LS".
inline bool isAngleLike(std::string_view code) {
    const ShapeFamily family = shapeFamily(code);
    return family == ShapeFamily::Angle || family == ShapeFamily::DoubleAngle;
}

}  // namespace steel
