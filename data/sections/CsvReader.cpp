/*
 * Parses CSV text in one character pass, switching between quoted and unquoted states. It counts
 * file lines as it goes, newlines inside quotes included, so each row keeps the line it starts on.
 * The first row becomes the trimmed header. Later rows are dropped when blank and rejected when
 * their cell count differs from the header's. readCsvFile only loads the bytes and passes the bare
 * file name as the message source.
 */
#include "sections/CsvReader.h"

#include "sections/ImportError.h"

#include <QFile>
#include <QFileInfo>

namespace sections {

namespace {

bool isBlankRow(const QStringList& cells) {
    for (const QString& cell : cells)
        if (!cell.trimmed().isEmpty()) return false;
    return true;
}

}  // namespace

CsvTable parseCsv(const QByteArray& bytes, const QString& source) {
    QString text = QString::fromUtf8(bytes);
    // Without this the first header name would begin with the byte-order mark and match no column
    // name.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    CsvTable table;
    table.source = source;
    std::vector<CsvRow> rows;

    CsvRow row;
    QString cell;
    int line = 1;
    row.line = 1;
    bool quoted = false;
    bool rowHasContent = false;
    auto endCell = [&] {
        row.cells << cell;
        cell.clear();
    };
    // Blank rows are pushed too; they are filtered only after the header has been taken.
    auto endRow = [&] {
        endCell();
        rows.push_back(row);
        row = CsvRow{};
        rowHasContent = false;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                // A doubled quote inside quotes is one literal quote: "a""b" gives a"b.
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    cell += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (ch == QLatin1Char('\n')) ++line;
                cell += ch;
            }
            continue;
        }
        // A quote opens quoting only at the start of a cell; a quote later in a cell is kept as
        // text.
        if (ch == QLatin1Char('"') && cell.isEmpty()) {
            quoted = true;
            rowHasContent = true;
        } else if (ch == QLatin1Char(',')) {
            endCell();
            rowHasContent = true;
        } else if (ch == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
            continue;  // the '\n' ends the row
        } else if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
            endRow();
            ++line;
            row.line = line;
        } else {
            cell += ch;
            rowHasContent = true;
        }
    }
    if (quoted) throw ImportError(QStringLiteral("%1: row %2: a quoted field is not closed").arg(source).arg(row.line));
    // Adds a last row that has no line end; a file ending in a newline gets no extra empty row.
    if (rowHasContent || !cell.isEmpty()) endRow();

    if (rows.empty()) throw ImportError(QStringLiteral("%1: the file is empty").arg(source));
    table.header = rows.front().cells;
    for (QString& name : table.header) name = name.trimmed();
    // Starts at 1 to skip the header; blank rows are skipped before the column count is checked.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        CsvRow& current = rows[r];
        if (isBlankRow(current.cells)) continue;
        if (current.cells.size() != table.header.size())
            throw ImportError(QStringLiteral("%1: row %2 has %3 columns, the header has %4")
                                  .arg(source)
                                  .arg(current.line)
                                  .arg(current.cells.size())
                                  .arg(table.header.size()));
        table.rows.push_back(std::move(current));
    }
    return table;
}

CsvTable readCsvFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return parseCsv(file.readAll(), QFileInfo(path).fileName());
}

}  // namespace sections
