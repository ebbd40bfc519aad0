/*
 * Tests chart::DisplayList. The list appends line starts, line continuations and marks, each
 * stamped with the current class and colour at the moment it is added. It can remove the last
 * item, clear, or recolour all items of one class.
 */
#include "platform/chart/DisplayList.h"

#include <gtest/gtest.h>

namespace {

using chart::DisplayList;
using chart::ItemKind;

// Line items carry markKind 0. The mark takes class 3 and green because those were set before it,
// while the two line items keep class 0 and black.
TEST(DisplayList, ItemsTakeTheCurrentClassAndColourWhenAdded) {
    DisplayList list;
    EXPECT_EQ(list.currentClass(), 0);
    EXPECT_EQ(list.currentColour(), QColor(Qt::black));
    list.moveTo(0, 10);
    list.drawTo(5, 8);
    list.setCurrentClass(3);
    list.setCurrentColour(QColor(0, 128, 0));
    list.mark(8, 4, 2);

    ASSERT_EQ(list.size(), 3u);
    struct Expected {
        ItemKind kind;
        int markKind;
        double x, y;
        int itemClass;
        QColor colour;
    };
    const Expected expected[] = {{ItemKind::LineStart, 0, 0, 10, 0, Qt::black},
                                 {ItemKind::LineTo, 0, 5, 8, 0, Qt::black},
                                 {ItemKind::Mark, 8, 4, 2, 3, QColor(0, 128, 0)}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].kind, expected[i].kind);
        EXPECT_EQ(list[i].markKind, expected[i].markKind);
        EXPECT_EQ(list[i].x, expected[i].x);
        EXPECT_EQ(list[i].y, expected[i].y);
        EXPECT_EQ(list[i].itemClass, expected[i].itemClass);
        EXPECT_EQ(list[i].colour, expected[i].colour);
    }
}

// Removing 25 items leaves only the line start, and further removals on an empty list do nothing.
TEST(DisplayList, RemoveLastTakesItemsFromTheEndAndIgnoresAnEmptyList) {
    DisplayList list;
    list.moveTo(0, 0);
    list.setCurrentClass(1);
    for (int j = 1; j <= 25; ++j) list.mark(11, j, j);
    for (int j = 0; j < 25; ++j) list.removeLast();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, ItemKind::LineStart);
    list.removeLast();
    list.removeLast();
    EXPECT_TRUE(list.empty());
}

// clear drops the items only, so the class and colour set before it carry on to later items.
TEST(DisplayList, ClearEmptiesTheListAndKeepsClassAndColour) {
    DisplayList list;
    list.setCurrentClass(7);
    list.setCurrentColour(Qt::red);
    list.moveTo(1, 1);
    list.drawTo(2, 2);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.currentClass(), 7);
    EXPECT_EQ(list.currentColour(), QColor(Qt::red));
}

// setClassColour recolours items already in that class but not the current colour. So the class 1
// line start added afterwards is still black, and a class without items changes nothing.
TEST(DisplayList, RecolouringAClassChangesItsItemsOnly) {
    DisplayList list;
    for (int c = 0; c < 3; ++c) {
        list.setCurrentClass(c);
        list.moveTo(0, c);
        list.drawTo(10, c);
    }
    list.setCurrentClass(1);
    list.mark(11, 5, 1);

    list.setClassColour(1, Qt::blue);
    list.moveTo(0, 9);  // added later: still the current colour

    for (const chart::Item& item : list.items()) {
        const bool recoloured = item.itemClass == 1 && item.y != 9;
        EXPECT_EQ(item.colour, recoloured ? QColor(Qt::blue) : QColor(Qt::black)) << item.itemClass << " " << item.y;
    }
    list.setClassColour(42, Qt::red);  // a class with no items
    for (const chart::Item& item : list.items()) EXPECT_NE(item.colour, QColor(Qt::red));
}

}  // namespace
