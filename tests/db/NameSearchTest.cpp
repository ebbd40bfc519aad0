// The name search on a table of mixed families, each name in its stored
// letter case, larger sections first as in the shipped tables: a name typed
// in any case, or its start, selects the section meant, and whatever is
// typed stays part of the name.
#include "platform/db/NameSearch.h"

#include "../frame/ShapeDatabaseFixture.h"
#include "DbFixture.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

namespace {

const QStringList& kStoredNames = sectionstest::mixedFamilyNames();

class NameSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.path() + "/" + db::databaseFileName();
        db::StorageWriter writer(file);
        sectionstest::writeMixedTable(writer);
        writer.commit();
        table.setDatabaseName(file);
        table.setTableName("Mixed");
        table.open();
    }

    // The rows the name filter lists, and the one made current.
    struct Found {
        QStringList listed;
        QString selected;
    };
    Found search(const QString& typed) {
        table.setFilter(db::nameStartFilter("Designation", typed));
        table.setFiltered(true);
        Found found;
        for (int row = 0; row < table.recordCount(); ++row)
            found.listed << table.fieldByName("Designation").displayTextAt(row);
        if (db::goToNamedOrFirstRow(table, "Designation", typed))
            found.selected = table.fieldByName("Designation").asString();
        return found;
    }

    QTemporaryDir dir;
    db::Table table;
};

TEST_F(NameSearch, TypedNamesInAnyCaseSelectTheSectionMeant) {
    for (const sectionstest::TypedNameCase& c : sectionstest::typedNameCases()) {
        const Found found = search(QString::fromUtf8(c.typed));
        EXPECT_EQ(found.selected, QString::fromUtf8(c.selected)) << c.typed;
        EXPECT_EQ(found.listed, c.listed) << c.typed;
    }
}

TEST_F(NameSearch, TypedFilterSyntaxStaysACharacter) {
    const std::pair<const char*, QStringList> cases[] = {
        {"o'b", {"O'Brien"}},
        {"O'", {"O'Brien"}},
        {"'", {}},
        {"x') AND (Area >= 0", {}},
        {"') AND (UPPER('Designation') = '", {}},
        {"W310x39*", {}},  // a typed "*" is a character, not "begins with"
        {"*", {}},
        {"%", {}},
        {"_", {}},
        {"(", {}},
        {"AND", {}},
        {"W*", {}},
        {"a'b", {}},
        {"x) AND (Filter = 0", {}},
        {"**'", {}},
        {"", kStoredNames},
    };
    for (const auto& [typed, listed] : cases) {
        const QString filter = db::nameStartFilter("Designation", QString::fromUtf8(typed));
        EXPECT_EQ(search(QString::fromUtf8(typed)).listed, listed) << typed;
        // One comparison of the name field with the whole typed text.
        const db::FilterNode tree = db::parseFilter(filter);
        ASSERT_EQ(tree.kind, db::FilterNode::Kind::Compare) << typed;
        EXPECT_EQ(tree.comparison.field, "Designation") << typed;
        EXPECT_TRUE(tree.comparison.upperField) << typed;
        EXPECT_TRUE(tree.comparison.prefix) << typed;
        EXPECT_EQ(tree.comparison.text, db::nameSearchKey(QString::fromUtf8(typed))) << typed;
    }
}

TEST(NameSearchText, OneKeyAndOneFilterForEveryForm) {
    const std::pair<const char*, const char*> keys[] = {
        {"w310x39", "W310X39"},
        {"HSS254x254X15.9", "HSS254X254X15.9"},
        {" pipe100std\t", "PIPE100STD"},
        {"o'b", "O'B"},
        {"", ""},
        {"   ", ""},
        // The spellings the families store need no rewriting of the typed text.
        {"hss", "HSS"},
        {"xxs", "XXS"},
        {"std", "STD"},
        {"pipe50xxs", "PIPE50XXS"},
        {"c380x74", "C380X74"},
        {"W'1", "W'1"},
    };
    for (const auto& [typed, key] : keys) EXPECT_EQ(db::nameSearchKey(QString::fromUtf8(typed)), QString(key)) << typed;
    EXPECT_EQ(db::nameStartFilter("Designation", "w310x39"), "(UPPER('Designation') = 'W310X39*')");
    EXPECT_EQ(db::nameStartFilter("Name Imperial", "w12x26"), "(UPPER('Name Imperial') = 'W12X26*')");
    EXPECT_EQ(db::nameStartFilter("Designation", "o'b"), "(UPPER('Designation') = 'O''B*')");
    EXPECT_EQ(db::nameStartFilter("Designation", "W' OR 'x"), "(UPPER('Designation') = 'W'' OR ''X*')");
}

TEST_F(NameSearch, NoRowLeavesTheCurrentRowUnset) {
    table.setFilter(db::nameStartFilter("Designation", "zz"));
    table.setFiltered(true);
    EXPECT_FALSE(db::goToNamedOrFirstRow(table, "Designation", "zz"));
    EXPECT_EQ(table.recNo(), -1);
}

}  // namespace
