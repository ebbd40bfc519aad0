/*
 * Writes the section database once from the project's shape tables with writeSectionDatabase, then
 * checks it through SQL queries. The checks cover the Index table's rows, titles, codes, types and
 * column map, and each shape table with its Format table. They also cover row completeness,
 * millimetre units, the prefix search on imperial names, and byte equality of a second write and
 * of any staged copy. Index rows are read in rowid order, and each names a shape table and its
 * format table, which the tests then open by name.
 */
#include "SourceData.h"
#include "SqliteQuery.h"
#include "common/TestSupport.h"
#include "sections/DatabaseWriter.h"
#include "sections/Designation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <set>

using sectionstest::query;
using sectionstest::quoted;

namespace {

// The database the generator writes from the project's shapes file, once.
const QString& database() {
    // Both are function-local statics, so the file is written on the first call and shared by
    // every later test. The directory lives until the program ends, so the file stays in place.
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.filePath("shapes.sqlite");
        sections::writeSectionDatabase(sectionstest::shapeTables(), path);
        return path;
    }();
    return file;
}

struct IndexRow {
    QString name, code, type, format, shape;
    QList<QPair<QString, QString>> map;
};

std::vector<IndexRow> indexRows() {
    const sectionstest::QueryResult r = query(database(), "SELECT * FROM \"Index\" ORDER BY rowid");
    std::vector<IndexRow> rows;
    for (const QVariantList& values : r.rows) {
        IndexRow row{values[0].toString(), values[1].toString(), values[2].toString(),
                     values[3].toString(), values[4].toString(), {}};
        // The first five columns fill the fixed fields. The remaining columns become (column name,
        // value) pairs in the Index table's column order.
        for (int c = 5; c < values.size(); ++c) row.map.append({r.columns[c], values[c].toString()});
        rows.push_back(row);
    }
    return rows;
}

QStringList columnsOf(const QString& table) {
    // LIMIT 0 returns no rows but still reports the column names.
    return query(database(), "SELECT * FROM " + quoted(table) + " LIMIT 0").columns;
}

// The member gap the programs take from a title: "c=d" gives -1, else the
// first of "8 Gap" ... "20 Gap" it contains, else 0; nothing without either word.
std::optional<double> titleGap(const QString& title) {
    // For example, a title with '12 Gap' gives 12, and one with 'c=d' gives -1 even if it also
    // names a gap. A title containing 'Gap' but none of the listed numbers gives 0.
    if (!title.contains("Gap") && !title.contains("c=d")) return std::nullopt;
    if (title.contains("c=d")) return -1.0;
    for (const int gap : {8, 10, 12, 16, 20})
        if (title.contains(QStringLiteral("%1 Gap").arg(gap))) return gap;
    return 0.0;
}

}  // namespace

TEST(SectionDatabase, TablesAndRowCounts) {
    // Expected shape tables in Index row order, each with its row count.
    const std::pair<const char*, int> expected[] = {
        {"W", 289},    {"S", 28},     {"M", 16},     {"HP", 22},    {"HSQC", 126}, {"HSQH", 126}, {"HREC", 399},
        {"HREH", 399}, {"HROC", 189}, {"HROH", 189}, {"PIPE", 51},  {"C", 32},     {"MC", 40},    {"CBB8", 72},
        {"CBB10", 72}, {"CBB12", 72}, {"CBB16", 72}, {"CBB20", 72}, {"CTT", 64},   {"WT", 289},   {"MT", 14},
        {"ST", 28},    {"L", 137},    {"LE8", 61},   {"LE10", 61},  {"LE12", 61},  {"LE16", 61},  {"LE20", 61},
        {"LL8", 76},   {"LL10", 76},  {"LL12", 76},  {"LL16", 76},  {"LL20", 76},  {"LS8", 76},   {"LS10", 76},
        {"LS12", 76},  {"LS16", 76},  {"LS20", 76}};
    const std::vector<IndexRow> rows = indexRows();
    // The Index must hold exactly these rows in this order. Each Format column is the Shape name
    // plus 'Format'.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].shape, expected[i].first);
        EXPECT_EQ(rows[i].format, QString(expected[i].first) + "Format");
        const auto count = query(database(), "SELECT count(*) FROM " + quoted(rows[i].shape));
        ASSERT_EQ(count.rows.size(), 1u);
        EXPECT_EQ(count.rows[0][0].toInt(), expected[i].second) << expected[i].first;
    }
    // Row 1 is a table every program lists: doubly symmetric, not a channel pair.
    EXPECT_EQ(rows[0].name, "W - Wide-Flange Shapes");
    EXPECT_EQ(rows[0].code, "W");
    EXPECT_EQ(rows[0].type, "DS");
}

TEST(SectionDatabase, IndexNamesTablesAndColumnsThatExist) {
    const QStringList indexColumns = columnsOf("Index");
    EXPECT_EQ(indexColumns.mid(0, 5), (QStringList{"Name", "Code", "Type", "Format", "Shape"}));
    EXPECT_EQ(indexColumns.mid(5), sections::mapColumns());
    // A map value is a column of the shape table, or '-' (allowed only for Zx and Zy), or '0'
    // (allowed only for these keys).
    const QStringList zeroable{"J", "Cw", "X", "Y", "xo", "yo"};
    std::set<QString> titles;
    for (const IndexRow& row : indexRows()) {
        EXPECT_TRUE(titles.insert(row.name).second) << "duplicate title " << row.name.toStdString();
        EXPECT_FALSE(row.name.contains('\'')) << row.name.toStdString();
        const QStringList shapeColumns = columnsOf(row.shape);
        ASSERT_FALSE(shapeColumns.isEmpty()) << row.shape.toStdString();
        ASSERT_FALSE(columnsOf(row.format).isEmpty()) << row.format.toStdString();
        for (const auto& [key, value] : row.map) {
            const std::string where = row.shape.toStdString() + " " + key.toStdString();
            if (value == "-")
                EXPECT_TRUE(key == "Zx" || key == "Zy") << where;
            else if (value == "0")
                EXPECT_TRUE(zeroable.contains(key)) << where;
            else
                EXPECT_TRUE(shapeColumns.contains(value)) << where << " names " << value.toStdString();
        }
        for (const char* column : {"Designation", "Name Imperial", "Group", "Filter"})
            EXPECT_TRUE(shapeColumns.contains(column)) << row.shape.toStdString();
        if (row.code == "L") {
            EXPECT_TRUE(shapeColumns.contains("rx'"));
            EXPECT_TRUE(shapeColumns.contains("ry'"));
        }
        // The criterion on the design force is written with the literal column "Area".
        EXPECT_EQ(row.map.front(), (QPair<QString, QString>{"Area", "Area"}));
    }
}

TEST(SectionDatabase, TitlesCodesAndTypesFollowTheProgramsRules) {
    // A code missing from this map fails the row at the ASSERT below.
    const std::map<QString, QString> typeOf{{"W", "DS"},   {"S", "DS"},   {"M", "DS"},    {"HP", "DS"},  {"HSQ", "DS"},
                                            {"HRE", "DS"}, {"HRO", "DS"}, {"PIPE", "DS"}, {"CBB", "DS"}, {"CTT", "DS"},
                                            {"C", "SX"},   {"MC", "SX"},  {"WT", "SY"},   {"LE", "SY"},  {"LL", "SY"},
                                            {"LS", "SY"},  {"L", "AS"}};
    int classH = 0;
    for (const IndexRow& row : indexRows()) {
        const std::string name = row.name.toStdString();
        ASSERT_TRUE(typeOf.count(row.code)) << name;
        EXPECT_EQ(row.type, typeOf.at(row.code)) << name;
        const bool hollow = row.code == "HSQ" || row.code == "HRE" || row.code == "HRO";
        if (row.name.contains("Class H")) {
            EXPECT_TRUE(hollow) << name;
            ++classH;
        }
        const std::optional<double> gap = titleGap(row.name);
        const bool paired = row.code == "CBB" || row.code == "LE" || row.code == "LL" || row.code == "LS";
        // Only the paired and toe-to-toe tables are queried. The other rows get an empty result
        // that is never read.
        const auto r = paired || row.code == "CTT" ? query(database(), "SELECT d, b, Iy, Sy FROM " + quoted(row.shape))
                                                   : sectionstest::QueryResult{};
        // Sy = Iy/(b + g/2) rearranges to g = 2(Iy/Sy - b), which is compared with the title's
        // gap. For example, Iy/Sy = 110 with b = 105 gives g = 10.
        if (paired) {
            ASSERT_TRUE(gap.has_value()) << name;
            ASSERT_GT(*gap, 0) << name;
            // The rows were derived at the gap the title gives: Sy = Iy / (b + g/2).
            for (const QVariantList& v : r.rows)
                EXPECT_NEAR(2 * (v[2].toDouble() / v[3].toDouble() - v[1].toDouble()), *gap, 1e-6) << name;
        } else if (row.code == "CTT") {
            // Toe-to-toe titles must contain 'c=d'. Each of their rows needs d greater than 2b and
            // Iy/Sy equal to d/2.
            EXPECT_EQ(gap, std::optional<double>(-1.0)) << name;
            for (const QVariantList& v : r.rows) {
                EXPECT_GT(v[0].toDouble() - 2 * v[1].toDouble(), 0) << name;
                EXPECT_NEAR(v[2].toDouble() / v[3].toDouble(), v[0].toDouble() / 2, 1e-6) << name;
            }
        } else {
            EXPECT_FALSE(gap.has_value()) << name;
        }
    }
    // Exactly three titles say 'Class H', and each belongs to a hollow family.
    EXPECT_EQ(classH, 3);
}

TEST(SectionDatabase, FormatTablesDescribeEveryColumn) {
    for (const IndexRow& row : indexRows()) {
        const QStringList shapeColumns = columnsOf(row.shape);
        const auto format = query(database(), "SELECT * FROM " + quoted(row.format) + " ORDER BY rowid");
        // Every format table has these seven columns in this order, and its Name column lists the
        // shape table's columns in the same order.
        EXPECT_EQ(format.columns,
                  (QStringList{"Name", "Visible", "Format", "Unit Str", "Minimum", "Maximum", "Increment"}));
        QStringList described;
        for (const QVariantList& f : format.rows) described << f[0].toString();
        EXPECT_EQ(described, shapeColumns) << row.format.toStdString();
        const auto shapes = query(database(), "SELECT * FROM " + quoted(row.shape));
        for (const QVariantList& f : format.rows) {
            const QString column = f[0].toString();
            const std::string where = row.format.toStdString() + " " + column.toStdString();
            const bool hidden = column == "Key" || column == "Group" || column == "Filter";
            // Key, Group and Filter are hidden with Visible 0, and every other column has Visible
            // 1.
            EXPECT_EQ(f[1].toInt(), hidden ? 0 : 1) << where;
            // Hidden columns and the two name columns carry an empty format string and skip the
            // range checks.
            if (hidden || column == "Designation" || column == "Name Imperial") {
                EXPECT_TRUE(f[2].toString().isEmpty()) << where;
                continue;
            }
            EXPECT_GE(f[2].toString().size(), 2) << where;
            const double low = f[4].toDouble(), high = f[5].toDouble(), step = f[6].toDouble();
            EXPECT_GT(step, 0) << where;
            EXPECT_LT(low, high) << where;
            // Minimum to Maximum spans at most about 200 increments. For example, a range of 0 to
            // 1000 needs a step of at least 5.
            EXPECT_LE((high - low) / step, 200.5) << where;
            const int index = static_cast<int>(shapeColumns.indexOf(column));
            // Every stored value must lie inside its column's stated range.
            for (const QVariantList& s : shapes.rows) {
                EXPECT_GE(s[index].toDouble(), low) << where;
                EXPECT_LE(s[index].toDouble(), high) << where;
            }
        }
    }
    const auto units =
        query(database(), "SELECT Name, \"Unit Str\" FROM WFormat WHERE Name IN ('Area', 'Zx', 'Ix', 'Cw', 'rx')");
    std::map<QString, QString> unit;
    for (const QVariantList& u : units.rows) unit[u[0].toString()] = u[1].toString();
    // Units are millimetre powers written with superscript digits.
    EXPECT_EQ(unit["Area"], "mm²");
    EXPECT_EQ(unit["Zx"], "mm³");
    EXPECT_EQ(unit["Ix"], "mm⁴");
    EXPECT_EQ(unit["Cw"], "mm⁶");
    EXPECT_EQ(unit["rx"], "mm");
}

TEST(SectionDatabase, ShapeRowsAreCompleteAndFoundByTheNameSearch) {
    for (const IndexRow& row : indexRows()) {
        const auto shapes = query(database(), "SELECT * FROM " + quoted(row.shape) + " ORDER BY rowid");
        const int name = static_cast<int>(shapes.columns.indexOf("Designation"));
        const int imperial = static_cast<int>(shapes.columns.indexOf("Name Imperial"));
        const int group = static_cast<int>(shapes.columns.indexOf("Group"));
        const int filter = static_cast<int>(shapes.columns.indexOf("Filter"));
        // keepX is passed to searchableName as true only for the C, MC and PIPE tables.
        const bool keepX = row.code == "C" || row.code == "MC" || row.code == "PIPE";
        std::set<QString> names;
        int grouped = 0;
        for (std::size_t i = 0; i < shapes.rows.size(); ++i) {
            const QVariantList& s = shapes.rows[i];
            const QString designation = s[name].toString();
            const std::string where = row.shape.toStdString() + " " + designation.toStdString();
            // The first column numbers the rows from 1 in rowid order with no gaps.
            EXPECT_EQ(s[0].toInt(), static_cast<int>(i + 1)) << where;
            EXPECT_TRUE(names.insert(designation).second) << "duplicate " << where;
            // Stored names must already be in searchable form, so searchableName returns them
            // unchanged.
            EXPECT_EQ(sections::searchableName(designation, keepX), designation) << where;
            const QString imperialName = s[imperial].toString();
            EXPECT_EQ(sections::searchableName(imperialName, keepX), imperialName) << where;
            EXPECT_EQ(s[filter].toInt(), 1) << where;
            EXPECT_TRUE(s[group].toInt() == 0 || s[group].toInt() == 1) << where;
            grouped += s[group].toInt();
            // No cell may be null. Real-valued cells must be finite and not negative, and the five
            // columns below must be strictly positive.
            for (int c = 0; c < s.size(); ++c) {
                ASSERT_FALSE(s[c].isNull()) << where << " " << shapes.columns[c].toStdString();
                if (s[c].typeId() == QMetaType::Double) {
                    EXPECT_TRUE(std::isfinite(s[c].toDouble())) << where;
                    EXPECT_GE(s[c].toDouble(), 0) << where << " " << shapes.columns[c].toStdString();
                }
            }
            for (const char* positive : {"Area", "rx", "ry", "d", "t"})
                EXPECT_GT(s[shapes.columns.indexOf(positive)].toDouble(), 0) << where << " " << positive;
        }
        // Each table has at least one row with Group set to 1.
        EXPECT_GT(grouped, 0) << row.shape.toStdString();
    }
}

TEST(SectionDatabase, StoresMillimetreUnits) {
    const auto r = query(database(),
                         "SELECT Area, Zx, Ix, Cw, \"b/t\", \"h/w\", \"Name Imperial\" FROM W "
                         "WHERE Designation = 'W310x97'");
    ASSERT_EQ(r.rows.size(), 1u);
    // W310x97 is stored in millimetre units, e.g. Zx 1.59e6 mm³. Its b/t is 305/(2·15.4) ≈ 9.90,
    // and its h/w is (307 - 30.8)/9.91 ≈ 27.87.
    EXPECT_EQ(r.rows[0][0].toDouble(), 12300.0);
    EXPECT_EQ(r.rows[0][1].toDouble(), 1.59e6);
    EXPECT_EQ(r.rows[0][2].toDouble(), 222e6);
    EXPECT_EQ(r.rows[0][3].toDouble(), 1550e9);
    EXPECT_DOUBLE_EQ(r.rows[0][4].toDouble(), 305 / (2 * 15.4));
    EXPECT_DOUBLE_EQ(r.rows[0][5].toDouble(), (307 - 2 * 15.4) / 9.91);
    EXPECT_EQ(r.rows[0][6].toString(), "W12x65");
}

// A name typed in any letter case, put into the search's form, finds the
// imperial name from its start.
TEST(SectionDatabase, TypedImperialNamesAreFound) {
    const struct {
        const char* table;
        const char* typed;
        bool keepX;
        const char* found;
    } cases[] = {
        {"W", "w12x65", false, "W12x65"},
        {"L", "l8x6x1", false, "L8x6X1"},
        {"HSQC", "hss5x5x5/16", false, "HSS5x5X5/16"},
        {"C", "c15x50", true, "C15X50"},
        {"PIPE", "pipe26std", true, "PIPE26STD"},
    };
    for (const auto& c : cases) {
        // The typed name is put into search form first, e.g. 'w12x65' becomes 'W12x65'. It is then
        // matched against the start of each imperial name with a substr of the same length, and
        // the first row found is compared.
        const QString search = sections::searchableName(c.typed, c.keepX);
        const auto r = query(database(), "SELECT \"Name Imperial\" FROM " + quoted(c.table) +
                                             " WHERE substr(\"Name Imperial\", 1, " + QString::number(search.size()) +
                                             ") = '" + search + "'");
        ASSERT_FALSE(r.rows.empty()) << c.typed;
        EXPECT_EQ(r.rows[0][0].toString(), c.found) << c.typed;
    }
}

TEST(SectionDatabase, GenerationIsDeterministic) {
    QTemporaryDir dir;
    const QString again = dir.filePath("again.sqlite");
    sections::writeSectionDatabase(sectionstest::shapeTables(), again);
    // Writing the same tables again must give the same bytes.
    EXPECT_EQ(testsupport::readFile(again), testsupport::readFile(database()));
}

TEST(SectionDatabase, BuildWroteTheSameDatabaseIntoTheInstallTree) {
    const QString staged = QDir(QString::fromLocal8Bit(qgetenv("SUITE_STAGE"))).filePath("database/shapes.sqlite");
    // Skipped when SUITE_STAGE is unset or holds no database/shapes.sqlite.
    if (qgetenv("SUITE_STAGE").isEmpty() || !QFile::exists(staged)) GTEST_SKIP() << "no staged database";
    EXPECT_EQ(testsupport::readFile(staged), testsupport::readFile(database()));
}
