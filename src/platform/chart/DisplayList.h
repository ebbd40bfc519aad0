#pragma once
// The picture of a chart as a list of items in drawing order: line starts,
// line continuations and marks at world coordinates. Every item takes the
// list's current class number and colour when it is added; a class can be
// recoloured as a whole afterwards.
//
// A continuation draws from the point of the nearest line item before it
// (marks in between do not move the pen); one with no line item before it
// only sets the pen.
#include <QColor>

#include <cstddef>
#include <vector>

namespace chart {

enum class ItemKind { LineStart, LineTo, Mark };

struct Item {
    ItemKind kind = ItemKind::LineStart;
    int markKind = 0;  // marks only
    double x = 0;
    double y = 0;
    int itemClass = 0;
    QColor colour;
};

class DisplayList {
public:
    void moveTo(double x, double y);
    void drawTo(double x, double y);
    void mark(int markKind, double x, double y);

    void clear();
    // Does nothing on an empty list.
    void removeLast();
    // Items added later still take the current colour.
    void setClassColour(int itemClass, const QColor& colour);

    int currentClass() const { return currentClass_; }
    void setCurrentClass(int itemClass) { currentClass_ = itemClass; }
    QColor currentColour() const { return currentColour_; }
    void setCurrentColour(const QColor& colour) { currentColour_ = colour; }

    const std::vector<Item>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const Item& operator[](std::size_t index) const { return items_[index]; }

private:
    void add(ItemKind kind, int markKind, double x, double y);

    std::vector<Item> items_;
    int currentClass_ = 0;
    QColor currentColour_ = Qt::black;
};

}  // namespace chart
