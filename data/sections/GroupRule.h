#pragma once
// The reduced set of a shape table ("Group" = 1), which the programs keep when
// more than 300 sections pass a filter and whose curves they draw when more
// than 40 are kept: the efficient sections. A section is efficient unless
// another section of the same table has no more area (so no more weight) and
// at least the same plastic modulus Zx and radius of gyration ry, being better
// in at least one of the three. Identical sections are all efficient.
#include "sections/Section.h"

#include <vector>

namespace sections {

// 1 or 0 per section, in the order given.
std::vector<int> efficientGroup(const std::vector<Section>& sections);

}  // namespace sections
