/*
 * Checks sections::parseCsv on raw bytes and readCsvFile on a missing path. Covered are the header
 * row, quoted fields holding commas, doubled quotes and line breaks, both line-end styles, and
 * ImportError messages naming the file and row.
 */
#include "sections/CsvReader.h"

#include "sections/ImportError.h"

#include <gtest/gtest.h>

using sections::parseCsv;

TEST(CsvReader, ReadsQuotedFieldsLineEndsAndByteOrderMark) {
    const QByteArray text =
        "\xEF\xBB\xBFType,Name,Note\r\n"
        "W,\"W12X65\",\"a, b\"\r\n"
        ",,\r\n"
        "C,\"say \"\"hi\"\"\",\"two\nlines\"\n"
        "L,x,\xE2\x80\x93\n\n";
    const sections::CsvTable table = parseCsv(text, "t.csv");
    EXPECT_EQ(table.header, (QStringList{"Type", "Name", "Note"}));
    ASSERT_EQ(table.rows.size(), 3u);  // the blank row is dropped
    EXPECT_EQ(table.rows[0].cells, (QStringList{"W", "W12X65", "a, b"}));
    EXPECT_EQ(table.rows[0].line, 2);
    EXPECT_EQ(table.rows[1].cells, (QStringList{"C", "say \"hi\"", "two\nlines"}));
    EXPECT_EQ(table.rows[1].line, 4);
    EXPECT_EQ(table.rows[2].line, 6);  // the quoted line break counts
    // The multibyte sequence in the last cell must come out as one character.
    EXPECT_EQ(table.rows[2].cells[2], QString(QChar(0x2013)));
}

TEST(CsvReader, RefusesMalformedFilesNamingTheRow) {
    struct Case {
        QByteArray text;
        QString message;
    };
    const Case cases[] = {
        {"A,B\n1,2\n3\n", "t.csv: row 3 has 1 columns, the header has 2"},
        {"A,B\n1,\"2\n", "t.csv: row 2: a quoted field is not closed"},
        {"", "t.csv: the file is empty"},
    };
    for (const Case& c : cases) {
        try {
            parseCsv(c.text, "t.csv");
            ADD_FAILURE() << "accepted " << c.text.toStdString();
        } catch (const sections::ImportError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(CsvReader, MissingFileIsAnImportError) {
    EXPECT_THROW(sections::readCsvFile("/nonexistent/shapes.csv"), sections::ImportError);
}
