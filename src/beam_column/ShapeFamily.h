#pragma once
// Shape family codes as the index table names them. Codes are compared
// exactly, case included.
#include <string_view>

namespace beam_column {

// W, S, M, WWF, HP, SLB.
bool isIShapedFamily(std::string_view shapeCode);
// HRE, HSQ.
bool isRectangularHollowFamily(std::string_view shapeCode);
// HRO, PIPE.
bool isCircularHollowFamily(std::string_view shapeCode);

}  // namespace beam_column
