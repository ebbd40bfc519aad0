/*
 * Wraps a parsed CSV whose header holds each name twice, first in US units and then in SI. The
 * constructor finds where the SI half starts; SI lookups search from there, and US lookups only
 * before it. Every numeric read passes through optionalNumber, and every error names its cell
 * through place().
 */
#include "sections/SourceTable.h"

#include "sections/ImportError.h"

#include <QLocale>

namespace sections {

namespace {

const QString nameColumn = QStringLiteral("EDI_Std_Nomenclature");
const QString labelColumn = QStringLiteral("AISC_Manual_Label");

}  // namespace

// Trims first, so a cell of spaces alone, or a dash with spaces around it, also counts as absent.
bool isAbsent(const QString& cell) {
    const QString value = cell.trimmed();
    return value.isEmpty() || value == QString(QChar(0x2013));
}

SourceTable::SourceTable(CsvTable table) : table_(std::move(table)) {
    const QStringList& header = table_.header;
    // family() reads column 0, so the first header cell must be "Type".
    if (header.isEmpty() || header.front() != QLatin1String("Type"))
        throw ImportError(QStringLiteral("%1: the first column must be \"Type\"").arg(table_.source));
    const int first = static_cast<int>(header.indexOf(nameColumn));
    // The second occurrence of the name column marks the start of the SI half; a header that holds
    // it once or not at all is rejected.
    const int second = first < 0 ? -1 : static_cast<int>(header.indexOf(nameColumn, first + 1));
    if (second < 0)
        throw ImportError(
            QStringLiteral("%1: the header lacks the SI columns (a second \"%2\")").arg(table_.source, nameColumn));
    siStart_ = second;
}

int SourceTable::siColumn(const QString& name) const {
    // Searching from siStart_ skips the US copy of the same name.
    const int index = static_cast<int>(table_.header.indexOf(name, siStart_));
    if (index < 0) throw ImportError(QStringLiteral("%1: the header has no SI column \"%2\"").arg(table_.source, name));
    return index;
}

int SourceTable::usColumn(const QString& name) const {
    const int index = static_cast<int>(table_.header.indexOf(name));
    // A name found only at or beyond siStart_ exists only in the SI half and is refused.
    if (index < 0 || index >= siStart_)
        throw ImportError(QStringLiteral("%1: the header has no US column \"%2\"").arg(table_.source, name));
    return index;
}

QString SourceTable::text(const CsvRow& row, int column) const { return row.cells.value(column).trimmed(); }

QString SourceTable::place(const CsvRow& row, int column) const {
    // The label is left out when the row has none, and the column is given both by header name and
    // one-based.
    const QString label = text(row, siColumn(labelColumn));
    return QStringLiteral("%1: row %2%3, column \"%4\" (column %5)")
        .arg(table_.source)
        .arg(row.line)
        .arg(label.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(label))
        .arg(table_.header.value(column))
        .arg(column + 1);
}

QString SourceTable::family(const CsvRow& row) const { return text(row, 0); }

QString SourceTable::metricLabel(const CsvRow& row) const {
    const int column = siColumn(labelColumn);
    const QString value = text(row, column);
    if (isAbsent(value)) throw ImportError(place(row, column) + QStringLiteral(": the designation is missing"));
    return value;
}

QString SourceTable::imperialLabel(const CsvRow& row) const {
    const int column = usColumn(labelColumn);
    const QString value = text(row, column);
    if (isAbsent(value)) throw ImportError(place(row, column) + QStringLiteral(": the designation is missing"));
    return value;
}

bool SourceTable::hasValue(const CsvRow& row, const QString& column) const {
    return !isAbsent(text(row, siColumn(column)));
}

std::optional<double> SourceTable::optionalNumber(const CsvRow& row, const QString& column, int exponent) const {
    const int index = siColumn(column);
    const QString value = text(row, index);
    if (isAbsent(value)) return std::nullopt;
    bool ok = false;
    // Only plain decimals: the exponent below is ours, never the file's.
    bool plain = !value.isEmpty();
    // A comma, a letter or an exponent of the file's own makes plain false, which leaves ok false,
    // so "1,234" or "1e5" throws as not a number.
    for (const QChar ch : value)
        if (!ch.isDigit() && ch != QLatin1Char('.') && ch != QLatin1Char('-') && ch != QLatin1Char('+')) plain = false;
    // The C locale fixes '.' as the decimal point; "2.5" with exponent 3 becomes "2.5e3", which is
    // 2500.
    const double result = plain ? QLocale::c().toDouble(value + QStringLiteral("e%1").arg(exponent), &ok) : 0.0;
    if (!ok) throw ImportError(place(row, index) + QStringLiteral(": '%1' is not a number").arg(value));
    return result;
}

double SourceTable::number(const CsvRow& row, const QString& column, int exponent) const {
    const std::optional<double> value = optionalNumber(row, column, exponent);
    if (!value) throw ImportError(place(row, siColumn(column)) + QStringLiteral(": the value is missing"));
    return *value;
}

}  // namespace sections
