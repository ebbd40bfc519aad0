// The filter language on a small shape table: the expressions the forms
// compose, quoting of typed texts, and malformed input.
#include "DbFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh shape database in its own temporary folder, with the W table opened
// through the name W.db.
class FilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        table.setDatabaseName(dbtest::writeShapeDatabase(dir.path()));
        table.setTableName("W.db");
        table.open();
    }

    // Walks recordCount() rows with next() from wherever setting the filter leaves the cursor, so
    // the names come back in stored order, which is why every expected list follows
    // allDesignations.
    QStringList passing(const QString& expression) {
        table.setFilter(expression);
        table.setFiltered(true);
        QStringList names;
        for (int i = 0; i < table.recordCount(); ++i) {
            names << table.fieldByName("Designation").asString();
            table.next();
        }
        return names;
    }

    QTemporaryDir dir;
    db::Table table;
};

struct FilterCase {
    const char* expression;
    QStringList expected;
};

TEST_F(FilterTest, ExpressionsSelectTheirRows) {
    const QStringList all = dbtest::allDesignations();
    QStringList notRejected = all;
    notRejected.removeAll("W410x46");
    // Worked case for (Filter = 1) AND (Area >= 4980): W310x39 has 4940 and fails, W410x46 has
    // Filter 0, w200x15 and O'Brien are too small, leaving W310x45 at 5690, W360x57 at 7220 and
    // W530x66 at 8370. Area >= 4980,5 reads the comma as a decimal point and, with no Filter
    // clause, also admits W410x46 at 5890.
    const FilterCase cases[] = {
        {"", all},
        {"   ", all},
        {"(Filter = 1)", notRejected},
        {"(Filter = 1) AND (Area >= 4980)", {"W310x45", "W360x57", "W530x66"}},
        // Criteria with a design quantity, a column range and the group.
        {"(Filter = 1) AND (Area >= 6349.21) AND ((d >= 200) AND (d <= 400)) AND (Group = 1)", {"W360x57"}},
        {"(Filter = 1) AND (Area >= 0)", notRejected},
        {"(Filter = 1) and (Group = 1)", {"W310x39", "W360x57", "w200x15", "W530x66"}},
        // Name search: a quoted field name and a "begins with" text, case-sensitive.
        {"(Filter = 1) AND ('Designation' = 'W310x39*')", {"W310x39"}},
        {"(Filter = 1) AND ('Designation' = 'W310*')", {"W310x39", "W310x45"}},
        {"(Filter = 1) AND ('Designation' = 'W310X39*')", {}},
        {"('Designation' = 'w*')", {"w200x15"}},
        {"('Designation' = '*')", all},
        // The field's text in capitals against a literal as written.
        {"(Filter = 1) AND (UPPER('Designation') = 'W31*')", {"W310x39", "W310x45"}},
        {"UPPER(Designation) = 'W2*'", {"w200x15"}},
        {"UPPER('Designation') = 'W200X15'", {"w200x15"}},
        {"upper( 'Designation' ) = 'O''B*'", {"O'Brien"}},
        {"UPPER('Designation') = 'w2*'", {}},
        {"UPPER('Name Imperial') >= 'X*'", {"O'Brien"}},
        // Index and format lookups; the browser's exact and ">=" name filters.
        {"Designation = 'W310x39'", {"W310x39"}},
        {"Designation = 'w310x39'", {}},
        {"Designation = 'W'", {}},
        {"Designation >= 'W*'", {"W310x39", "W310x45", "W360x57", "W410x46", "w200x15", "W530x66"}},
        {"Designation <= 'W310x45'", {"W310x39", "W310x45", "O'Brien"}},
        {"Designation = 'O''Brien'", {"O'Brien"}},
        // Column names with blanks, slashes and quotes; numbers in every written form.
        {"Name Imperial = 'W12X26'", {"W310x39"}},
        {"((b/t >= 7.4) AND (b/t <= 8.5))", {"W310x39", "W310x45", "W530x66"}},
        {"rx' >= 30", {"W310x39", "W310x45", "W530x66"}},
        {"Zx >= 1.05E6", {"W360x57", "W530x66"}},
        {"Zx >= 1.05e+006", {"W360x57", "W530x66"}},
        {"Area >= 4980,5", {"W310x45", "W360x57", "W410x46", "W530x66"}},
        {"(Area <= 1910) AND (Area >= -1)", {"w200x15", "O'Brien"}},
        {"Area >= .5E4", {"W310x45", "W360x57", "W410x46", "W530x66"}},
        // A NULL value passes no comparison.
        {"d >= 0", {"W310x39", "W310x45", "W360x57", "W410x46", "w200x15", "O'Brien"}},
        {"(((Group = 1)))", {"W310x39", "W360x57", "w200x15", "W530x66"}},
        {"area >= 8000", {"W530x66"}},
    };
    // A trailing * makes a text comparison a case-sensitive prefix test; without it whole strings
    // compare, so Designation = 'W' matches nothing and Designation <= 'W310x45' keeps O'Brien,
    // which sorts before W while lowercase w200x15 sorts after it. A doubled quote inside a
    // literal is one quote, and field names match in any case.
    for (const FilterCase& c : cases) EXPECT_EQ(passing(c.expression), c.expected) << c.expression;
}

TEST_F(FilterTest, TypedSearchTextIsQuotedAndCannotChangeTheExpression) {
    struct Case {
        QString typed;
        QStringList expected;
    };
    const Case cases[] = {
        {"O'B", {"O'Brien"}},
        {"W310", {"W310x39", "W310x45"}},
        {"x') AND (Filter = 0", {}},
        {"') AND (Area >= 0) AND ('Designation' = '", {}},
        {"W310x39*", {}},  // a typed "*" is a character, only the appended one means "begins with"
        {"", dbtest::allDesignations()},
    };
    for (const Case& c : cases) {
        // quoteFilterPrefix yields one literal with inner quotes doubled and a single * appended,
        // so typed closing quotes and AND clauses stay inside the text; the parsed tree is one
        // Compare node whose text equals exactly what was typed.
        const QString expression = "('Designation' = " + db::quoteFilterPrefix(c.typed) + ")";
        EXPECT_EQ(passing(expression), c.expected) << expression.toStdString();
        const db::FilterNode tree = db::parseFilter(expression);
        ASSERT_EQ(tree.kind, db::FilterNode::Kind::Compare);
        EXPECT_EQ(tree.comparison.text, c.typed);
        EXPECT_TRUE(tree.comparison.prefix);
    }
    // quoteFilterText quotes without a star, so the value must match whole, as Name Imperial X'1
    // does for O'Brien.
    EXPECT_EQ(db::quoteFilterText("O'Brien"), "'O''Brien'");
    EXPECT_EQ(passing("Name Imperial = " + db::quoteFilterText("X'1")), QStringList{"O'Brien"});
}

TEST(FilterParse, BuildsATree) {
    // A run of ANDs at one level becomes one And node with three children, while a parenthesized
    // AND stays a nested node; 4e2 parses to 400, and the quoted field with 'W*' becomes a text
    // prefix comparison whose text is W.
    const db::FilterNode tree =
        db::parseFilter("(Filter = 1) AND ((d >= 200) AND (d <= 4e2)) AND ('Designation' = 'W*')");
    ASSERT_EQ(tree.kind, db::FilterNode::Kind::And);
    ASSERT_EQ(tree.children.size(), 3u);
    EXPECT_EQ(tree.children[0].comparison.field, "Filter");
    EXPECT_EQ(tree.children[0].comparison.op, db::CompareOp::Equal);
    EXPECT_EQ(tree.children[0].comparison.number, 1.0);
    ASSERT_EQ(tree.children[1].kind, db::FilterNode::Kind::And);
    EXPECT_EQ(tree.children[1].children[1].comparison.op, db::CompareOp::LessEqual);
    EXPECT_EQ(tree.children[1].children[1].comparison.number, 400.0);
    const db::FilterComparison& name = tree.children[2].comparison;
    EXPECT_EQ(name.field, "Designation");
    EXPECT_TRUE(name.isText);
    EXPECT_TRUE(name.prefix);
    EXPECT_EQ(name.text, "W");
}

TEST(FilterParse, MalformedExpressionsRaiseTheDatabaseError) {
    // Rejected here: any joiner but AND, comparisons other than =, >= and <=, a sign parted from
    // its digits, an exponent without digits or out of range, unquoted text values, unbalanced
    // parentheses, stray tokens, and any function use other than UPPER of one field compared with
    // text.
    const char* malformed[] = {
        "(",
        "Area >=",
        "Area > 5",
        "Area >= 5)",
        "(Area >= 5",
        "Area >= 'abc",
        "Area 5",
        ">= 5",
        "Area >= 5 OR d >= 1",
        "Area >= abc",
        "Area >= 1e",
        "AND",
        "Area >= 5 AND",
        "Area >= 5 AND AND d >= 1",
        "()",
        "Area >= 1e999",
        "Area = = 1",
        "'Area' >= '1' 'x'",
        "Area >= - 1",
        "UPPER(Area) >= 5",
        "LOWER(Designation) = 'w'",
        "UPPER(Designation = 'W'",
        "'UPPER'(Designation) = 'W'",
        "UPPER() = 'W'",
        "Area(1) >= 5",
        "UPPER(UPPER(Designation)) = 'W'",
    };
    for (const char* expression : malformed) {
        try {
            db::parseFilter(expression);
            ADD_FAILURE() << "accepted: " << expression;
        } catch (const db::DatabaseError& e) {
            // Only the opening words and the expression in double quotes are checked; what the
            // message says after them is free.
            EXPECT_TRUE(e.message().startsWith("Invalid filter expression \"" + QString(expression) + "\""))
                << e.message().toStdString();
        }
    }
    // Deep nesting is refused, not a stack overflow.
    EXPECT_THROW(db::parseFilter(QString(100000, '(') + "Area >= 1" + QString(100000, ')')), db::DatabaseError);
}

TEST_F(FilterTest, MissingFieldRaisesAndKeepsThePreviousFilter) {
    // setFilter checks the expression against the table before replacing the old one: an unknown
    // field or a parse error throws, and both filter() and the count, one row (W530x66) for Area
    // >= 8000, stay as they were. An unknown field gets its own message naming the field and
    // table, not the invalid-expression wording.
    table.setFilter("Area >= 8000");
    table.setFiltered(true);
    try {
        table.setFilter("(Filter = 1) AND (Zy >= 10)");
        FAIL() << "no error";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.message(), "Filter expression \"(Filter = 1) AND (Zy >= 10)\": field 'Zy' not found in table W.db");
    }
    EXPECT_EQ(table.filter(), "Area >= 8000");
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_THROW(table.setFilter("Area >"), db::DatabaseError);
    EXPECT_EQ(table.filter(), "Area >= 8000");
}

}  // namespace
