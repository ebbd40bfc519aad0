/*
 * Tests the layout of the status bar panel that shows the selected section, and how TStatusBar
 * places its panels and hands owner-drawn ones to OnDrawPanel. sectionPanelLayout returns the
 * texts, colours and rectangles for a panel rectangle. OnMeasurePanel lets a panel ask for more
 * width, which is taken from the panel before it.
 */
#include "frame/StatusBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace frame;

TEST(SectionPanel, TextsColoursAndRectangles) {
    const QRect panel(377, 1, 250, 17);
    const SectionPanelLayout ok = sectionPanelLayout(panel, QStringLiteral("W310x97"), true);
    EXPECT_EQ(ok.shapeText, QStringLiteral("Selected Shape: W310x97"));
    EXPECT_EQ(ok.shapeColor, QColor(0, 0, 255));
    EXPECT_EQ(ok.statusText, QStringLiteral("OK"));
    EXPECT_EQ(ok.statusColor, QColor(0, 0, 0));
    // Name part: the panel less 70 pixels on the right; status part from 2
    // pixels after it to the panel's end.
    EXPECT_EQ(ok.shapeRect, QRect(377, 1, 180, 17));
    EXPECT_EQ(ok.statusRect, QRect(559, 1, 68, 17));

    const SectionPanelLayout notOk = sectionPanelLayout(panel, QString(), false);
    EXPECT_EQ(notOk.shapeText, QStringLiteral("Selected Shape: "));
    EXPECT_EQ(notOk.statusText, QStringLiteral("NOT OK"));
    EXPECT_EQ(notOk.statusColor, QColor(255, 0, 0));
}

// The name is not shortened to fit the panel: all 120 characters follow the prefix.
TEST(SectionPanel, LongNameIsKeptWhole) {
    const QString name(120, QLatin1Char('W'));
    EXPECT_EQ(sectionPanelLayout(QRect(0, 0, 250, 17), name, true).shapeText,
              QStringLiteral("Selected Shape: ") + name);
}

// The last panel ignores its own width of 75 and fills the rest of the bar: 629 - 375 = 254. Only
// the panel flagged true reaches the handler during painting, so x 500 is green and x 200 is not.
TEST(StatusBar, LastPanelRunsToTheRightEndAndOwnerDrawnPanelsGoToTheHandler) {
    TStatusBar bar;
    bar.resize(629, 19);
    bar.Panels = {TStatusPanel{QStringLiteral("Table"), 375, false}, TStatusPanel{QStringLiteral("Select"), 75, true}};
    EXPECT_EQ(bar.panelRect(0), QRect(0, 0, 375, 19));
    EXPECT_EQ(bar.panelRect(1), QRect(375, 0, 254, 19));

    QList<int> drawn;
    bar.OnDrawPanel = [&](QPainter& painter, int panel, const QRect& rect) {
        drawn << panel;
        painter.fillRect(rect, Qt::green);
    };
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(drawn, QList<int>{1});
    EXPECT_EQ(image.pixelColor(500, 9), QColor(Qt::green));
    EXPECT_NE(image.pixelColor(200, 9), QColor(Qt::green));
}

TEST(StatusBar, APanelThatNeedsMoreRoomTakesItFromThePanelBefore) {
    TStatusBar bar;
    bar.resize(629, 19);
    bar.Panels = {TStatusPanel{QStringLiteral("Table"), 375, false}, TStatusPanel{QStringLiteral("Select"), 75, true}};
    const QString name = QStringLiteral("2L3-1/2X2-1/2X5/16X3/8LLBB");
    // The width asked for is the advance of the prefixed name plus 73 pixels.
    const int need = sectionPanelWidth(bar.fontMetrics(), name);
    EXPECT_EQ(need, bar.fontMetrics().horizontalAdvance(QStringLiteral("Selected Shape: ") + name) + 73);

    // Needs within the panel's width change nothing; a larger need moves the
    // border between the panels; no panel goes below nothing.
    const struct {
        int need;
        QRect table;
        QRect select;
    } cases[] = {
        {0, {0, 0, 375, 19}, {375, 0, 254, 19}},
        {254, {0, 0, 375, 19}, {375, 0, 254, 19}},
        {300, {0, 0, 329, 19}, {329, 0, 300, 19}},
        {1000, {0, 0, 0, 19}, {0, 0, 629, 19}},
    };
    // A need of 300 exceeds the 254 available by 46, so the border moves from 375 to 329. A need
    // of 1000 exceeds the whole 629, so the first panel's width drops to 0 rather than below.
    for (const auto& c : cases) {
        // The handler captures the case by reference, so it is replaced each round so that it
        // reports the current need for panel 1.
        bar.OnMeasurePanel = [&](int panel) { return panel == 1 ? c.need : 0; };
        EXPECT_EQ(bar.panelRect(0), c.table) << c.need;
        EXPECT_EQ(bar.panelRect(1), c.select) << c.need;
    }
}
