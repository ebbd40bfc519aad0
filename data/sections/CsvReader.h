#pragma once
// Reads a comma-separated file (UTF-8, optional byte-order mark, LF or CRLF
// line ends, fields optionally in double quotes with doubled inner quotes).
// Rows whose cells are all blank are dropped; every kept row remembers its
// line number in the file so that errors can name it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace sections {

struct CsvRow {
    int line = 0;       // 1-based line of the file where the row starts
    QStringList cells;  // as many as the header has
};

struct CsvTable {
    QString source;  // file name used in messages
    QStringList header;
    std::vector<CsvRow> rows;
};

// Throws ImportError for an unterminated quote or a row whose cell count
// differs from the header's.
CsvTable parseCsv(const QByteArray& bytes, const QString& source);

// Reads and parses a file; throws ImportError when it cannot be read.
CsvTable readCsvFile(const QString& path);

}  // namespace sections
