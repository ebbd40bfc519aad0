#pragma once
// How a grid draws the names of a column: which names its delegate had to
// shorten when painting them, and how wide the column must be to draw every
// name whole, by the style's own measures.
#include "platform/db/Field.h"
#include "platform/db/TableModel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtMath>

#include <algorithm>

namespace gridnames {

// The grid's column showing the field `fieldName`; -1 when it shows none.
inline int columnOf(const QTableView& grid, const QString& fieldName) {
    const auto* model = qobject_cast<const db::TableModel*>(grid.model());
    for (int column = 0; model && column < model->columnCount(); ++column)
        if (model->fieldOfColumn(column)->fieldName() == fieldName) return column;
    return -1;
}

// The style draws an item's text inside its text rectangle less a margin at
// each side, and elides it when its laid-out width, in fractions of a pixel,
// is more than that.
inline int textMargin(const QStyle& style, const QStyleOptionViewItem* item, const QWidget* view) {
    return style.pixelMetric(QStyle::PM_FocusFrameHMargin, item, view) + 1;
}

// Paints as the grid's own delegate does, noting each text the cell it was
// given is too narrow to show whole.
class ShortenedTextRecorder : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    mutable QStringList shortened;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle& style = item.widget ? *item.widget->style() : *QApplication::style();
        const int margin = textMargin(style, &item, item.widget);
        const QRect text =
            style.subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(margin, 0, -margin, 0);
        if (QFontMetricsF(item.font).horizontalAdvance(item.text) > text.width()) shortened << item.text;
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// Paints every row of `column`, a page at a time, and returns the names the
// cells were too narrow for. The grid is left scrolled as it was.
inline QStringList namesShortenedWhenDrawn(QTableView& grid, int column) {
    const int across = grid.horizontalScrollBar()->value();
    const int down = grid.verticalScrollBar()->value();
    ShortenedTextRecorder recorder;
    QAbstractItemDelegate* own = grid.itemDelegateForColumn(column);
    grid.setItemDelegateForColumn(column, &recorder);
    // A grid never shown gets its viewport's size when first drawn.
    grid.grab();
    const QAbstractItemModel& model = *grid.model();
    const int page = std::max(1, grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize() - 1);
    for (int row = 0; row < model.rowCount(); row += page) {
        grid.scrollTo(model.index(row, column), QAbstractItemView::PositionAtTop);
        grid.grab();
    }
    grid.setItemDelegateForColumn(column, own);
    grid.horizontalScrollBar()->setValue(across);
    grid.verticalScrollBar()->setValue(down);
    recorder.shortened.removeDuplicates();
    return recorder.shortened;
}

// The widest name `column` shows, in the grid's font.
inline QString widestName(const QTableView& grid, int column) {
    const QFontMetricsF metrics(grid.font());
    QString widest;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        const QString name = grid.model()->index(row, column).data().toString();
        if (metrics.horizontalAdvance(name) > metrics.horizontalAdvance(widest)) widest = name;
    }
    return widest;
}

// The width a column needs to draw `name` whole: the text in the grid's
// font, the style's text margins, and the pixel of the cell that the grid
// line takes.
inline int widthToDraw(const QTableView& grid, const QString& name) {
    return qCeil(QFontMetricsF(grid.font()).horizontalAdvance(name)) + 2 * textMargin(*grid.style(), nullptr, &grid) +
           (grid.showGrid() ? 1 : 0);
}

}  // namespace gridnames
