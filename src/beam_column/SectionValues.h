#pragma once
// The design state keeps a section as 17 numbers; the rules read it as a
// steel::Section. Whoever reads the shape table has already resolved its
// column map.
#include "steel/Section.h"

#include <array>

namespace beam_column {

// The 17 numbers in the order A, rx, ry, d, b, t, w, b/t, h/w, Ix, Sx, Zx, Iy,
// Sy, Zy, J, Cw; every other member of the section stays 0.
steel::Section sectionFromProperties(const std::array<double, 17>& properties);

}  // namespace beam_column
