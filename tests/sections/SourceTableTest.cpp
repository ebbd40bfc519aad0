/*
 * Tests the source-table reader over small inline CSV text and over the real shapes file. SI
 * values and labels come from the second copy of each duplicated column name, and scaled reads
 * stay exact. Bad or missing cells raise ImportError with a message naming the file, row,
 * designation and column, and a file without an SI half is refused.
 */
#include "sections/SourceTable.h"

#include "SourceData.h"
#include "common/TestSupport.h"
#include "sections/ImportError.h"
#include "sections/ShapeTables.h"

#include <gtest/gtest.h>

#include <QFile>

using sections::SourceTable;

namespace {

// Two US columns and their SI twins, as the shapes file lays them out.
SourceTable smallSource(const QByteArray& siArea) {
    // The label and area columns appear twice, US first and then SI, and Ix appears once, after
    // them. So the SI "A" is column 7, and the data row is row 2 when the header is counted.
    const QByteArray text =
        "Type,EDI_Std_Nomenclature,AISC_Manual_Label,A,EDI_Std_Nomenclature,AISC_Manual_Label,A,Ix\n"
        "W,W12X65,W12X65,19.1,W310X97,W310X97," +
        siArea + ",72.4\n";
    return SourceTable(sections::parseCsv(text, "s.csv"));
}

}  // namespace

TEST(SourceTable, ReadsSiValuesScaledExactly) {
    const SourceTable source = smallSource("12300");
    const sections::CsvRow& row = source.rows().front();
    EXPECT_EQ(source.metricLabel(row), "W310X97");
    EXPECT_EQ(source.imperialLabel(row), "W12X65");
    EXPECT_EQ(source.number(row, "A"), 12300.0);
    // The third argument scales by a power of ten, here 6: "72.4" must come out exactly 72400000.
    EXPECT_EQ(source.number(row, "Ix", 6), 72400000.0);  // not 72.4 * 1e6
}

TEST(SourceTable, BadOrMissingValuesNameRowAndColumn) {
    struct Case {
        QByteArray cell;
        QString message;
    };
    // A letter among the digits and exponent notation both count as not a number. An empty cell
    // and the three-byte cell both count as missing.
    const Case cases[] = {
        {"12x00", "s.csv: row 2 (W310X97), column \"A\" (column 7): '12x00' is not a number"},
        {"1e5", "s.csv: row 2 (W310X97), column \"A\" (column 7): '1e5' is not a number"},
        {"\xE2\x80\x93", "s.csv: row 2 (W310X97), column \"A\" (column 7): the value is missing"},
        {"", "s.csv: row 2 (W310X97), column \"A\" (column 7): the value is missing"},
    };
    for (const Case& c : cases) {
        const SourceTable source = smallSource(c.cell);
        try {
            // Every case must throw, so reaching the next line means the bad cell was accepted.
            source.number(source.rows().front(), "A");
            ADD_FAILURE() << "accepted " << c.cell.toStdString();
        } catch (const sections::ImportError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    const SourceTable source = smallSource("1");
    // Zx has no column in the small file, so asking for it throws as well. optionalNumber gives an
    // empty optional for a missing value instead of throwing.
    EXPECT_THROW(source.number(source.rows().front(), "Zx"), sections::ImportError);
    EXPECT_FALSE(source.optionalNumber(smallSource("\xE2\x80\x93").rows().front(), "A").has_value());
}

TEST(SourceTable, FileWithoutSiHalfIsRefused) {
    // The first header has no duplicated SI columns, and the second lacks the expected label
    // columns altogether.
    EXPECT_THROW(SourceTable(sections::parseCsv("Type,EDI_Std_Nomenclature,A\nW,W12X65,1\n", "s.csv")),
                 sections::ImportError);
    EXPECT_THROW(SourceTable(sections::parseCsv("Name,A\nW,1\n", "s.csv")), sections::ImportError);
}

// A bad cell in the real file stops the whole build of the tables with a
// message that leads to it.
TEST(SourceTable, BadCellInTheShapesFileStopsTheImport) {
    QByteArray text = testsupport::readFile(sectionstest::sourceCsvPath());
    // Finds the W310X97 row by its labels, mass and area. The matched text is 28 characters, the
    // length each patch below overwrites.
    const qsizetype at = text.indexOf(",W310X97,W310X97,97.0,12300,");
    ASSERT_GT(at, 0);
    // "12,00" is as long as "12300", so the row keeps its length and the same offset can be
    // patched again.
    text.replace(at, 28, ",W310X97,W310X97,97.0,12,00,");
    // The extra comma gives the row one column too many.
    try {
        sections::parseCsv(text, "shapes.csv");
        ADD_FAILURE() << "accepted a row with an extra column";
    } catch (const sections::ImportError& error) {
        EXPECT_TRUE(error.message().startsWith("shapes.csv: row ")) << error.message().toStdString();
    }
    // The second patch writes over the first in place. With no extra comma the row parses, so the
    // error surfaces only when buildShapeTables reads the area.
    text.replace(at, 28, ",W310X97,W310X97,97.0,12O00,");
    const SourceTable source(sections::parseCsv(text, "shapes.csv"));
    try {
        sections::buildShapeTables(source);
        ADD_FAILURE() << "built tables from a bad area";
    } catch (const sections::ImportError& error) {
        EXPECT_TRUE(error.message().contains("(W310X97), column \"A\"")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("'12O00' is not a number")) << error.message().toStdString();
    }
}
