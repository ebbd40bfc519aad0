/*
 * Finds a shape code by exact, linear comparison through shapeCodes, where the first match
 * decides; an unlisted code gives Unknown and counts as not welded.
 */
#include "steel/ShapeCodes.h"

namespace steel {

namespace {

const ShapeCode* find(std::string_view code) {
    for (const ShapeCode& entry : shapeCodes) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

}  // namespace

ShapeFamily shapeFamily(std::string_view code) {
    const ShapeCode* entry = find(code);
    return entry ? entry->family : ShapeFamily::Unknown;
}

bool isWelded(std::string_view code) {
    const ShapeCode* entry = find(code);
    return entry && entry->welded;
}

}  // namespace steel
