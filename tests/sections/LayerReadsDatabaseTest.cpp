// The generated database read the way the programs read it: through the
// alias "SHAPE" and the database layer's filter language, with the column
// names of the shipped tables ("b/t", "rx'", "Designation" …).
#include "SourceData.h"
#include "platform/db/Table.h"
#include "sections/DatabaseWriter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Each test gets its own temporary directory and a freshly written database, so no filter result
// depends on what another test wrote.
class LayerReadsDatabase : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The file is written before the environment points at it, so the first Table opened
        // through the "SHAPE" alias finds a complete database.
        sections::writeSectionDatabase(sectionstest::shapeTables(), dir_.filePath("shapes.sqlite"));
        // The previous values are kept so TearDown can put the environment back for any later test
        // in the same process.
        savedShapeDir_ = qgetenv("SUITE_SHAPE_DIR");
        savedConfig_ = qgetenv("SUITE_DB_CONFIG");
        qputenv("SUITE_SHAPE_DIR", dir_.path().toUtf8());
        // The config path lies inside the new directory and the fixture never creates that file.
        qputenv("SUITE_DB_CONFIG", dir_.filePath("no-such-engine.cfg").toUtf8());
    }
    void TearDown() override {
        restore("SUITE_SHAPE_DIR", savedShapeDir_);
        restore("SUITE_DB_CONFIG", savedConfig_);
    }
    // qgetenv gives a null array for an unset variable, so that case is unset again rather than
    // set to an empty string, which would still count as set.
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    // The filter is applied after the table is opened. recordCount then counts only the records
    // that pass it.
    int count(const QString& table, const QString& filter) {
        db::Table t;
        t.setDatabaseName("SHAPE");
        t.setTableName(table);
        t.open();
        t.setFilter(filter);
        t.setFiltered(true);
        return t.recordCount();
    }

    QTemporaryDir dir_;
    QByteArray savedShapeDir_, savedConfig_;
};

// Gives each database count an independent expected value, computed from the in-memory table built
// from the same source. table.group runs parallel to table.sections by index.
int countWhere(const QString& shape, const std::function<bool(const sections::Section&, int group)>& pass) {
    const sections::ShapeTable& table = sectionstest::table(shape);
    int n = 0;
    for (std::size_t i = 0; i < table.sections.size(); ++i) n += pass(table.sections[i], table.group[i]) ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(LayerReadsDatabase, IndexOpensThroughTheAliasAndNamesItsTables) {
    db::Table index;
    index.setDatabaseName("SHAPE");
    index.setTableName("Index.db");
    index.open();
    EXPECT_EQ(index.recordCount(), 38);
    index.first();
    EXPECT_EQ(index.fieldByName("Name").asString(), "W - Wide-Flange Shapes");
    index.setFilter("Name = 'CTT c=d - Channels Toe to Toe, c=d'");
    index.setFiltered(true);
    ASSERT_EQ(index.recordCount(), 1);
    EXPECT_EQ(index.fieldByName("Shape").asString(), "CTT");
    EXPECT_EQ(index.fieldByName("Format").asString(), "CTTFormat");
}

// Each filter is paired with a predicate on the matching field: "b/t" maps to bt, "rx'" to
// rxPrincipal, and the round tubes' "D/t" also to bt.
TEST_F(LayerReadsDatabase, FiltersOnTheShippedColumnNames) {
    EXPECT_EQ(count("W.db", "(Filter = 1) AND (Area >= 6349.21) AND ((d >= 200) AND (d <= 400)) AND (Group = 1)"),
              countWhere("W", [](const sections::Section& s, int g) {
                  return s.area >= 6349.21 && s.d >= 200 && s.d <= 400 && g == 1;
              }));
    EXPECT_EQ(count("W", "(Filter = 1) AND ((b/t >= 5) AND (b/t <= 8.5))"),
              countWhere("W", [](const sections::Section& s, int) { return s.bt >= 5 && s.bt <= 8.5; }));
    EXPECT_EQ(
        count("L", "(Filter = 1) AND ((rx' >= 20) AND (rx' <= 40))"),
        countWhere("L", [](const sections::Section& s, int) { return s.rxPrincipal >= 20 && s.rxPrincipal <= 40; }));
    EXPECT_EQ(count("HROC", "(Filter = 1) AND ((D/t >= 10) AND (D/t <= 30))"),
              countWhere("HROC", [](const sections::Section& s, int) { return s.bt >= 10 && s.bt <= 30; }));
    // A trailing * on a quoted designation matches by prefix. 'W310x*' counts every W310x section,
    // while a full name with * finds just one.
    EXPECT_EQ(count("W", "(Filter = 1) AND ('Designation' = 'W310x38.7*')"), 1);
    EXPECT_EQ(count("W", "(Filter = 1) AND ('Designation' = 'W310x*')"),
              countWhere("W", [](const sections::Section& s, int) { return s.designation.startsWith("W310x"); }));
    EXPECT_EQ(count("C", "(Filter = 1) AND ('Designation' = 'C380X74*')"), 1);
    EXPECT_EQ(count("PIPE", "(Filter = 1) AND ('Designation' = 'PIPE50XXS*')"), 1);
    EXPECT_EQ(count("HREC", "(Filter = 1) AND ('Designation' = 'HSS304.8x152.4X9.5*')"), 1);
}
