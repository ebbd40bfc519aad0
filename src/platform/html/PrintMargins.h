#pragma once
// The four print margins of a report, in centimetres from the paper's edges.

namespace html {

struct PrintMargins {
    double left = 2.0;
    double top = 2.0;
    double right = 2.0;
    double bottom = 2.0;

    bool operator==(const PrintMargins&) const = default;
};

}  // namespace html
