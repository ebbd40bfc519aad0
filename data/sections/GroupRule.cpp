/*
 * Flags each section 1 or 0 by testing it against every other section of the same list for
 * dominance, a pairwise check whose cost grows quadratically.
 */
#include "sections/GroupRule.h"

namespace sections {

namespace {

bool dominates(const Section& a, const Section& b) {
    const bool noWorse = a.area <= b.area && a.Zx >= b.Zx && a.ry >= b.ry;
    // Requiring a strict gain keeps identical sections from removing each other.
    const bool better = a.area < b.area || a.Zx > b.Zx || a.ry > b.ry;
    return noWorse && better;
}

}  // namespace

std::vector<int> efficientGroup(const std::vector<Section>& sections) {
    std::vector<int> group(sections.size(), 1);
    for (std::size_t i = 0; i < sections.size(); ++i)
        for (std::size_t j = 0; j < sections.size(); ++j)
            if (i != j && dominates(sections[j], sections[i])) {
                group[i] = 0;
                break;
            }
    return group;
}

}  // namespace sections
