#pragma once
// The initial range and step a selection criterion on a column gets: a round
// step of 1, 2 or 5 times a power of ten that cuts the column's span into
// about fifty, and the column's smallest and largest value rounded outward to
// that step.
#include <vector>

namespace sections {

struct CriterionRange {
    double minimum = 0;
    double maximum = 0;
    double increment = 0;
};

// An empty list gives 0 to 100 by 1.
CriterionRange criterionRange(const std::vector<double>& values);

}  // namespace sections
