// What the frame's main window does alike in the three design programs, run
// through the paths a user takes: leaving the program clears the screening
// marks in the shared section table, and the Input diagram follows the table
// a case file opens.
#include "../beam_column/MainFormFixture.h"
#include "beam_column/TarvoxProgram.h"
#include "bending/KurvatProgram.h"
#include "compression/PresmoProgram.h"
#include "frame/InputForm.h"
#include "frame/Main.h"
#include "frame/Select.h"
#include "frame/View.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QTimer>

#include <functional>
#include <ostream>

using namespace frame;

namespace {

struct DesignProgramCase {
    const char* name;
    std::function<ProgramDescription()> program;
    // The family of the first table the Sections tab opens, and a table of
    // another family with the prefix of its pictures.
    const char* firstPrefix;
    const char* otherTable;
    const char* otherPrefix;
};

void PrintTo(const DesignProgramCase& c, std::ostream* out) { *out << c.name; }

class DesignProgramWindow : public testsupport::ShippedDatabaseFixture,
                            public testing::WithParamInterface<DesignProgramCase> {
protected:
    TMainForm& start() { return make(true, {}, GetParam().program()); }

    // Rows of the shape table `table` that the screening left out ("Filter" 0).
    int screenedOut(const QString& table) const {
        db::Table rows;
        rows.setDatabaseName(root + QStringLiteral("shipped"));
        rows.setTableName(table);
        rows.open();
        int count = 0;
        for (rows.first(); !rows.eof(); rows.next())
            if (rows.fieldByName(QStringLiteral("Filter")).asInteger() == 0) ++count;
        return count;
    }

    int resets(const testsupport::MessageLog& log) const {
        return static_cast<int>(log.sends.count(QStringLiteral("Sections:UM_RESETSHAPETABLE")));
    }

    TInputForm& input() const { return *dynamic_cast<TInputForm*>(form->form(TabRole::Input)); }

    int tableIndex(const QString& titleStart) const {
        const QComboBox* tables = qobject_cast<const TSelectForm*>(form->form(TabRole::Sections))->SectCombo;
        for (int i = 0; i < tables->count(); ++i)
            if (tables->itemText(i).startsWith(titleStart)) return i;
        return -1;
    }

    // A family picture beside the program: `colour` on a white ground, which
    // the diagram draws see-through.
    void writePicture(const QString& prefix, QColor colour) const {
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 0; y < 50; ++y)
            for (int x = 10; x < 60; ++x) picture.setPixelColor(x, y, colour);
        ASSERT_TRUE(picture.save(exeDir + prefix + QStringLiteral("def.bmp"), "BMP"));
    }

    QColor diagramColour() const {
        const TImageView& view = *input().ImageView;
        return view.canvasBitmap().pixelColor(view.pictureOrigin() + QPoint(30, 20));
    }
};

enum class WayOut { Exit, CloseButton, SessionEnd };

// The candidates computed at start-up leave screening marks in the table; every
// way out of the program clears them, once.
TEST_P(DesignProgramWindow, EveryWayOutClearsTheScreeningMarksOnce) {
    const struct {
        WayOut way;
        const char* name;
    } ways[] = {
        {WayOut::Exit, "File > Exit"}, {WayOut::CloseButton, "close button"}, {WayOut::SessionEnd, "session end"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        TMainForm& main = start();
        const QString table = qobject_cast<TSelectForm*>(main.form(TabRole::Sections))->ShapeTable->tableName();
        ASSERT_GT(screenedOut(table), 0) << table.toStdString() << ": no marks to clear";
        testsupport::MessageLog log;
        switch (w.way) {
        case WayOut::Exit:
            main.Exit1->trigger();
            break;
        case WayOut::CloseButton:
            main.close();
            break;
        case WayOut::SessionEnd:
            // The message loop ends with neither a close nor an exit command.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
            EXPECT_EQ(runMainWindow(main), 0);
            break;
        }
        EXPECT_EQ(screenedOut(table), 0);
        EXPECT_EQ(resets(log), 1);

        // A later way out, as the program winds down, does no second reset.
        main.close();
        EXPECT_EQ(resets(log), 1);
        EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    }
}

// File > Open of a case whose table is of another family shows that family's
// member at once, with no move of the mouse.
TEST_P(DesignProgramWindow, InputDiagramFollowsTheTableOfAnOpenedCase) {
    const DesignProgramCase& c = GetParam();
    writePicture(QLatin1String(c.firstPrefix), Qt::blue);
    writePicture(QLatin1String(c.otherPrefix), Qt::red);
    TMainForm& main = start();
    ASSERT_TRUE(main.showing(TabRole::Input));
    EXPECT_EQ(diagramColour(), QColor(Qt::blue));

    const int other = tableIndex(QLatin1String(c.otherTable));
    ASSERT_GE(other, 0) << c.otherTable;
    TConfigRecord record = main.Program.defaults();
    record.ShapeTableIndex = other;
    const QString path = writeConfig(QStringLiteral("Other.cfg"), record);
    {
        ScopedFileDialogRunner runner(testsupport::choosing(path));
        main.Open1->trigger();
    }
    ASSERT_EQ(main.State.DiagramPrefix, QLatin1String(c.otherPrefix));
    EXPECT_EQ(input().currentPicture(), exeDir + c.otherPrefix + QStringLiteral("def.bmp"));
    EXPECT_EQ(diagramColour(), QColor(Qt::red));

    // And back, by the same way.
    record.ShapeTableIndex = tableIndex(QStringLiteral("W -"));
    {
        ScopedFileDialogRunner runner(testsupport::choosing(writeConfig(QStringLiteral("First.cfg"), record)));
        main.Open1->trigger();
    }
    EXPECT_EQ(diagramColour(), QColor(Qt::blue));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, DesignProgramWindow,
                         testing::Values(DesignProgramCase{"tarvox", beam_column::tarvoxProgram, "bcw",
                                                           "HSS Round Class C", "bcro"},
                                         DesignProgramCase{"presmo", compression::presmoProgram, "cw", "WT -", "cwt"},
                                         DesignProgramCase{"kurvat", bending::kurvatProgram, "bw", "C -", "bc"}),
                         [](const testing::TestParamInfo<DesignProgramCase>& info) { return info.param.name; });

}  // namespace
