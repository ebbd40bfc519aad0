/*
 * Exercises the report setup form against a DesignState built from the Tarvox program. It covers
 * the free steppedMargin function, the fields the form fills from the state, and when a margin
 * edit is checked: on certain keys, on leaving the edit, and on arrow clicks. It also covers OK
 * and Cancel and the UM_SAVESTATE and UM_LOADSTATE messages. The fixture's RecordingDialogs member
 * collects the message boxes the form raises, so tests compare their texts and icons rather than
 * showing them. Members are built in declaration order, so the state exists before the form is
 * handed it.
 */
#include "beam_column/TarvoxProgram.h"
#include "frame/DesignState.h"
#include "frame/MessageDispatch.h"
#include "frame/Messages.h"
#include "frame/Setup.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

using namespace frame;

namespace {

// Each out-of-range or unreadable margin must raise exactly this text; tests compare the recorded
// box texts against a one-element list of it.
const QString kMarginMessage = QStringLiteral("The margins must be between 0 and 10 cm");

class SetupFormTest : public ::testing::Test {
protected:
    // The form is bound to the fixture's state by reference, with no parent widget.
    SetupFormTest() : form(state, nullptr) {}

    // Key clicks and focus checks need a shown, active window. If the wait fails, the assertion
    // returns only from this helper: the test is marked failed but its body goes on.
    void showActive() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Selecting all first makes the typed keys replace the edit's text instead of being added to
    // it.
    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    dialogs::RecordingDialogs boxes;
    DesignState state{beam_column::tarvoxProgram()};
    TSetupForm form;
};

}  // namespace

// A value off the grid of tenths behaves as its nearest tenth: 3.85 steps up to 3.9 and down to
// 3.7, as 3.8 would. Results are held to 0..10, so 10 up stays 10, 9.95 up gives 10, and 0.05 or
// 0.1 down gives 0.
TEST(SteppedMargin, WalksTheGridOfTenthsWithinZeroToTen) {
    struct Case {
        double margin;
        UpDownButton button;
        double expected;
    };
    const Case cases[] = {
        {3.8, UpDownButton::Up, 3.9},    {3.8, UpDownButton::Down, 3.7}, {3.85, UpDownButton::Up, 3.9},
        {3.85, UpDownButton::Down, 3.7}, {2.1, UpDownButton::Up, 2.2},   {2.1, UpDownButton::Down, 2.0},
        {10, UpDownButton::Up, 10},      {9.95, UpDownButton::Up, 10},   {0, UpDownButton::Down, 0},
        {0.05, UpDownButton::Down, 0},   {0.1, UpDownButton::Down, 0},   {0.7, UpDownButton::Up, 0.8},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so sums like 3.8 + 0.1 still match
    // 3.9. The streamed value and direction name the failing case.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(steppedMargin(c.margin, c.button), c.expected)
            << c.margin << (c.button == UpDownButton::Up ? " up" : " down");
}

// The defaults show in their shortest form: 2 shows as "2", not "2.0". The header edits cap their
// length at 100 for the company and 80 for the author and checker.
TEST_F(SetupFormTest, FieldsComeFromTheReportGlobals) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Report Setup"));
    EXPECT_EQ(form.CompanyEdit->text(), state.ReportCompany);
    EXPECT_EQ(form.PNameEdit->text(), QStringLiteral("PROJECT NAME"));
    EXPECT_EQ(form.PChkEdit->text(), QStringLiteral("CHECKER"));
    EXPECT_EQ(form.LMargEdit->text(), QStringLiteral("3.8"));
    EXPECT_EQ(form.TMargEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(form.RMargEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(form.BMargEdit->text(), QStringLiteral("2.6"));
    EXPECT_EQ(form.CompanyEdit->maxLength(), 100);
    EXPECT_EQ(form.PAuthEdit->maxLength(), 80);
    EXPECT_EQ(form.PChkEdit->maxLength(), 80);
}

// Typing 12 and pressing Return raises an information box. The text reverts to the last accepted
// 3.8, the working margin keeps the state's value, and focus stays in the edit.
TEST_F(SetupFormTest, OutOfRangeMarginOnReturnIsRefusedAndTheEditKeepsTheFocus) {
    showActive();
    type(form.LMargEdit, QStringLiteral("12"));
    QTest::keyClick(form.LMargEdit, Qt::Key_Return);
    ASSERT_EQ(boxes.texts(), QStringList{kMarginMessage});
    EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Information);
    EXPECT_EQ(form.LMargEdit->text(), QStringLiteral("3.8"));
    EXPECT_EQ(form.EditMarginLeft, state.MarginLeft);
    EXPECT_EQ(QApplication::focusWidget(), form.LMargEdit);
}

// -1 is outside 0..10, so every key that checks raises one box. The text is set again each round
// because a check puts the old value back, and the recorder is cleared so each count covers one
// key only.
TEST_F(SetupFormTest, OnlyTheListedKeysCheckTheMargin) {
    showActive();
    const std::pair<Qt::Key, bool> keys[] = {
        {Qt::Key_Return, true}, {Qt::Key_Enter, true},    {Qt::Key_Up, true},   {Qt::Key_Down, true},
        {Qt::Key_PageUp, true}, {Qt::Key_PageDown, true}, {Qt::Key_Home, true}, {Qt::Key_End, true},
        {Qt::Key_Left, false},  {Qt::Key_Space, false},   {Qt::Key_A, false},
    };
    for (const auto& [key, checks] : keys) {
        boxes.clear();
        form.TMargEdit->setText(QStringLiteral("-1"));
        form.TMargEdit->setFocus();
        QTest::keyClick(form.TMargEdit, key);
        EXPECT_EQ(boxes.boxes.size(), checks ? 1 : 0) << key;
    }
}

// Tab moves focus away, and that alone triggers the check. "abc" is not a number, so the right
// margin reverts to "2"; 4.5 is then accepted silently and stored in EditMarginRight.
TEST_F(SetupFormTest, LeavingTheEditChecksIt) {
    showActive();
    type(form.RMargEdit, QStringLiteral("abc"));
    QTest::keyClick(form.RMargEdit, Qt::Key_Tab);  // to the bottom margin
    EXPECT_EQ(boxes.texts(), QStringList{kMarginMessage});
    EXPECT_EQ(form.RMargEdit->text(), QStringLiteral("2"));

    boxes.clear();
    type(form.RMargEdit, QStringLiteral("4.5"));
    QTest::keyClick(form.RMargEdit, Qt::Key_Tab);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_DOUBLE_EQ(form.EditMarginRight, 4.5);
}

// Boxes are not cleared between the two cases, so the second check also proves the first raised
// none. Typing a bound and stepping past it leaves the bound in place.
TEST_F(SetupFormTest, BoundsAreAcceptedAndTheArrowsStopThere) {
    struct Case {
        const char* typed;
        UpDownButton button;
        const char* shown;
    };
    const Case cases[] = {{"10", UpDownButton::Up, "10"}, {"0", UpDownButton::Down, "0"}};
    for (const Case& c : cases) {
        form.LMargEdit->setText(QString::fromLatin1(c.typed));
        form.LMargClick(c.button);
        EXPECT_TRUE(boxes.boxes.isEmpty()) << c.typed;
        EXPECT_EQ(form.LMargEdit->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(form.EditMarginLeft, QString::fromLatin1(c.shown).toDouble());
    }
}

// The arrows work without the form being shown. The text is set back to 3.8 without a commit
// before the down click, which shows each arrow starts from the edit's current text.
TEST_F(SetupFormTest, ArrowClicksStepTheDefaultsByATenth) {
    QTest::mouseClick(form.UpDown4->upButton, Qt::LeftButton);
    EXPECT_EQ(form.LMargEdit->text(), QStringLiteral("3.9"));
    form.LMargEdit->setText(QStringLiteral("3.8"));
    QTest::mouseClick(form.UpDown4->downButton, Qt::LeftButton);
    EXPECT_EQ(form.LMargEdit->text(), QStringLiteral("3.7"));
    EXPECT_DOUBLE_EQ(form.EditMarginLeft, 3.7);
    // Each up-down belongs to its own margin.
    QTest::mouseClick(form.UpDown2->upButton, Qt::LeftButton);
    QTest::mouseClick(form.UpDown1->downButton, Qt::LeftButton);
    QTest::mouseClick(form.UpDown3->upButton, Qt::LeftButton);
    // UpDown2 steps the top margin, UpDown1 the right and UpDown3 the bottom: 2 goes to 2.1, 2
    // goes to 1.9, and 2.6 goes to 2.7.
    EXPECT_EQ(form.TMargEdit->text(), QStringLiteral("2.1"));
    EXPECT_EQ(form.RMargEdit->text(), QStringLiteral("1.9"));
    EXPECT_EQ(form.BMargEdit->text(), QStringLiteral("2.7"));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Unreadable text with an arrow click both reports the message and steps the last accepted value:
// 3.8 goes to 3.9.
TEST_F(SetupFormTest, InvalidTextThenArrowReportsAndStepsTheOldValue) {
    form.LMargEdit->setText(QStringLiteral("abc"));
    form.LMargClick(UpDownButton::Up);
    EXPECT_EQ(boxes.texts(), QStringList{kMarginMessage});
    EXPECT_EQ(form.LMargEdit->text(), QStringLiteral("3.9"));
    EXPECT_DOUBLE_EQ(form.EditMarginLeft, 3.9);
}

// LMargExit commits 5 to the form's working margin, and OK copies it to the state. A margin-only
// change leaves ReportHeaderChanged false, and OK resets the up-down position to 5000 and hides
// the form.
TEST_F(SetupFormTest, OkCommitsAndFlagsOnlyHeaderChanges) {
    form.LMargEdit->setText(QStringLiteral("5"));
    form.LMargExit();
    form.UpDown4->Position = 17;
    form.OnOKClick();
    EXPECT_DOUBLE_EQ(state.MarginLeft, 5);
    EXPECT_FALSE(state.ReportHeaderChanged);
    EXPECT_EQ(form.UpDown4->Position, 5000);
    EXPECT_FALSE(form.isVisible());

    // An exact, case-sensitive comparison of each header text.
    QLineEdit* edits[] = {form.CompanyEdit, form.PNameEdit, form.PAreaEdit, form.PAuthEdit, form.PChkEdit};
    for (QLineEdit* edit : edits) {
        // The flag is cleared each round so that each lowered header text is shown to set it by
        // itself.
        state.ReportHeaderChanged = false;
        const QString before = edit->text();
        edit->setText(before.toLower());
        form.OnOKClick();
        EXPECT_TRUE(state.ReportHeaderChanged) << edit->objectName().toStdString();
    }
    // The author edit's default "AUTHOR", lowered in the loop, is what OK stored.
    EXPECT_EQ(state.ReportAuthor, QStringLiteral("author"));
    EXPECT_EQ(state.ReportCompany, form.CompanyEdit->text());
}

// Cancel writes the state's values back into every edit, the working margins and the up-down
// positions, and leaves the state as it was.
TEST_F(SetupFormTest, CancelRestoresEveryField) {
    form.PAuthEdit->setText(QStringLiteral("J. Smith"));
    form.BMargEdit->setText(QStringLiteral("7"));
    form.BMargExit();
    form.UpDown3->Position = 3;
    form.OnCancelClick();
    EXPECT_EQ(form.PAuthEdit->text(), QStringLiteral("AUTHOR"));
    EXPECT_EQ(form.BMargEdit->text(), QStringLiteral("2.6"));
    EXPECT_EQ(form.EditMarginBottom, state.MarginBottom);
    EXPECT_EQ(form.UpDown3->Position, 5000);
    EXPECT_EQ(state.ReportAuthor, QStringLiteral("AUTHOR"));
    EXPECT_NEAR(state.MarginBottom, 2.6, 1e-9);
}

// Saving copies the state, not the form: the top margin edited to 9 and exited still saves 1.5.
// Texts are cut to their field lengths, 130 characters down to 100 and 90 down to 80, and margins
// are stored left, top, right, bottom.
TEST_F(SetupFormTest, SaveStateWritesTheCommittedValuesCutToTheirFields) {
    state.ReportCompany = QString(130, QLatin1Char('C'));
    state.ReportChecker = QString(90, QLatin1Char('K'));
    state.MarginTop = 1.5;
    const std::array<double, 4> committed{state.MarginLeft, 1.5, state.MarginRight, state.MarginBottom};
    form.TMargEdit->setText(QStringLiteral("9"));  // edited, not committed
    form.TMargExit();
    sendMessage(&form, UM_SAVESTATE);
    EXPECT_EQ(state.Config.Company, QString(100, QLatin1Char('C')));
    EXPECT_EQ(state.Config.Checker, QString(80, QLatin1Char('K')));
    EXPECT_EQ(state.Config.ProjectName, QStringLiteral("PROJECT NAME"));
    EXPECT_EQ(state.Config.PrintMargins, committed);
}

// Loading overwrites unsaved edits with the state's values; 1.25 shows as "1.25" and becomes the
// working right margin.
TEST_F(SetupFormTest, LoadStateRefreshesFromTheGlobals) {
    form.PNameEdit->setText(QStringLiteral("edited"));
    state.ReportProjectName = QStringLiteral("Bridge 7");
    state.MarginRight = 1.25;
    sendMessage(&form, UM_LOADSTATE);
    EXPECT_EQ(form.PNameEdit->text(), QStringLiteral("Bridge 7"));
    EXPECT_EQ(form.RMargEdit->text(), QStringLiteral("1.25"));
    EXPECT_DOUBLE_EQ(form.EditMarginRight, 1.25);
}
