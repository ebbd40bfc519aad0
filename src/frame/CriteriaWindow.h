#pragma once
// A design-quantity window of the selection criteria: the range the criterion
// of that kind allows. The design state keeps one per kind; the Graph tab
// draws them.

namespace frame {

struct CriteriaWindow {
    double Low = 0;
    double High = 0;
};

}  // namespace frame
