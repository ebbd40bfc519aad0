/*
 * Sorts a shape code into the I-shaped, rectangular hollow or circular hollow family by exact
 * comparison; a code in none of the lists gets false from all three.
 */
#include "beam_column/ShapeFamily.h"

namespace beam_column {

bool isIShapedFamily(std::string_view code) {
    return code == "W" || code == "S" || code == "M" || code == "WWF" || code == "HP" ||
           code == "SLB";
}

bool isRectangularHollowFamily(std::string_view code) { return code == "HRE" || code == "HSQ"; }

bool isCircularHollowFamily(std::string_view code) { return code == "HRO" || code == "PIPE"; }

}  // namespace beam_column
