/*
 * Runs the beam-column main form on a copy of the section database that ships with the build, and
 * checks its start and its section tab. The fixture's make() gives the form, and sections()
 * reaches the selection form behind the sections tab. The first test checks the start-up state:
 * the tables offered, the filter, the screened count in the status bar, and the shape selected
 * with its classes. The second drives the criterion combo and scroll bar, the name search and a
 * table switch, checking the filter text and the state after each step.
 */
#include "MainFormFixture.h"
#include "controls/RScroll.h"
#include "frame/ColumnMap.h"
#include "frame/Select.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/Table.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace frame;
using namespace beam_column;

namespace {

// The beam-column program on a copy of the section database the build ships.
class ShippedSections : public testsupport::ShippedDatabaseFixture {
protected:
    // Casts the child form at SectionsTab to the selection form; the cast is only right while that
    // slot holds a TSelectForm.
    TSelectForm& sections() { return *static_cast<TSelectForm*>(form->ChildForms[SectionsTab]); }
};

}  // namespace

TEST_F(ShippedSections, StartsOnTheWideFlangeTableAndChecksASection) {
    TMainForm& main = make();
    // The fixture collects any message box raised during start-up, so an empty list means the
    // start was silent; on failure the joined texts show what appeared.
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    TSelectForm& select = sections();
    EXPECT_EQ(select.SectCombo->itemText(0), QStringLiteral("W - Wide-Flange Shapes"));
    for (int i = 0; i < select.SectCombo->count(); ++i) {
        // Tables whose names start with "CBB" or "C - " must not be offered anywhere in this
        // program's table list, so every item is checked, not just the first.
        EXPECT_FALSE(select.SectCombo->itemText(i).startsWith(QStringLiteral("CBB"))) << i;
        EXPECT_FALSE(select.SectCombo->itemText(i).startsWith(QStringLiteral("C - "))) << i;
    }
    // All 289 rows pass; 300 or fewer need no narrowing to group 1.
    EXPECT_EQ(select.ShapeTable->filter(), QStringLiteral("(Filter = 1)"));
    // With no criterion in use the screening rejects only the slender (class 4) sections.
    EXPECT_EQ(main.AStatusBar->Panels[0].Text, QStringLiteral("Number of sections in table: 228"));
    EXPECT_EQ(main.State.ShapeName, QStringLiteral("W1100x607"));
    EXPECT_TRUE(main.State.ShapeSelected);
    EXPECT_DOUBLE_EQ(main.State.SectionProperties.A, 77400);
    EXPECT_EQ(main.State.AxialClass, 1);
    EXPECT_TRUE(main.State.SectionOK);
}

TEST_F(ShippedSections, CriteriaSearchAndTableSwitch) {
    TMainForm& main = make();
    switchTo(SectionsTab);
    TSelectForm& select = sections();
    const int cf = select.PrimaryCombo->findText(QStringLiteral("Cf"));
    select.PrimaryCombo->setCurrentIndex(cf);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to run the form's handler.
    emit select.PrimaryCombo->activated(cf);
    select.PrScroll->SetParams(0, 12000, 6000, 12000, 200);
    // The handler is called directly after the scroll bar's parameters change, so that the form
    // reads the new value and rebuilds its filter with an area bound.
    select.OnScrollChange(select.PrScroll);
    EXPECT_EQ(select.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (Area >= 19047.6)"));
    // Walks every row left by the filter to confirm that the database honours the bound, not only
    // that the filter text is right.
    for (select.ShapeTable->first(); !select.ShapeTable->eof(); select.ShapeTable->next())
        EXPECT_GE(select.ShapeTable->fieldByName(QStringLiteral("Area")).asFloat(), 19047.6);

    // Setting the text alone updates the filter: the search is upper-cased and given a trailing
    // wildcard, so "w310x" becomes 'W310X*'.
    select.SearchEdit->setText(QStringLiteral("w310x"));
    EXPECT_EQ(select.ShapeTable->filter(), QStringLiteral("(Filter = 1) AND (UPPER('Designation') = 'W310X*')"));
    // The selected shape moves into the searched rows, so the state's name now starts with the
    // typed prefix.
    EXPECT_TRUE(main.State.ShapeName.startsWith(QStringLiteral("W310x")));

    // Round hollow sections: the pipe pictures and a section of class 3 in flexure under compression.
    const int round = select.SectCombo->findText(QStringLiteral("HSS Round Class H - Round Hollow Sections, Class H"));
    // The test stops here if the round table is missing, rather than selecting index -1.
    ASSERT_GE(round, 0);
    select.SectCombo->setCurrentIndex(round);
    emit select.SectCombo->activated(round);
    // Switching tables clears the name search, so the new table is not narrowed by the old prefix.
    EXPECT_TRUE(select.SearchEdit->text().isEmpty());
    EXPECT_EQ(main.State.ShapeCode, QStringLiteral("HRO"));
    EXPECT_EQ(main.State.DiagramPrefix, QStringLiteral("bcro"));
    EXPECT_TRUE(main.State.ClassHTable);
    EXPECT_DOUBLE_EQ(main.State.ExponentN, 2.24);
    EXPECT_EQ(main.State.FlexuralClass, 3);
    EXPECT_FALSE(main.State.ShapeName.isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}
