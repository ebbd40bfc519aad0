// The grid's view of a table.
#include "platform/db/TableModel.h"

#include "DbFixture.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableView>

namespace {

// Each test gets a fresh copy of the seven-row W table in its own temporary folder.
class TableModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        table.setDatabaseName(dbtest::writeShapeDatabase(dir.path()));
        table.setTableName("W");
        table.open();
    }

    // Collects the horizontal header text of each column in the model's current order.
    QStringList headers(const db::TableModel& model) {
        QStringList names;
        for (int c = 0; c < model.columnCount(); ++c) names << model.headerData(c, Qt::Horizontal).toString();
        return names;
    }

    QTemporaryDir dir;
    db::Table table;
};

TEST_F(TableModelTest, ShowsVisibleFieldsInOrderWithFormats) {
    db::TableModel model(table);
    EXPECT_EQ(model.rowCount(), 7);
    // All nine fields of W are columns until some are hidden.
    EXPECT_EQ(model.columnCount(), 9);
    // The model is never told of these changes: hiding six fields and moving "Name Imperial" to
    // index 0 take effect on the next query, leaving three columns in the new order.
    for (const QString name : {"d", "b/t", "rx'", "Zx", "Group", "Filter"}) table.fieldByName(name).setVisible(false);
    table.fieldByName("Name Imperial").setIndex(0);
    table.fieldByName("Area").setDisplayFormat("0.0");
    EXPECT_EQ(headers(model), (QStringList{"Name Imperial", "Designation", "Area"}));
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "W360x57");
    // The "0.0" display format turns 7220 into "7220.0", and the numeric column is right aligned.
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), "7220.0");
    EXPECT_EQ(model.data(model.index(2, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(table.recNo(), 0);  // reading cells does not move the table

    table.setFilter("Group = 1");
    table.setFiltered(true);
    // The model follows the table's filter: four of the seven rows have Group 1.
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(3, 1)).toString(), "W530x66");
}

TEST_F(TableModelTest, FollowsTheCurrentRowAndWaitsWhileSuspended) {
    db::TableModel model(table);
    QSignalSpy current(&model, &db::TableModel::currentRowChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Moving the table reports row 3 through currentRowChanged, and setCurrentRow moves the table
    // the other way.
    table.locate("Designation", "W410x46");
    ASSERT_FALSE(current.isEmpty());
    EXPECT_EQ(current.last().at(0).toInt(), 3);
    EXPECT_EQ(model.currentRow(), 3);
    model.setCurrentRow(1);
    EXPECT_EQ(table.fieldByName("Designation").asString(), "W310x45");

    // While controls are disabled, neither the posts nor the filter switch signal the model;
    // enableControls then sends exactly one reset and one current-row change.
    table.disableControls();
    current.clear();
    for (int i = 0; i < table.recordCount(); ++i, table.next()) {
        table.edit();
        table.fieldByName("Filter").setAsInteger(1);
        table.post();
    }
    table.setFiltered(true);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_TRUE(current.isEmpty());
    table.enableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(current.count(), 1);

    QTableView view;
    view.setModel(&model);
    view.show();
    EXPECT_EQ(view.model()->rowCount(), 7);
    table.close();
    // A closed table gives the model no rows and no columns.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

}  // namespace
