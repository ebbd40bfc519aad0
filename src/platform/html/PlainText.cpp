#include "platform/html/PlainText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace html {

namespace {

// Where a block stands: the innermost table holding it and its cell there.
struct Place {
    const QTextTable* table = nullptr;
    int row = -1;
    int column = -1;
};

Place placeOf(const QTextBlock& block) {
    const QTextCursor cursor(block);
    const QTextTable* table = cursor.currentTable();
    if (!table) return {};
    const QTextTableCell cell = table->cellAt(block.position());
    return {table, cell.row(), cell.column()};
}

// What goes between two blocks: a tab between cells of one row, a space
// between paragraphs of one cell, otherwise a new line.
QChar separator(const Place& before, const Place& after) {
    if (!before.table || before.table != after.table || before.row != after.row) return QLatin1Char('\n');
    return before.column == after.column ? QLatin1Char(' ') : QLatin1Char('\t');
}

// Pictures leave nothing behind; a line break inside a table cell becomes a
// space, so that the cell's row stays on one line.
QString cleaned(QString text, bool inTable) {
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::LineSeparator, inTable ? QLatin1Char(' ') : QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

QString rangeText(const QTextDocument& document, int start, int end) {
    QString text;
    Place previous;
    bool first = true;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        const int from = std::max(start, block.position());
        const int to = std::min(end, block.position() + block.length() - 1);
        const Place here = placeOf(block);
        // The empty paragraphs the document keeps around a table are no
        // text of the report; an empty cell is, as a column of its row.
        if (!here.table && block.length() == 1) continue;
        if (!first) text += separator(previous, here);
        text += cleaned(block.text().mid(from - block.position(), std::max(0, to - from)), here.table != nullptr);
        previous = here;
        first = false;
    }
    return text;
}

// A rectangle of table cells, chosen by dragging across them.
QString cellsText(const QTextCursor& selection) {
    int firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    selection.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
    const QTextTable* table = selection.currentTable();
    QString text;
    for (int row = firstRow; table && row < firstRow + rows; ++row) {
        if (row > firstRow) text += QLatin1Char('\n');
        for (int column = firstColumn; column < firstColumn + columns; ++column) {
            if (column > firstColumn) text += QLatin1Char('\t');
            const QTextTableCell cell = table->cellAt(row, column);
            // A cell spanning several columns is written once.
            if (cell.column() != column || cell.row() != row) continue;
            text += rangeText(*selection.document(), cell.firstPosition(), cell.lastPosition())
                        .replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
    }
    return text;
}

}  // namespace

QString plainTextOf(const QTextCursor& selection) {
    if (!selection.hasSelection()) return {};
    if (selection.hasComplexSelection()) return cellsText(selection);
    return rangeText(*selection.document(), selection.selectionStart(), selection.selectionEnd());
}

}  // namespace html
