/*
 * Records items by appending each one with the list's current class and colour. Line items carry
 * mark kind 0. Recolouring rewrites the stored items in place and leaves the current colour as it
 * is.
 */
#include "platform/chart/DisplayList.h"

namespace chart {

void DisplayList::moveTo(double x, double y) { add(ItemKind::LineStart, 0, x, y); }

void DisplayList::drawTo(double x, double y) { add(ItemKind::LineTo, 0, x, y); }

void DisplayList::mark(int markKind, double x, double y) { add(ItemKind::Mark, markKind, x, y); }

void DisplayList::clear() { items_.clear(); }

void DisplayList::removeLast() {
    if (!items_.empty()) items_.pop_back();
}

void DisplayList::setClassColour(int itemClass, const QColor& colour) {
    for (Item& item : items_)
        if (item.itemClass == itemClass) item.colour = colour;
}

void DisplayList::add(ItemKind kind, int markKind, double x, double y) {
    items_.push_back(Item{kind, markKind, x, y, currentClass_, currentColour_});
}

}  // namespace chart
