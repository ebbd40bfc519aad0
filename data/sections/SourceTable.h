#pragma once
// The shapes file as the import reads it: the family in the first column, the
// US customary columns, then the same names again in SI units. Values are
// read by column name from the SI half (or the US half for the imperial
// names); an empty cell or an en dash means "no value".
#include "sections/CsvReader.h"

#include <optional>

namespace sections {

class SourceTable {
public:
    // Throws ImportError when the file lacks the family column or the SI half.
    explicit SourceTable(CsvTable table);

    const CsvTable& csv() const { return table_; }
    const std::vector<CsvRow>& rows() const { return table_.rows; }

    QString family(const CsvRow& row) const;
    QString metricLabel(const CsvRow& row) const;    // SI "AISC_Manual_Label"
    QString imperialLabel(const CsvRow& row) const;  // US "AISC_Manual_Label"

    // The SI value of a column times 10^exponent (the text is scaled before it
    // is converted, so 72.4 with exponent 6 gives exactly 72400000). Throws
    // ImportError naming the row and column when the value is missing or is
    // not a number.
    double number(const CsvRow& row, const QString& column, int exponent = 0) const;
    // As number(), but an absent value gives nothing.
    std::optional<double> optionalNumber(const CsvRow& row, const QString& column, int exponent = 0) const;

    bool hasValue(const CsvRow& row, const QString& column) const;

private:
    int siColumn(const QString& name) const;
    int usColumn(const QString& name) const;
    QString text(const CsvRow& row, int column) const;
    QString place(const CsvRow& row, int column) const;

    CsvTable table_;
    int siStart_ = 0;
};

// A cell that holds no value: empty or an en dash.
bool isAbsent(const QString& cell);

}  // namespace sections
