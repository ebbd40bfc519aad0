// The shape browser on a copy of the shipped section database, with the
// templates and pictures the build writes beside the program.
#include "../frame/GridNames.h"
#include "../frame/ShapeDatabaseFixture.h"
#include "common/OrdinaryUser.h"
#include "common/QStringPrint.h"
#include "common/TestSupport.h"
#include "controls/RScroll.h"
#include "frame/About.h"
#include "frame/FileDialog.h"
#include "frame/FormFont.h"
#include "frame/MessageDispatch.h"
#include "frame/ReportPanel.h"
#include "frame/Setup.h"
#include "frame/StatusBar.h"
#include "html/PrintedText.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/Table.h"
#include "platform/db/TableModel.h"
#include "platform/dialogs/RecordingDialogs.h"
#include "platform/html/HtmlViewer.h"
#include "platform/html/PrintLayout.h"
#include "shape_browser/Browser.h"
#include "shape_browser/Report.h"
#include "shape_browser/Table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace shape_browser;

namespace {

// Fixture that builds a throwaway install in a temporary folder before any form exists:
// suite/shape/ acts as the program folder, with PICS and the built templates and sketches copied
// into it; a work folder; a copy of the shipped database; and an ini naming work as the working
// folder. The alias is registered on the database copy last. Tests call make() to build the form
// on top of this. The message boxes the form raises are gathered in boxes, and tests compare their
// texts. A shutdown only bumps terminations.
class Browser : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything else, so TearDown can put the process back in this folder whatever
        // the form or the test changed.
        previousFolder = QDir::currentPath();
        const QString stage = qEnvironmentVariable("SUITE_STAGE");
        const QString shipped = sectionstest::shippedDatabasePath();
        // Skips rather than fails when the database is absent. GTEST_SKIP returns from SetUp, so
        // the test body does not run.
        if (!QFile::exists(shipped)) GTEST_SKIP() << "no shipped database at " << shipped.toStdString();
        // The trailing slash lets every later path be formed by plain concatenation, as in root +
        // "work".
        root = tree.path() + QLatin1Char('/');
        exeDir = root + QStringLiteral("suite/shape/");
        // mkpath also creates suite and shape on the way to PICS.
        ASSERT_TRUE(QDir().mkpath(exeDir + QStringLiteral("PICS")));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("work")));
        // The alias at the end of SetUp points at this copy, so tests never touch the shipped
        // file.
        ASSERT_TRUE(sectionstest::copyShippedDatabase(root + QStringLiteral("database")));
        // The templates and sketches written at build time.
        const QString built = stage + QStringLiteral("/suite/shape/");
        // Walks the build's stage folder recursively and copies only names ending in upper-case
        // .HTM or .BMP. Each keeps its path relative to the stage, so a sketch under PICS lands in
        // exeDir/PICS, which was made above.
        QDirIterator files(built, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (!file.endsWith(QStringLiteral(".HTM")) && !file.endsWith(QStringLiteral(".BMP"))) continue;
            ASSERT_TRUE(QFile::copy(file, exeDir + QDir(built).relativeFilePath(file)));
        }
        // The ini sits at the tree's root. Its relative working=work is the folder the export test
        // writes into.
        QFile ini(root + QStringLiteral("cd_vesk.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[general]\nworking=work\n");
        ini.close();
        // Emplaced only after the copy succeeded. Being optional, it can be reset and pointed
        // elsewhere, as the missing-index and ordinary-user tests do.
        alias.emplace(root + QStringLiteral("database"));
    }

    void TearDown() override {
        // The form goes first, so it is destroyed while the saved folder is still the current one
        // it may rely on.
        main.reset();
        QDir::setCurrent(previousFolder);
    }

    // Must run after SetUp. table() and status() dereference main and so need make() first. The
    // terminate hook is replaced, so a shutdown path only counts and the test process keeps
    // running.
    TMainForm& make() {
        main = std::make_unique<TMainForm>(QSize(1024, 768), exeDir);
        main->TerminateApplication = [this] { ++terminations; };
        main->show();
        return *main;
    }
    TTableForm& table() { return *main->TableForm; }
    // Text of the first status-bar panel, where the table form reports its section count.
    QString status() const { return main->AStatusBar->Panels[0].Text; }

    QTemporaryDir tree;
    QString root;
    QString exeDir;
    QString previousFolder;
    std::optional<sectionstest::ShapeAlias> alias;
    // Gathers the form's message boxes. An empty boxes.boxes means no box appeared.
    dialogs::RecordingDialogs boxes;
    std::unique_ptr<TMainForm> main;
    // Incremented by each call of the form's TerminateApplication hook.
    int terminations = 0;
};

}  // namespace

// Start-up state: no boxes, both tabs named, the first table chosen. The primary criterion is at
// index 1 because index 0 is "[none]".
TEST_F(Browser, StartsOnTheFirstTableWithItsMenus) {
    TMainForm& m = make();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Shape Table Browser"));
    EXPECT_EQ(m.PageControl1->tabText(0), QStringLiteral("Table"));
    EXPECT_EQ(m.PageControl1->tabText(1), QStringLiteral("Report"));
    TTableForm& t = table();
    EXPECT_EQ(t.SectCombo->currentIndex(), 0);
    EXPECT_EQ(t.PrimaryCombo->currentIndex(), 1);
    EXPECT_EQ(t.SecondaryCombo->currentText(), QStringLiteral("[none]"));
    EXPECT_EQ(t.PrimaryCombo->itemText(0), QStringLiteral("[none]"));
    EXPECT_FALSE(m.State.ShapeName.isEmpty());
    EXPECT_TRUE(status().startsWith(QStringLiteral("Number of sections in table: ")));
    EXPECT_EQ(m.State.ReportCompany, QStringLiteral("MERLIX SHAPE BROWSER"));
    // Menu states per tab; Overview never.
    EXPECT_FALSE(m.Print1->isEnabled());
    EXPECT_FALSE(m.Export1->isEnabled());
    EXPECT_FALSE(m.Contents1->isEnabled());
    m.PageControl1->setCurrentIndex(1);
    EXPECT_TRUE(m.Print1->isEnabled());
    EXPECT_TRUE(m.Export1->isEnabled());
    EXPECT_FALSE(m.Contents1->isEnabled());
    m.PageControl1->setCurrentIndex(0);
    EXPECT_FALSE(m.Print1->isEnabled());
    EXPECT_FALSE(m.Export1->isEnabled());
    EXPECT_FALSE(m.Copy1->isEnabled());
}

// The primary criterion chosen at start becomes a range term on that column, ANDed after the
// "(Filter = 1)" mark.
TEST_F(Browser, CriteriaBuildTheTableFilter) {
    make();
    TTableForm& t = table();
    const QString column = t.PrimaryCombo->currentText();
    EXPECT_TRUE(
        t.ShapeTable->filter().startsWith(QStringLiteral("(Filter = 1) AND (('") + column + QStringLiteral("' >= ")))
        << t.ShapeTable->filter().toStdString();
    // The unit reads alike whether the table set the column or the user chose it.
    const QString title = t.PrScroll->Title();
    EXPECT_TRUE(title.startsWith(QLatin1Char('[')) && title.endsWith(QLatin1Char(']'))) << title.toStdString();
    t.PrimaryComboChange();
    EXPECT_EQ(t.PrScroll->Title(), title);
    // All three "[none]": the mark alone, or with the group term past 300 rows.
    t.PrimaryCombo->setCurrentIndex(0);
    t.PrimaryComboChange();
    EXPECT_FALSE(t.PrScroll->Enabled());
    const int rows = t.ShapeTable->recordCount();
    EXPECT_EQ(t.ShapeTable->filter(),
              rows > 300 ? QStringLiteral("(Filter = 1) AND (Group = 1)") : QStringLiteral("(Filter = 1)"));
    // The column is quoted in single quotes and the bounds are written in shortest form: 1.5 stays
    // "1.5" and 2 becomes "2". A "[none]" column yields an empty term.
    EXPECT_EQ(t.MakeQuery(QStringLiteral("Mass"), 1.5, 2), QStringLiteral("(('Mass' >= 1.5) AND ('Mass' <= 2))"));
    EXPECT_EQ(t.MakeQuery(QStringLiteral("[none]"), 1, 2), QString());
}

TEST_F(Browser, NameSearchFindsTheTypedDesignation) {
    TMainForm& m = make();
    TTableForm& t = table();
    // Typed in lower case. The filter upper-cases the name and appends '*' for a prefix match,
    // while ShapeName keeps the database spelling W310x97.
    t.SearchEdit->setText(QStringLiteral("w310x97"));
    t.SearchByName();
    EXPECT_EQ(m.State.ShapeName, QStringLiteral("W310x97"));
    EXPECT_EQ(t.ShapeTable->filter(), QStringLiteral("(UPPER('Designation') = 'W310X97*')"));
    // Nothing begins with it: the whole table.
    t.SearchEdit->setText(QStringLiteral("zz'q"));
    t.SearchByName();
    EXPECT_FALSE(t.ShapeTable->filtered());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Names typed in the engineer's own letter case, and starts of names, in
// the tables that hold them: the section meant is selected and reported, and
// the grid lists the sections that begin with the text.
TEST_F(Browser, TypedNamesSelectTheSectionMeantInEveryTable) {
    // The tests start from the shared fixture, where the first table is shown.
    TMainForm& m = make();
    TTableForm& t = table();
    struct Case {
        const char* title;
        const char* typed;
        const char* selected;
    };
    // The expected names keep the database's own mixed case, such as the lower x and upper X in
    // HSS254x254X15.9. That is why the typed text differs from the result.
    const Case cases[] = {
        {"C - Standard Channels", "c230x30", "C230X30"},
        {"HSS Square Class C - Square Hollow Sections, Class C", "hss254x254x15.9", "HSS254x254X15.9"},
        {"L - Single Angles", "l76x76x12.7", "L76x76X12.7"},
        {"Pipe - Steel Pipe", "pipe100std", "PIPE100STD"},
        {"WT - Tees Cut from W Shapes", "wt345x62.5", "WT345x62.5"},
        {"LE 10 Gap - Double Angles, Equal Legs, 10 Gap", "2l102x102x15.9", "2L102x102X15.9"},
        {"W - Wide-Flange Shapes", "W690X125", "W690x125"},
        // The first of the table that begins with the text.
        {"W - Wide-Flange Shapes", "w310", "W310x500"},
        {"HSS Square Class H - Square Hollow Sections, Class H", "Hss254", "HSS254x254X19.0"},
        // A whole name that also begins a heavier section's name.
        {"W - Wide-Flange Shapes", "w150x13", "W150x13"},
    };
    // Each case goes back to the Table tab first, because the report is checked after switching to
    // the Report tab below.
    for (const Case& c : cases) {
        m.PageControl1->setCurrentIndex(0);
        const int index = t.SectCombo->findText(QString::fromLatin1(c.title));
        ASSERT_GE(index, 0) << c.title;
        t.SectCombo->setCurrentIndex(index);
        t.SectComboChange();
        const QString typed = QString::fromLatin1(c.typed);
        t.SearchEdit->setText(typed);
        // The live handler of the search edit, as opposed to SearchByName used in the previous
        // test.
        t.SearchEditChange();
        EXPECT_EQ(m.State.ShapeName, QString::fromLatin1(c.selected)) << c.typed;
        // Every listed section begins with the text, the one meant among them.
        QStringList listed;
        // Reads the Designation of each row of the table as currently filtered.
        for (int row = 0; row < t.ShapeTable->recordCount(); ++row)
            listed << t.ShapeTable->fieldByName(QStringLiteral("Designation")).displayTextAt(row);
        EXPECT_TRUE(listed.contains(QString::fromLatin1(c.selected))) << c.typed;
        for (const QString& name : listed)
            EXPECT_TRUE(name.startsWith(typed, Qt::CaseInsensitive)) << name.toStdString();
        // The status count must equal the number of rows in the filtered set.
        EXPECT_EQ(status(), QStringLiteral("Number of sections in table: ") + QString::number(listed.size()));
        // Opening the Report tab builds the report for the selected section.
        m.PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(m.ReportForm->ReportText.contains(QString::fromLatin1(c.selected))) << c.typed;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

// What belongs to one table ends with it: the per-section gap of channels
// toe to toe, and the name filter with its text.
TEST_F(Browser, TableChangeEndsThePerTableState) {
    TMainForm& m = make();
    TTableForm& t = table();
    // The title must exist in the combo. findText returning -1 would clear the selection instead.
    const auto choose = [&](const char* title) {
        t.SectCombo->setCurrentIndex(t.SectCombo->findText(QString::fromLatin1(title)));
        t.SectComboChange();
    };
    // For c=d channels the gap is taken from each section as d - 2b.
    choose("CTT c=d - Channels Toe to Toe, c=d");
    EXPECT_TRUE(m.State.GapPerSection);
    const double gap = m.State.MemberGap;
    EXPECT_DOUBLE_EQ(gap, m.State.SectionProperties.d - 2 * m.State.SectionProperties.b);
    t.SearchEdit->setText(QStringLiteral("c3"));
    t.SearchEditChange();
    // Leaving for HP turns the per-section gap off but leaves MemberGap at the channel's value. It
    // also empties the search text and restores the criteria filter.
    choose("HP - Bearing Piles");
    EXPECT_FALSE(m.State.GapPerSection);
    EXPECT_EQ(m.State.MemberGap, gap);  // a pile's own d - 2b is no gap
    EXPECT_TRUE(t.SearchEdit->text().isEmpty());
    EXPECT_TRUE(t.ShapeTable->filter().startsWith(QStringLiteral("(Filter = 1)")))
        << t.ShapeTable->filter().toStdString();
    // A table with a fixed gap in its title sets MemberGap to that number, here 12.
    choose("CBB 12 Gap - Channels Back to Back, 12 Gap");
    EXPECT_FALSE(m.State.GapPerSection);
    EXPECT_EQ(m.State.MemberGap, 12);
}

// The name columns draw every name of each table whole, after every kind of
// change of the table, so names that differ only in the wall or leg
// thickness (HSS609.6x457.2X15.9, X12.7) can be told apart.
TEST_F(Browser, NameColumnsDrawEveryNameWholeAfterEveryTableChange) {
    // Each table goes through four changes in order. After each one, the Designation and Name
    // Imperial columns must be at least as wide as their widest name needs, and no name may be
    // drawn shortened.
    make();
    TTableForm& t = table();
    const auto chooseTable = [&](const char* title) {
        const int index = t.SectCombo->findText(QString::fromLatin1(title));
        ASSERT_GE(index, 0) << title;
        t.SectCombo->setCurrentIndex(index);
        t.SectComboChange();
    };
    const auto search = [&](const QString& typed) {
        t.SearchEdit->setText(typed);
        t.SearchEditChange();
    };
    // Switches the primary criterion to Area and raises the lower bound by a third of the range.
    // With a range of 0 to 300, the call becomes SetParams(0, 300, 100, 300, inc).
    const auto narrowFirstCriterion = [&] {
        t.PrimaryCombo->setCurrentIndex(t.PrimaryCombo->findText(QStringLiteral("Area")));
        t.PrimaryComboChange();
        const double low = t.PrScroll->RangeMin();
        const double high = t.PrScroll->RangeMax();
        t.PrScroll->SetParams(low, high, low + (high - low) / 3, high, t.PrScroll->RangeInc());
        t.OnScrollChange(t.PrScroll);
    };
    struct Table {
        const char* title;
        const char* typed;  // a start of the names the search keeps
    };
    const Table tables[] = {
        {"HSS Rectangular Class C - Rectangular Hollow Sections, Class C", "HSS609"},
        {"HSS Square Class H - Square Hollow Sections, Class H", "HSS558"},
        {"LL 20 Gap - Double Angles, Long Legs Back to Back, 20 Gap", "2L203"},
        {"L - Single Angles", "L305"},
        {"C - Standard Channels", "C380"},
        {"LS 16 Gap - Double Angles, Short Legs Back to Back, 16 Gap", "2L203"},
        {"W - Wide-Flange Shapes", "W1100"},
    };
    const QString pictures = qEnvironmentVariable("FORM_LAYOUT_PICTURES");
    for (const Table& table : tables) {
        // The order matters: the table is chosen first, so the narrowing and the search apply to
        // it, and the search is emptied last to return to the full criteria set.
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"table chosen", [&] { chooseTable(table.title); }},
            {"range narrowed", narrowFirstCriterion},
            {"name searched", [&] { search(QString::fromLatin1(table.typed)); }},
            {"search emptied", [&] { search(QString()); }},
        };
        for (const auto& [what, change] : changes) {
            change();
            // An empty grid would let the width checks pass without drawing any name.
            ASSERT_GT(t.ShapeSource->rowCount(), 0) << table.title << ", " << what;
            for (const QString field : {"Designation", "Name Imperial"}) {
                const int column = gridnames::columnOf(*t.ShapeGrid, field);
                ASSERT_GE(column, 0) << field.toStdString();
                // The width each column needs is measured from the longest name now in the grid,
                // not from a fixed list.
                const QString widest = gridnames::widestName(*t.ShapeGrid, column);
                EXPECT_GE(t.ShapeGrid->columnWidth(column), gridnames::widthToDraw(*t.ShapeGrid, widest))
                    << table.title << ", " << what << ": " << widest.toStdString();
                const QStringList shortened = gridnames::namesShortenedWhenDrawn(*t.ShapeGrid, column);
                EXPECT_TRUE(shortened.isEmpty())
                    << table.title << ", " << what << ": " << shortened.join(QLatin1Char(' ')).toStdString();
            }
        }
        // Pictures are written only when FORM_LAYOUT_PICTURES is set, after searching again so the
        // widest names are in view.
        if (!pictures.isEmpty()) {
            // The widest names in sight.
            search(QString::fromLatin1(table.typed));
            t.grab().save(pictures + QStringLiteral("/Table-") + t.ShapeTable->tableName() + QStringLiteral(".png"));
        }
    }
}

TEST_F(Browser, ReportShowsTheSectionWithTheTitleEscaped) {
    TMainForm& m = make();
    frame::TSetupForm& setup = *m.SetupForm;
    // The title contains '&', which must reach the HTML escaped as &amp;.
    setup.CompanyEdit->setText(QStringLiteral("Smith & Sons"));
    setup.OnOKClick();
    m.PageControl1->setCurrentIndex(1);
    TReportForm& r = *m.ReportForm;
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r.ReportTemplateName.endsWith(QStringLiteral("W_RPT.HTM")));
    EXPECT_TRUE(r.ReportText.contains(QStringLiteral("Smith &amp; Sons")));
    EXPECT_TRUE(r.ReportText.contains(m.State.ShapeName));
    // A leftover '{' would mean a template placeholder was not filled. A literal escaped COMPANY
    // tag would mean the placeholder was escaped instead of replaced.
    EXPECT_FALSE(r.ReportText.contains(QLatin1Char('{'))) << r.ReportText.toStdString();
    EXPECT_FALSE(r.ReportText.contains(QStringLiteral("&lt;COMPANY&gt;")));
    // The set-up form's OK rebuilds only for a changed header text.
    r.ReportText.clear();
    setup.LMargEdit->setText(QStringLiteral("3"));
    setup.LMargExit();
    setup.OnOKClick();
    EXPECT_TRUE(r.ReportText.isEmpty());
    setup.CompanyEdit->setText(QStringLiteral("New title"));
    setup.OnOKClick();
    EXPECT_TRUE(r.ReportText.contains(QStringLiteral("New title")));
    // The company field's object name is TitleEdit, and the form has no PAuthEdit.
    EXPECT_EQ(setup.CompanyEdit->objectName(), QStringLiteral("TitleEdit"));
    EXPECT_EQ(setup.PAuthEdit, nullptr);
}

TEST_F(Browser, ExportWritesTheReportAndItsPicture) {
    TMainForm& m = make();
    m.PageControl1->setCurrentIndex(1);
    const QString file = root + QStringLiteral("work/out.htm");
    // Stands in for the file dialog: it checks the dialog's title, supplies the path, and returns
    // true as if the user accepted.
    frame::ScopedFileDialogRunner runner([&](frame::TFileDialog& dialog) {
        EXPECT_EQ(dialog.Title, QStringLiteral("Export Report as HTML"));
        dialog.FileName = file;
        return true;
    });
    m.Export1Click();
    ASSERT_TRUE(QFile::exists(file));
    // The export copies the section sketch into an Images folder beside the HTML file. The HTML
    // then refers to it by that relative path.
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("work/Images/WSECT.BMP")));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Images/WSECT.BMP"));
}

// Table switches in order: each table's title, gap and template, and a
// report with every placeholder filled.
TEST_F(Browser, TableSwitchesSetTitleGapAndTemplate) {
    TMainForm& m = make();
    TTableForm& t = table();
    // A row the table left was screened out; leaving the table keeps it again.
    t.ShapeTable->setFiltered(false);
    t.ShapeTable->first();
    t.ShapeTable->edit();
    t.ShapeTable->fieldByName(QStringLiteral("Filter")).setAsInteger(0);
    t.ShapeTable->post();
    struct Case {
        const char* title;
        const char* tableTitle;
        double gap;  // negative: d - 2b of the section
        const char* report;
    };
    const Case cases[] = {
        {"CBB 10 Gap - Channels Back to Back, 10 Gap", "CHANNELS BACK TO BACK, 10 GAP", 10, "CBB_RPT.HTM"},
        {"MC - Miscellaneous Channels", "MISCELLANEOUS CHANNELS", 10, "C_RPT.HTM"},
        {"CTT c=d - Channels Toe to Toe, c=d", "CHANNELS TOE TO TOE, C=D", -1, "CTT_RPT.HTM"},
        {"HP - Bearing Piles", "BEARING PILES", -1, "W_RPT.HTM"},
        {"L - Single Angles", "SINGLE ANGLES", -1, "L_RPT.HTM"},
        {"Pipe - Steel Pipe", "STEEL PIPE", -1, "RO_RPT.HTM"},
        {"LS 20 Gap - Double Angles, Short Legs Back to Back, 20 Gap", "DOUBLE ANGLES, SHORT LEGS BACK TO BACK, 20 GAP",
         20, "LS_RPT.HTM"},
    };
    // Checked once, right after the first switch. A separate db::Table on SHAPE/W, filtered to
    // Filter = 0, must find no rows, so leaving the table restored the mark.
    bool firstSwitch = true;
    for (const Case& c : cases) {
        m.PageControl1->setCurrentIndex(0);
        t.SectCombo->setCurrentIndex(t.SectCombo->findText(QString::fromLatin1(c.title)));
        t.SectComboChange();
        if (firstSwitch) {
            db::Table w;
            w.setDatabaseName(QStringLiteral("SHAPE"));
            w.setTableName(QStringLiteral("W"));
            w.open();
            w.setFilter(QStringLiteral("Filter = 0"));
            w.setFiltered(true);
            EXPECT_EQ(w.recordCount(), 0);
            firstSwitch = false;
        }
        EXPECT_EQ(m.State.TableTitle, QString::fromLatin1(c.tableTitle)) << c.title;
        EXPECT_FALSE(m.State.ShapeName.isEmpty()) << c.title;
        const steel::Section& s = m.State.SectionProperties;
        // MC expects 10 because the gap carries over from the CBB 10 table just before it, so the
        // cases depend on their order. A negative gap is checked only for c=d tables.
        if (c.gap >= 0) {
            EXPECT_EQ(m.State.MemberGap, c.gap) << c.title;
        } else if (QString::fromLatin1(c.title).contains(QStringLiteral("c=d"))) {
            EXPECT_DOUBLE_EQ(m.State.MemberGap, s.d - 2 * s.b) << c.title;
        }
        m.PageControl1->setCurrentIndex(1);
        // The template is chosen per table. For example, MC uses C_RPT.HTM and HP uses W_RPT.HTM.
        EXPECT_TRUE(m.ReportForm->ReportTemplateName.endsWith(QString::fromLatin1(c.report))) << c.title;
        EXPECT_FALSE(m.ReportForm->ReportText.contains(QLatin1Char('{'))) << c.title;
        EXPECT_TRUE(m.ReportForm->ReportText.contains(QString::fromLatin1(c.tableTitle))) << c.title;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Browser, FooterNamesTableAndSection) {
    // Page width 1000. The left pair sits at x 80 and the right pair at 920, which is 1000 - 80,
    // with its flag set. The second line of each pair is 12 below the first.
    const QList<frame::FooterLine> lines = browserFooterLines(
        QStringLiteral("W310x97"), 3, QStringLiteral("WIDE-FLANGE SHAPES"), QStringLiteral("W310x97"), 1000);
    const QList<frame::FooterLine> expected{{80, 0, QStringLiteral("W310x97"), false},
                                            {80, 12, QStringLiteral("Page 3"), false},
                                            {920, 0, QStringLiteral("WIDE-FLANGE SHAPES"), true},
                                            {920, 12, QStringLiteral("W310x97"), true}};
    EXPECT_EQ(lines, expected);
}

TEST_F(Browser, PrintAndExportRefuseWithoutASection) {
    TMainForm& m = make();
    m.PageControl1->setCurrentIndex(1);
    ASSERT_TRUE(m.ReportForm->Panel1->reportShown());
    // A criterion that leaves no rows: no section is selected any more.
    m.SetShapeName(QString());
    frame::sendMessage(m.ReportForm, UM_UPDATEREPORT);
    EXPECT_TRUE(m.ReportForm->HTMLViewer1->toPlainText().isEmpty());

    const QString file = root + QStringLiteral("work/none.htm");
    frame::ScopedFileDialogRunner saveAs([&](frame::TFileDialog& dialog) {
        dialog.FileName = file;
        return true;
    });
    bool printDialogShown = false;
    // The lambda returns the value of the assignment, true, and records that the print dialog was
    // reached.
    frame::ScopedPrintDialogRunner print([&](QPrinter&, frame::PrintRange&) { return printDialogShown = true; });
    m.Export1Click();
    m.Print1Click();
    EXPECT_FALSE(QFile::exists(file)) << "the previous section's report went out";
    EXPECT_FALSE(printDialogShown);
    // Export and Print each raise exactly one no-report box, giving two identical texts. Neither
    // writes a file nor opens the print dialog.
    EXPECT_EQ(boxes.texts(), QStringList(2, frame::kNoReportText));
}

TEST_F(Browser, PrintsTheReportReadably) {
    TMainForm& m = make();
    m.PageControl1->setCurrentIndex(1);
    TReportForm& r = *m.ReportForm;
    ASSERT_TRUE(r.Panel1->reportShown());
    // With REPORT_PDF_FOLDER set, the printed report is kept there to be looked at.
    QTemporaryDir folder;
    const QString keep = qEnvironmentVariable("REPORT_PDF_FOLDER");
    const QString pdf =
        keep.isEmpty() ? folder.filePath(QStringLiteral("report.pdf")) : keep + QStringLiteral("/shape.pdf");
    QList<int> footers;
    // Each footer drawn appends the current page number, so a one-page report yields exactly {1}.
    QObject::connect(r.HTMLViewer1, &html::HtmlViewer::printFooter,
                     [&](html::FooterCanvas&) { footers << r.PrintPageNo; });
    // Accepts the print dialog and sends the output to a PDF file instead of a printer.
    frame::ScopedPrintDialogRunner toPdf([&](QPrinter& printer, frame::PrintRange&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    m.Print1Click();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(footers, QList<int>{1});

    // Lays the same document out again on a fresh high-resolution printer to measure its text.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("again.pdf")));
    const html::PrintLayout layout(r.HTMLViewer1->reportDocument(), printer, r.HTMLViewer1->printMargins());
    const QList<printedtext::Run> runs = printedtext::runs(layout, printer);
    // The median text must be at least 8 points and the smallest at least 5 points. The text's
    // right edge may pass the body width by at most one unit.
    EXPECT_GE(printedtext::medianPoints(runs), 8.0);
    EXPECT_GE(printedtext::smallestPoints(runs), 5.0);
    EXPECT_LE(printedtext::textRight(layout), layout.bodyRect().width() + 1);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

// The two double-channel tables show their own arrangement: back to back the
// webs meet in the middle, toe to toe they stand at the outside.
TEST_F(Browser, ToeToToeAndBackToBackSketchesDiffer) {
    // Reads the sketches from the copied PICS folder, so this needs no form.
    const QImage backToBack(exeDir + QStringLiteral("PICS/CBBSECT.BMP"));
    const QImage toeToToe(exeDir + QStringLiteral("PICS/CTTSECT.BMP"));
    ASSERT_FALSE(backToBack.isNull());
    ASSERT_FALSE(toeToToe.isNull());
    EXPECT_NE(backToBack, toeToToe);
    // A pixel counts as ink when its grey value is below 240. Only row 80 is sampled, at x 26, 64,
    // 96 and 134.
    const auto inked = [](const QImage& image, int x) { return qGray(image.pixel(x, 80)) < 240; };
    // Back to back: ink at the inner columns 64 and 96 and none at 26 and 134. Toe to toe is the
    // reverse.
    EXPECT_TRUE(inked(backToBack, 64) && inked(backToBack, 96));
    EXPECT_FALSE(inked(backToBack, 26) || inked(backToBack, 134));
    EXPECT_TRUE(inked(toeToToe, 26) && inked(toeToToe, 134));
    EXPECT_FALSE(inked(toeToToe, 64) || inked(toeToToe, 96));
}

// Square hollow sections get the square sketch, rectangular ones (deeper than
// wide) the rectangle: the report shows the sketch of the section's shape.
TEST_F(Browser, HollowSectionReportsShowTheirOwnShape) {
    TMainForm& m = make();
    TTableForm& t = table();
    // The inked extent of a sketch.
    const auto outline = [](const QImage& image) {
        QRect inked;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 240) inked |= QRect(x, y, 1, 1);
        return inked;
    };
    struct Case {
        const char* title;
        const char* picture;
        bool square;
    };
    const Case cases[] = {
        {"HSS Square Class C - Square Hollow Sections, Class C", "HSQSECT.BMP", true},
        {"HSS Square Class H - Square Hollow Sections, Class H", "HSQSECT.BMP", true},
        {"HSS Rectangular Class C - Rectangular Hollow Sections, Class C", "HRESECT.BMP", false},
    };
    // With FORM_LAYOUT_PICTURES set, each report is kept there to look at.
    const QString pictures = qEnvironmentVariable("FORM_LAYOUT_PICTURES");
    for (const Case& c : cases) {
        m.PageControl1->setCurrentIndex(0);
        t.SectCombo->setCurrentIndex(t.SectCombo->findText(QString::fromLatin1(c.title)));
        t.SectComboChange();
        const steel::Section& s = m.State.SectionProperties;
        // Compares d and b exactly, so a table's squareness follows from its first selected
        // section.
        EXPECT_EQ(s.d == s.b, c.square) << c.title << ": " << m.State.ShapeName.toStdString();
        m.PageControl1->setCurrentIndex(1);
        if (!pictures.isEmpty())
            m.grab().save(pictures + QStringLiteral("/Report-") + t.ShapeTable->tableName() + QStringLiteral(".png"));
        // The report refers to the picture with a backslash path, while the file itself is read
        // from disk with a forward slash.
        const QString picture = QStringLiteral("PICS\\") + QString::fromLatin1(c.picture);
        EXPECT_TRUE(m.ReportForm->ReportText.contains(picture)) << c.title;
        const QRect inked = outline(QImage(exeDir + QStringLiteral("PICS/") + QString::fromLatin1(c.picture)));
        ASSERT_FALSE(inked.isEmpty()) << c.picture;
        if (c.square)
            EXPECT_EQ(inked.width(), inked.height()) << c.picture;
        else
            EXPECT_GT(inked.height(), inked.width()) << c.picture;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Browser, MissingIndexEndsTheProgram) {
    // Repointed at a folder that does not exist before the form is built, so the index table
    // cannot be opened.
    alias.reset();
    alias.emplace(root + QStringLiteral("nowhere"));
    make();
    // Two boxes in order, the first naming the missing folder and the second announcing shutdown,
    // and exactly one termination.
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("Cannot locate index table INDEX.DB\n")))
        << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.texts()[0].contains(root + QStringLiteral("nowhere"))) << boxes.texts()[0].toStdString();
    EXPECT_EQ(boxes.texts()[1], QStringLiteral("Application will be shut down"));
    EXPECT_EQ(terminations, 1);
}

// Every caption fits its control at the forms' font; with
// FORM_LAYOUT_PICTURES set, the forms are also written there as PNG files.
TEST_F(Browser, CaptionsFit) {
    TMainForm& m = make();
    // Both dialogs are shown and events are processed so their widgets have laid-out widths before
    // measuring.
    m.SetupForm->show();
    m.AboutForm->show();
    QApplication::processEvents();
    const QString folder = qEnvironmentVariable("FORM_LAYOUT_PICTURES");
    QStringList defects;
    for (QWidget* top : {static_cast<QWidget*>(&m), static_cast<QWidget*>(m.SetupForm)}) {
        if (!folder.isEmpty()) top->grab().save(folder + QLatin1Char('/') + top->objectName() + QStringLiteral(".png"));
        // Labels with text and no pixmap are compared by text advance. Group-box titles get 16
        // extra for the frame. Buttons are measured with the '&' mnemonic marker removed. The
        // About form is only pictured, never measured.
        for (const QLabel* label : top->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->pixmap().isNull() &&
                label->fontMetrics().horizontalAdvance(label->text()) > label->width())
                defects << label->objectName();
        for (const QGroupBox* box : top->findChildren<QGroupBox*>())
            if (box->fontMetrics().horizontalAdvance(box->title()) + 16 > box->width()) defects << box->objectName();
        for (const QPushButton* button : top->findChildren<QPushButton*>())
            if (button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) > button->width())
                defects << button->objectName();
    }
    if (!folder.isEmpty()) {
        m.PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        m.grab().save(folder + QStringLiteral("/ReportTab.png"));
        m.AboutForm->grab().save(folder + QStringLiteral("/About.png"));
    }
    EXPECT_EQ(defects, QStringList());
}

namespace {

// The browser started as an ordinary user on the database the parent test
// prepared: it reports its messages, or the table it lists, a switch to
// another table, a search and the report of the section found.
class OrdinaryUserBrowser : public Browser {
protected:
    // Runs only when the parent test supplied a database folder. The fixture's own SetUp still
    // builds the tree before the process drops to an ordinary user.
    void SetUp() override {
        database = testsupport::childDatabaseFolder();
        if (database.isEmpty()) GTEST_SKIP() << "runs as the child of the tests below";
        Browser::SetUp();
        // A failed ASSERT or a skip inside Browser::SetUp only returns from that function, so the
        // state is checked here before going on.
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(testsupport::becomeOrdinaryUser(tree.path()));
        // The alias leaves the fixture's copy and points at the parent's database.
        alias.reset();
        alias.emplace(database);
    }
    QString database;
};

TEST_F(OrdinaryUserBrowser, ChildProgram) {
    TMainForm& m = make();
    // Boxes from start-up are reported first. The whole list is reported again at the end, so any
    // box, early or late, appears in the parent's lines.
    for (const QString& text : boxes.texts()) testsupport::reportToParent(QStringLiteral("box ") + text);
    testsupport::reportToParent(QStringLiteral("terminations %1").arg(terminations));
    // A program that shut down has no table form worth driving.
    if (terminations > 0) return;
    TTableForm& t = table();
    testsupport::reportToParent(t.SectCombo->currentText() + QStringLiteral(": ") + status());
    t.SectCombo->setCurrentIndex(t.SectCombo->findText(QStringLiteral("C - Standard Channels")));
    t.SectComboChange();
    t.SearchEdit->setText(QStringLiteral("C380"));
    t.SearchEditChange();
    testsupport::reportToParent(t.SectCombo->currentText() + QStringLiteral(": ") + status());
    m.PageControl1->setCurrentIndex(1);
    testsupport::reportToParent(QStringLiteral("report of ") + m.State.ShapeName + QStringLiteral(": ") +
                                (m.ReportForm->ReportText.contains(m.State.ShapeName) ? "shown" : "missing"));
    for (const QString& text : boxes.texts()) testsupport::reportToParent(QStringLiteral("box ") + text);
}

// Each case gives a way to make the database unwritable plus a journal mode. The browser runs as
// an ordinary user in a child process and is judged by the lines it reports.
class BrowserOnUnwritableDatabase : public ::testing::TestWithParam<testsupport::UnwritableCase> {};

TEST_P(BrowserOnUnwritableDatabase, ReadsWhatItCanAndNamesTheFileWhereItCannot) {
    const testsupport::UnwritableCase& c = GetParam();
    // An installed file that the test's own user owns would stay writable, so the case needs a
    // switch to another user.
    if (c.what == testsupport::Unwritable::Installed && !testsupport::canBecomeOtherUsers())
        GTEST_SKIP() << "the owner of an installed file may write it";
    if (!QFile::exists(sectionstest::shippedDatabasePath()))
        GTEST_SKIP() << "no shipped database at " << sectionstest::shippedDatabasePath().toStdString();
    // Copies the shipped database into a folder and makes the file, the folder or the install
    // unwritable as the case says.
    const testsupport::UnwritableDatabase database(
        [](const QString& folder) { sectionstest::copyShippedDatabase(folder); }, c.what, QLatin1String(c.journalMode));
    const QByteArray before = testsupport::readFile(database.file());

    const testsupport::ChildRun run =
        testsupport::runAsOrdinaryUser(QStringLiteral("OrdinaryUserBrowser.ChildProgram"), database.folder());
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    QStringList expected;
    // Only a read-only folder with a write-ahead log stops the browser, with the two boxes and one
    // termination. Every other case must read normally, with the W table's count, three channels
    // after the C380 search, and the report shown.
    if (c.what == testsupport::Unwritable::Folder && QLatin1String(c.journalMode) == QLatin1String("wal"))
        // Without its log files beside it, such a database cannot be read.
        expected = QStringList{"box Cannot locate index table INDEX.DB\nDatabase " + database.file() +
                                   ": cannot prepare statement: attempt to write a readonly database (" +
                                   database.folder() + ": Permission denied)",
                               "box Application will be shut down", "terminations 1"};
    else
        expected = QStringList{"terminations 0", "W - Wide-Flange Shapes: Number of sections in table: 289",
                               "C - Standard Channels: Number of sections in table: 3", "report of C380X74: shown"};
    EXPECT_EQ(run.reports, expected) << run.output.toStdString();
    // Writability is restored before the file is compared byte for byte with its state before the
    // run.
    database.writable();
    EXPECT_EQ(testsupport::readFile(database.file()), before) << "the browser wrote into the database";
}

// Four cases, each named by its first field. The Installed case leaves the journal mode empty.
INSTANTIATE_TEST_SUITE_P(
    OrdinaryUser, BrowserOnUnwritableDatabase,
    ::testing::Values(testsupport::UnwritableCase{"ReadOnlyFileWithLog", testsupport::Unwritable::File, "wal"},
                      testsupport::UnwritableCase{"ReadOnlyFolderWithJournal", testsupport::Unwritable::Folder,
                                                  "delete"},
                      testsupport::UnwritableCase{"ReadOnlyFolderWithLog", testsupport::Unwritable::Folder, "wal"},
                      // As the build ships it, installed by root and browsed by anyone.
                      testsupport::UnwritableCase{"InstalledByRoot", testsupport::Unwritable::Installed, ""}));

}  // namespace
