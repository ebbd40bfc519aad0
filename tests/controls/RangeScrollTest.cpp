/*
 * Tests TRangeScroll inside the Hosted harness: its default layout, hints and size rule, how the
 * bounds map to thumb and bar positions, and how typing, the step, Min and Max buttons,
 * auto-repeat and thumb drags change the bounds. Each test builds its own host and drives it
 * through the harness helpers (type, key, leave, click, drag, ticks). It then checks the control's
 * properties, the parts' geometry, the message boxes recorded in h.boxes and the count in
 * h.events. Program calls are expected never to raise an event; user actions raise one each, at
 * the moment described per test.
 */
#include "ControlHarness.h"
#include "controls/RScroll.h"
#include "platform/dialogs/DialogService.h"

#include <QLabel>

namespace {

using controlstest::Hosted;
using dialogs::Icon;

// A Sections-tab criterion: strip 0 to 12000, the whole strip selected, step 200.
struct LoadedRangeScroll : Hosted<TRangeScroll> {
    // SetParams takes min, max, low, high and step in that order. SetAbsLimits takes whether each
    // hard limit may be equalled, then the hard minimum and maximum; the strictMin and strictMax
    // setups below rely on this order.
    LoadedRangeScroll() {
        control->SetParams(0, 12000, 0, 12000, 200);
        control->SetAbsLimits(true, true, 0, 50000);
    }
    // Thumb helpers read only the x coordinate, since the thumbs move horizontally on the strip at
    // a fixed y of 1.
    int lowThumb() const { return button("LowThumb")->x(); }
    int highThumb() const { return button("HighThumb")->x(); }
    QRect bar() const { return part("RangeBar")->geometry(); }
    bool enabled(const char* name) const { return button(name)->isEnabled(); }
    // A side counts as pending only when both its Accept and Cancel buttons are enabled. A state
    // where just Cancel is lit, as after Min or a step, is not pending.
    bool lowPending() const { return enabled("AcceptLowButton") && enabled("CancelLowButton"); }
    bool highPending() const { return enabled("AcceptHighButton") && enabled("CancelHighButton"); }
};

// Before any SetParams the properties hold their defaults (0 to 100, step 1), yet both edits stay
// empty and nothing is drawn from them.
TEST(RangeScrollLayout, ConstructionLeavesDefaultsAndPlacesParts) {
    Hosted<TRangeScroll> h;
    TRangeScroll& c = *h.control;
    EXPECT_EQ(c.size(), QSize(216, 40));
    EXPECT_EQ(c.Title(), "RScroll");
    EXPECT_EQ(h.part<QLabel>("TitleLabel")->text(), "RScroll");
    EXPECT_EQ(c.RangeMin(), 0);
    EXPECT_EQ(c.RangeMax(), 100);
    EXPECT_EQ(c.RangeLow(), 0);
    EXPECT_EQ(c.RangeHigh(), 100);
    EXPECT_EQ(c.RangeInc(), 1);
    EXPECT_EQ(c.CancelLowValue(), 0);
    EXPECT_EQ(c.CancelHighValue(), 0);
    EXPECT_FALSE(c.Enabled());
    EXPECT_FALSE(c.EqualAbsMin());
    EXPECT_FALSE(c.EqualAbsMax());
    // Nothing is displayed before the first write.
    EXPECT_EQ(h.edit("LowEdit")->text(), "");
    EXPECT_EQ(h.edit("HighEdit")->text(), "");

    struct Place {
        const char* name;
        QRect geometry;
    };
    const Place places[] = {
        {"LowEdit", {30, 1, 54, 20}},
        {"HighEdit", {161, 1, 54, 20}},
        {"AcceptLowButton", {1, 5, 13, 13}},
        {"CancelLowButton", {15, 5, 13, 13}},
        {"AcceptHighButton", {132, 5, 13, 13}},
        {"CancelHighButton", {146, 5, 13, 13}},
        {"Strip", {0, 25, 216, 15}},
        {"MinButton", {1, 1, 11, 13}},
        {"DecLowButton", {13, 1, 11, 13}},
        {"IncLowButton", {25, 1, 11, 13}},
        {"DecHighButton", {180, 1, 11, 13}},
        {"IncHighButton", {192, 1, 11, 13}},
        {"MaxButton", {204, 1, 11, 13}},
        {"LowThumb", {37, 1, 11, 13}},
        {"HighThumb", {168, 1, 11, 13}},
        {"RangeBar", {49, 1, 118, 13}},
    };
    // Streaming the part name makes a failing row identify itself, since one EXPECT covers every
    // row of the table.
    for (const Place& p : places) EXPECT_EQ(h.part(p.name)->geometry(), p.geometry) << p.name;
    // The title label is only checked by position here; its width depends on the text, as a later
    // test shows.
    EXPECT_EQ(h.part("TitleLabel")->pos(), QPoint(91, 4));
    // The bar is a child of the strip, so its geometry in other tests is in strip coordinates, not
    // in the control's.
    EXPECT_EQ(h.part("RangeBar")->parentWidget(), h.part("Strip"));
    // With no edit typed into yet, neither side has anything to accept or cancel.
    for (const char* name : {"AcceptLowButton", "CancelLowButton", "AcceptHighButton", "CancelHighButton"})
        EXPECT_FALSE(h.button(name)->isEnabled()) << name;
}

// Each hint gives a short tooltip and a longer status tip; the table pins both texts for every
// part that has one.
TEST(RangeScrollLayout, HintsSplitIntoTooltipAndStatusTip) {
    Hosted<TRangeScroll> h;
    struct Hint {
        const char* part;
        const char* tip;
        const char* status;
    };
    const Hint hints[] = {
        {"LowEdit", "Lower Bound", "Enter lower bound value"},
        {"HighEdit", "Upper Bound", "Enter upper bound value"},
        {"AcceptLowButton", "Accept", "Accept new lower bound value"},
        {"CancelLowButton", "Cancel", "Cancel new lower bound value"},
        {"AcceptHighButton", "Accept", "Accept new upper bound value"},
        {"CancelHighButton", "Cancel", "Cancel new upper bound value"},
        {"MinButton", "Minimum", "Set lower bound to minimum value"},
        {"DecLowButton", "Decrement Lower", "Decrement lower bound"},
        {"IncLowButton", "Increment Lower", "Increment lower bound"},
        {"DecHighButton", "Decrement Upper", "Decrement upper bound"},
        {"IncHighButton", "Increment Upper", "Increment upper bound"},
        {"MaxButton", "Maximum", "Set upper bound to maximum value"},
        {"LowThumb", "Scroll Lower", "Scroll lower bound"},
        {"HighThumb", "Scroll Upper", "Scroll upper bound"},
    };
    for (const Hint& hint : hints) {
        EXPECT_EQ(h.part(hint.part)->toolTip(), hint.tip) << hint.part;
        EXPECT_EQ(h.part(hint.part)->statusTip(), hint.status) << hint.part;
    }
    // Parts with no hint must have an empty tooltip, not just a missing row in the table.
    for (const char* name : {"TitleLabel", "Strip", "RangeBar"}) EXPECT_EQ(h.part(name)->toolTip(), "") << name;
}

// SetBounds enforces a minimum of 216 by 40 but allows growth. Growing does not move or stretch
// the parts, which stay at their fixed coordinates.
TEST(RangeScrollLayout, SizeRuleKeepsAtLeast216By40AndPartsInPlace) {
    Hosted<TRangeScroll> h;
    h.control->SetBounds(3, 4, 100, 20);
    EXPECT_EQ(h.control->geometry(), QRect(3, 4, 216, 40));
    h.control->SetBounds(3, 4, 300, 60);
    EXPECT_EQ(h.control->geometry(), QRect(3, 4, 300, 60));
    EXPECT_EQ(h.part("HighEdit")->geometry(), QRect(161, 1, 54, 20));
    EXPECT_EQ(h.part("Strip")->geometry(), QRect(0, 25, 216, 15));
}

TEST(RangeScrollLayout, TitleIsCentredAndALongOneGrowsToTheRight) {
    Hosted<TRangeScroll> h;
    h.control->SetTitle("mm");
    EXPECT_EQ(h.part("TitleLabel")->geometry().left(), 91);
    // The label is 34 pixels wide with short text such as "mm"; with horizontal centring inside
    // that width, the text appears centred over the strip.
    EXPECT_EQ(h.part("TitleLabel")->width(), 34);
    EXPECT_EQ(h.part<QLabel>("TitleLabel")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // A longer title widens the label but keeps its left edge at 91, so it extends to the right
    // only.
    h.control->SetTitle("Second moment of area");
    EXPECT_EQ(h.part("TitleLabel")->geometry().left(), 91);
    EXPECT_GT(h.part("TitleLabel")->width(), 34);
    EXPECT_EQ(h.control->Title(), "Second moment of area");
}

// Low thumb x is 37 plus the rounded offset (low minus min) over (max minus min) times 118, and
// high thumb x is 49 plus the same for high. Ties round to even, so 1 of 236 gives an offset of
// 0.5, which rounds to 0, while 3 gives 1.5, which rounds to 2, placing the thumb at 39. The bar
// starts 12 right of the low thumb and is 13 less than the gap between the thumbs, floored at 0.
TEST(RangeScrollDisplay, BoundsToThumbsAndBar) {
    struct Case {
        double min, max, low, high;
        int lowThumb, highThumb, barLeft, barWidth;
        const char *lowText, *highText;
    };
    const Case cases[] = {
        {0, 100, 0, 100, 37, 167, 49, 117, "0", "100"},
        {0, 100, 50, 50, 96, 108, 108, 0, "50", "50"},   // the thumbs meet: no bar
        {0, 236, 1, 236, 37, 167, 49, 117, "1", "236"},  // 0.5 pixel ties go to the even one
        {0, 236, 3, 236, 39, 167, 51, 115, "3", "236"},
        {0, 12000, 6000, 12000, 96, 167, 108, 58, "6000", "12000"},
        {0, 12000, 0, 6100, 37, 109, 49, 59, "0", "6100"},
        {0.5, 1.5, 0.75, 1.25, 67, 137, 79, 57, "0.75", "1.25"},
    };
    LoadedRangeScroll h;
    // One host is reused for all rows; SetParams redraws everything each time, so no row depends
    // on the previous one.
    for (const Case& c : cases) {
        // Step 1 here keeps the rows about pixel mapping only; the step plays no part in placing
        // thumbs from set values.
        h.control->SetParams(c.min, c.max, c.low, c.high, 1);
        SCOPED_TRACE(c.lowText);
        EXPECT_EQ(h.lowThumb(), c.lowThumb);
        EXPECT_EQ(h.highThumb(), c.highThumb);
        EXPECT_EQ(h.bar(), QRect(c.barLeft, 1, c.barWidth, 13));
        EXPECT_EQ(h.edit("LowEdit")->text(), c.lowText);
        EXPECT_EQ(h.edit("HighEdit")->text(), c.highText);
    }
}

// Program writes to the bounds move the display without raising an event. Their effect on the
// Cancel values differs by side.
TEST(RangeScrollDisplay, PropertyWritesAndTheirCancelValues) {
    LoadedRangeScroll h;
    // Writing the lower bound also moves its Cancel value.
    h.control->SetRangeLow(3000);
    EXPECT_EQ(h.control->CancelLowValue(), 3000);
    // Writing the upper bound leaves its Cancel value at the earlier 12000.
    h.control->SetRangeHigh(9000);
    EXPECT_EQ(h.control->CancelHighValue(), 12000);
    EXPECT_EQ(h.edit("HighEdit")->text(), "9000");
    // With max 24000, high 9000 sits at 49 plus 9000/24000 of 118, which is 49 plus 44.25,
    // rounding to 93.
    h.control->SetRangeMax(24000);
    EXPECT_EQ(h.highThumb(), 93);
    // Now the range is -12000 to 24000, and low 3000 is 15000/36000 of 118, about 49.2 pixels,
    // giving 37 plus 49, which is 86.
    h.control->SetRangeMin(-12000);
    EXPECT_EQ(h.lowThumb(), 86);
    h.control->SetRangeInc(5);
    EXPECT_EQ(h.control->RangeInc(), 5);
    // Hard limits are stored only.
    const QString low = h.edit("LowEdit")->text();
    // These writes touch neither the edits nor the thumbs; the limits are only consulted when a
    // typed bound is validated.
    h.control->SetAbsMin(-1);
    h.control->SetAbsMax(1);
    h.control->SetEqualAbsMin(false);
    h.control->SetEqualAbsMax(false);
    EXPECT_EQ(h.edit("LowEdit")->text(), low);
    EXPECT_EQ(h.control->AbsMin(), -1);
    EXPECT_EQ(h.events, 0);
}

// ResetRange restores the default range and blanks the edits and title. It leaves the hard limits
// and any pending side as they were.
TEST(RangeScrollDisplay, ResetRangeEmptiesEditsAndTitle) {
    LoadedRangeScroll h;
    h.control->SetTitle("kg/m");
    h.type("LowEdit", "5");
    h.control->ResetRange();
    EXPECT_EQ(h.control->RangeMin(), 0);
    EXPECT_EQ(h.control->RangeMax(), 100);
    EXPECT_EQ(h.control->RangeLow(), 0);
    EXPECT_EQ(h.control->RangeHigh(), 100);
    EXPECT_EQ(h.control->RangeInc(), 1);
    EXPECT_EQ(h.control->CancelLowValue(), 0);
    EXPECT_EQ(h.control->CancelHighValue(), 100);
    EXPECT_EQ(h.edit("LowEdit")->text(), "");
    EXPECT_EQ(h.edit("HighEdit")->text(), "");
    EXPECT_EQ(h.control->Title(), "");
    EXPECT_EQ(h.part<QLabel>("TitleLabel")->text(), "");
    // The thumbs are redrawn for 0 to 100 even though the edits are empty: 37 and 167, not the 168
    // the construction layout uses.
    EXPECT_EQ(h.lowThumb(), 37);
    EXPECT_EQ(h.highThumb(), 167);
    EXPECT_EQ(h.control->AbsMax(), 50000);
    // The lower side stays pending from the "5" typed before the reset, even though the text
    // itself was cleared.
    EXPECT_TRUE(h.lowPending());
    EXPECT_EQ(h.events, 0);
}

// Return accepts the typed value, moves the Cancel value to it, clears the side's pending state
// and raises exactly one event.
TEST(RangeScrollEntry, LowerReturnAcceptsAndFiresOnce) {
    LoadedRangeScroll h;
    // Typing alone enables only the typed side's Accept and Cancel; the other side is untouched.
    h.type("LowEdit", "6000");
    EXPECT_TRUE(h.lowPending());
    EXPECT_FALSE(h.highPending());
    // 6000 is half of the 0 to 12000 strip, so the low thumb goes to 37 plus 59, which is 96, and
    // the bar to 108 with width 167 minus 96 minus 13, which is 58.
    h.key("LowEdit", Qt::Key_Return);
    EXPECT_EQ(h.control->RangeLow(), 6000);
    EXPECT_EQ(h.control->CancelLowValue(), 6000);
    EXPECT_FALSE(h.enabled("AcceptLowButton"));
    EXPECT_FALSE(h.enabled("CancelLowButton"));
    EXPECT_EQ(h.events, 1);
    EXPECT_EQ(h.lowThumb(), 96);
    EXPECT_EQ(h.bar(), QRect(108, 1, 58, 13));
}

// Losing focus validates the lower edit like Return does, including moving the Cancel value. It
// leaves the side pending and raises no event.
TEST(RangeScrollEntry, LeavingTheLowerEditValidatesSilently) {
    LoadedRangeScroll h;
    h.type("LowEdit", "6000");
    // leave moves focus out of the edit without a key press in it.
    h.leave("LowEdit");
    EXPECT_EQ(h.control->RangeLow(), 6000);
    EXPECT_EQ(h.control->CancelLowValue(), 6000);
    EXPECT_TRUE(h.lowPending());
    EXPECT_EQ(h.events, 0);
    // The validated bound is already the one Cancel returns to.
    h.click("CancelLowButton");
    EXPECT_EQ(h.control->RangeLow(), 6000);
    EXPECT_FALSE(h.enabled("AcceptLowButton"));
    EXPECT_FALSE(h.enabled("CancelLowButton"));
    EXPECT_EQ(h.events, 1);
}

// Unlike the lower side, leaving the upper edit raises an event and keeps the old Cancel value.
// Cancel therefore really restores 12000 and raises a second event.
TEST(RangeScrollEntry, LeavingTheUpperEditFiresAndCancelUndoesIt) {
    LoadedRangeScroll h;
    h.type("HighEdit", "6000");
    // 6000 is stored at once as the upper bound; the side stays pending so it can still be
    // cancelled.
    h.leave("HighEdit");
    EXPECT_EQ(h.control->RangeHigh(), 6000);
    EXPECT_EQ(h.control->CancelHighValue(), 12000);
    EXPECT_TRUE(h.highPending());
    EXPECT_EQ(h.events, 1);
    h.click("CancelHighButton");
    EXPECT_EQ(h.control->RangeHigh(), 12000);
    EXPECT_EQ(h.edit("HighEdit")->text(), "12000");
    EXPECT_FALSE(h.highPending());
    EXPECT_EQ(h.events, 2);
    // Leaving fires even when nothing changed.
    h.edit("HighEdit")->setFocus();
    h.leave("HighEdit");
    EXPECT_EQ(h.events, 3);
}

// Return, Enter and the vertical navigation keys (Up, Down, PageUp, PageDown, End, Home) all act
// as accept for the edit. Each gets a fresh host so one event per key can be counted.
TEST(RangeScrollEntry, EntryKeysAcceptTheSide) {
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                      Qt::Key_End, Qt::Key_Home}) {
        LoadedRangeScroll h;
        h.type("HighEdit", "7000");
        h.key("HighEdit", k);
        EXPECT_EQ(h.control->RangeHigh(), 7000) << k;
        EXPECT_EQ(h.control->CancelHighValue(), 7000) << k;
        EXPECT_FALSE(h.highPending()) << k;
        EXPECT_EQ(h.events, 1) << k;
    }
    // A horizontal key such as Left only moves the caret: nothing is stored, the side stays
    // pending and no event is raised.
    LoadedRangeScroll h;
    h.type("HighEdit", "7000");
    h.key("HighEdit", Qt::Key_Left);
    EXPECT_EQ(h.control->RangeHigh(), 12000);
    EXPECT_TRUE(h.highPending());
    EXPECT_EQ(h.events, 0);
}

// One row of the validation table: which edit to type into, what to type, a setup applied to the
// control first, and the answer given to a confirm box if one appears.
struct BoundCase {
    const char* edit;
    const char* typed;
    // Plain function pointer, so each setup below is a free function rather than a capturing
    // lambda.
    void (*setup)(TRangeScroll&);
    bool answer;
    // Empty means no message box at all is allowed for the row.
    const char* box;  // the one box shown, "" for none
    double low, high, min, max;
    const char* shown;  // the edit's text afterwards
};

// Leaves the loaded state: strip and bounds 0 to 12000, both hard limits inclusive at 0 and 50000.
void none(TRangeScroll&) {}
// Upper bound at 6000, so a lower value above 6000 must be pulled back to it.
void highAt6000(TRangeScroll& c) { c.SetParams(0, 12000, 0, 6000, 200); }
// Lower bound at 6000, the mirror case for the upper edit.
void lowAt6000(TRangeScroll& c) { c.SetParams(0, 12000, 6000, 12000, 200); }
// Strip starts at 100 and the hard minimum 0 becomes exclusive. Typing 0 is refused, while 50 can
// still widen the strip after a confirm.
void strictMin(TRangeScroll& c) {
    c.SetParams(100, 12000, 100, 12000, 200);
    c.SetAbsLimits(false, true, 0, 50000);
}
// Only the hard maximum becomes exclusive, so 50000 itself is refused.
void strictMax(TRangeScroll& c) { c.SetAbsLimits(true, false, 0, 50000); }

// Each row runs on a fresh host: setup, queued answer, typed text, Return. It then checks the box
// shown, the four stored values and the edit's text afterwards.
TEST(RangeScrollEntry, ValidationOfBothBounds) {
    const BoundCase cases[] = {
        {"HighEdit", "15000", none, true, "The current maximum value is 12000. Do you wish to change it to 15000?", 0,
         15000, 0, 15000, "15000"},
        {"HighEdit", "15000", none, false, "The current maximum value is 12000. Do you wish to change it to 15000?", 0,
         12000, 0, 12000, "12000"},
        {"HighEdit", "60000", none, true, "The value must be less than or equal to 50000.", 0, 12000, 0, 12000,
         "12000"},
        {"HighEdit", "50000", none, true, "The current maximum value is 12000. Do you wish to change it to 50000?", 0,
         50000, 0, 50000, "50000"},
        {"HighEdit", "50000", strictMax, true, "The value must be less than 50000.", 0, 12000, 0, 12000, "12000"},
        {"LowEdit", "-5", none, true, "The value must be greater than or equal to 0.", 0, 12000, 0, 12000, "0"},
        {"LowEdit", "8000", highAt6000, true, "", 6000, 6000, 0, 12000, "6000"},
        {"HighEdit", "4000", lowAt6000, true, "", 6000, 6000, 0, 12000, "6000"},
        {"LowEdit", "60000", none, true, "The value must be less than or equal to 50000.", 0, 12000, 0, 12000, "0"},
        {"HighEdit", "-1", lowAt6000, true, "The value must be greater than or equal to 0.", 6000, 12000, 0, 12000,
         "12000"},
        {"LowEdit", "0", strictMin, true, "The value must be greater than 0.", 100, 12000, 100, 12000, "100"},
        {"LowEdit", "50", strictMin, true, "The current minimum value is 100. Do you wish to change it to 50?", 50,
         12000, 50, 12000, "50"},
        {"LowEdit", "50", strictMin, false, "The current minimum value is 100. Do you wish to change it to 50?", 100,
         12000, 100, 12000, "100"},
        {"LowEdit", "", lowAt6000, true, "", 0, 12000, 0, 12000, "0"},      // empty lower edit counts as 0
        {"HighEdit", "", highAt6000, true, "", 0, 6000, 0, 12000, "6000"},  // empty upper edit keeps the bound
    };
    // Rows cover five outcomes. A value past the strip but within the hard limits asks to widen
    // min or max. A value past a hard limit shows an information box and restores the edit. A
    // value crossing the other bound is clamped silently. Empty text means 0 for the lower edit
    // and the current bound for the upper one.
    for (const BoundCase& c : cases) {
        LoadedRangeScroll h;
        c.setup(*h.control);
        // Queued before typing, so the answer is ready whenever the control asks. It is ignored by
        // rows whose box is only informational.
        h.boxes.answerNext(c.answer);
        h.type(c.edit, c.typed);
        h.key(c.edit, Qt::Key_Return);
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed + (c.answer ? " yes" : " no"));
        // A row's box text being non-empty is what selects the branch that demands exactly one
        // recorded box.
        if (*c.box) {
            ASSERT_EQ(h.boxes.boxes.size(), 1);
            const dialogs::RecordedBox& box = h.boxes.boxes.front();
            EXPECT_EQ(box.text, c.box);
            // Caption and icon follow from whether the box was a question, so one check serves the
            // confirm and the information rows alike.
            EXPECT_EQ(box.caption, box.question ? "Confirm" : "Information");
            EXPECT_EQ(box.icon, box.question ? Icon::Question : Icon::Information);
        } else {
            EXPECT_TRUE(h.boxes.boxes.isEmpty());
        }
        EXPECT_EQ(h.control->RangeLow(), c.low);
        EXPECT_EQ(h.control->RangeHigh(), c.high);
        EXPECT_EQ(h.control->RangeMin(), c.min);
        EXPECT_EQ(h.control->RangeMax(), c.max);
        EXPECT_EQ(h.edit(c.edit)->text(), c.shown);
        // Focus stays in the edit after Return, even when the value was refused and the text
        // restored.
        EXPECT_TRUE(h.edit(c.edit)->hasFocus());
        // Every row raises exactly one event: refused, clamped or accepted, Return still reports.
        EXPECT_EQ(h.events, 1);
        // After Return neither side is left pending, whichever way validation went.
        EXPECT_FALSE(h.lowPending() || h.highPending());
    }
}

// Leaving the lower edit normally moves its Cancel value to the validated bound. It does not do so
// when the value lay outside the strip and the strip was widened to take it.
TEST(RangeScrollEntry, LowerCancelValueFollowsOnlyValidationsInsideTheRange) {
    LoadedRangeScroll h;
    h.control->SetParams(100, 12000, 500, 12000, 200);
    h.control->SetAbsLimits(true, true, 0, 50000);
    h.boxes.answerNext(true);
    // 50 is below min 100, so after the confirmed widening, min and low are both 50 while Cancel
    // still holds 500.
    h.type("LowEdit", "50");  // widens the strip: the Cancel value stays
    h.leave("LowEdit");
    EXPECT_EQ(h.control->RangeLow(), 50);
    EXPECT_EQ(h.control->RangeMin(), 50);
    EXPECT_EQ(h.control->CancelLowValue(), 500);
    h.click("CancelLowButton");
    EXPECT_EQ(h.control->RangeLow(), 500);
    EXPECT_EQ(h.events, 1);
}

// Typed values are stored exactly as parsed, not snapped to the step of 200 nor cut to fewer
// digits.
TEST(RangeScrollEntry, TypedBoundsAreKeptAsTyped) {
    LoadedRangeScroll h;
    h.type("LowEdit", "1234.56789012345");
    h.key("LowEdit", Qt::Key_Return);
    // Exact double equality holds because the stored value is the parse of the same text as the
    // literal.
    EXPECT_EQ(h.control->RangeLow(), 1234.56789012345);
    h.type("HighEdit", "2000.37");
    h.key("HighEdit", Qt::Key_Return);
    EXPECT_EQ(h.control->RangeHigh(), 2000.37);
}

// Non-numeric text shows one error box and leaves the text in place. No bound, Cancel value or
// event changes, whichever way the entry is triggered.
TEST(RangeScrollEntry, TextThatIsNotANumberChangesNothing) {
    struct Trigger {
        const char* edit;
        const char* name;
        void (*act)(LoadedRangeScroll&);
    };
    const Trigger triggers[] = {
        {"LowEdit", "low Return", [](LoadedRangeScroll& h) { h.key("LowEdit", Qt::Key_Return); }},
        {"LowEdit", "low Accept", [](LoadedRangeScroll& h) { h.click("AcceptLowButton"); }},
        {"HighEdit", "high Return", [](LoadedRangeScroll& h) { h.key("HighEdit", Qt::Key_Return); }},
        {"HighEdit", "high leave", [](LoadedRangeScroll& h) { QTest::keyClick(h.edit("HighEdit"), Qt::Key_Tab); }},
    };
    // A fresh host per trigger keeps one trigger's box out of the next one's count.
    for (const Trigger& t : triggers) {
        LoadedRangeScroll h;
        h.type(t.edit, "abc");
        t.act(h);
        SCOPED_TRACE(t.name);
        ASSERT_EQ(h.boxes.boxes.size(), 1);
        EXPECT_EQ(h.boxes.boxes.front().text, "'abc' is not a valid floating point value.");
        EXPECT_EQ(h.boxes.boxes.front().icon, Icon::Error);
        EXPECT_EQ(h.edit(t.edit)->text(), "abc");
        EXPECT_EQ(h.control->RangeLow(), 0);
        EXPECT_EQ(h.control->RangeHigh(), 12000);
        EXPECT_EQ(h.control->CancelLowValue(), 0);
        EXPECT_EQ(h.control->CancelHighValue(), 12000);
        // Only the side that was typed into is checked for still being pending.
        EXPECT_TRUE(QString(t.edit) == "LowEdit" ? h.lowPending() : h.highPending());
        EXPECT_EQ(h.events, 0);
    }
}

// Min and Max move a bound to the strip's end and light that side's Cancel without lighting
// Accept. Their Cancel values stay at the pre-click 4000 and 8000.
TEST(RangeScrollButtons, MinimumAndMaximumEnableTheirSideCancel) {
    LoadedRangeScroll h;
    h.control->SetParams(0, 12000, 4000, 8000, 200);
    h.click("MinButton");
    EXPECT_EQ(h.control->RangeLow(), 0);
    EXPECT_TRUE(h.enabled("CancelLowButton"));
    EXPECT_FALSE(h.enabled("AcceptLowButton"));
    EXPECT_FALSE(h.enabled("CancelHighButton"));
    h.click("MaxButton");
    EXPECT_EQ(h.control->RangeHigh(), 12000);
    EXPECT_TRUE(h.enabled("CancelHighButton"));
    // Three clicks give three events, so a click that changes nothing still reports.
    h.click("MaxButton");  // already there, still an event
    EXPECT_EQ(h.events, 3);
    EXPECT_EQ(h.control->CancelLowValue(), 4000);
    EXPECT_EQ(h.control->CancelHighValue(), 8000);
}

// A step moves a bound by the increment and is clamped to the strip and to the other bound; it
// lights only its own side's Cancel. For example, from 6100 with low at 6000, DecHigh would reach
// 5900, which is below low, so high becomes 6000.
TEST(RangeScrollButtons, StepsClampToTheStripAndTheOtherBound) {
    struct Case {
        double low, high;
        const char* button;
        double newLow, newHigh;
    };
    const Case cases[] = {
        {100, 12000, "DecLowButton", 0, 12000},   {1000, 12000, "IncLowButton", 1200, 12000},
        {6000, 6000, "IncLowButton", 6000, 6000}, {6000, 6100, "DecHighButton", 6000, 6000},
        {0, 11900, "IncHighButton", 0, 12000},    {0, 6000, "DecHighButton", 0, 5800},
    };
    // Each row gets its own host, so the single expected event belongs to that row's click.
    for (const Case& c : cases) {
        LoadedRangeScroll h;
        h.control->SetParams(0, 12000, c.low, c.high, 200);
        h.click(c.button);
        SCOPED_TRACE(c.button);
        EXPECT_EQ(h.control->RangeLow(), c.newLow);
        EXPECT_EQ(h.control->RangeHigh(), c.newHigh);
        // Step buttons on the lower side have "Low" in their names; this decides which Cancel
        // should be lit.
        const bool lowSide = QString(c.button).contains("Low");
        EXPECT_EQ(h.enabled("CancelLowButton"), lowSide);
        EXPECT_EQ(h.enabled("CancelHighButton"), !lowSide);
        EXPECT_EQ(h.events, 1);
    }
}

// Six clicks of a 0.1 step must land exactly on 0.3 and 0.7.
TEST(RangeScrollButtons, StepsOfADecimalIncrementLandOnDecimals) {
    LoadedRangeScroll h;
    h.control->SetParams(0, 1, 0, 1, 0.1);
    for (int i = 0; i < 3; ++i) {
        h.click("IncLowButton");
        h.click("DecHighButton");
    }
    // Exact equality is required here; in binary floating point 0.1 + 0.1 + 0.1 is not equal to
    // 0.3, so plain repeated addition of the step would not satisfy it.
    EXPECT_EQ(h.control->RangeLow(), 0.3);
    EXPECT_EQ(h.control->RangeHigh(), 0.7);
}

// A step redisplays both edits from the stored bounds, replacing text typed into the other edit.
// That side's pending state is left on.
TEST(RangeScrollButtons, RedisplayReplacesTextPendingInTheOtherEdit) {
    LoadedRangeScroll h;
    h.control->SetParams(0, 12000, 1000, 12000, 200);
    h.type("HighEdit", "777");
    // DecLow from 1000 with step 200 gives 800, and the upper edit snaps back to the stored 12000.
    h.click("DecLowButton");
    EXPECT_EQ(h.edit("HighEdit")->text(), "12000");
    EXPECT_EQ(h.control->RangeLow(), 800);
    EXPECT_TRUE(h.highPending());
}

// Holding a step button starts the harness clock; each tick may advance the bound, but no event is
// raised until the button is released.
TEST(RangeScrollRepeat, HoldingIncHighForTwentyTicks) {
    LoadedRangeScroll h;
    h.control->SetParams(0, 12000, 0, 6000, 200);
    controls::SpeedButton* inc = h.button("IncHighButton");
    QTest::mousePress(inc, Qt::LeftButton);
    EXPECT_TRUE(h.clock()->isActive());
    // Twenty ticks take high from 6000 to 8400, twelve steps of 200.
    h.ticks(20);
    EXPECT_EQ(h.control->RangeHigh(), 8400);
    EXPECT_EQ(h.events, 0);
    QTest::mouseRelease(inc, Qt::LeftButton);
    // The release completes a click, which adds one more step (8600) and the single event. The
    // Cancel value keeps the 6000 from before the hold.
    EXPECT_EQ(h.control->RangeHigh(), 8600);
    EXPECT_EQ(h.events, 1);
    EXPECT_FALSE(h.clock()->isActive());
    EXPECT_EQ(h.control->CancelHighValue(), 6000);
}

// Each of the four step buttons repeats its own step while held. Moving off the button stops the
// clock, and releasing outside it still reports once.
TEST(RangeScrollRepeat, EachStepButtonRepeatsItsOwnStep) {
    struct Case {
        const char* button;
        double low, high;
    };
    const Case cases[] = {
        {"DecLowButton", 4600, 8000},
        {"IncLowButton", 5400, 8000},
        {"DecHighButton", 5000, 7600},
        {"IncHighButton", 5000, 8400},
    };
    for (const Case& c : cases) {
        LoadedRangeScroll h;
        h.control->SetParams(0, 12000, 5000, 8000, 200);
        controls::SpeedButton* b = h.button(c.button);
        QTest::mousePress(b, Qt::LeftButton);
        h.ticks(10);
        // After ten ticks each row has moved its bound by two steps of 200, for example 5000 to
        // 4600 for DecLow.
        QTest::mouseMove(b, QPoint(-1, 5));  // off the button: the repeat pauses
        EXPECT_FALSE(h.clock()->isActive());
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-1, 5));
        SCOPED_TRACE(c.button);
        EXPECT_EQ(h.control->RangeLow(), c.low);
        EXPECT_EQ(h.control->RangeHigh(), c.high);
        EXPECT_EQ(h.events, 1);  // reported at the release, since no click follows
    }
}

// Dragging sets the bound from the thumb's offset, snapped to the step, and raises an event only
// at release. Cancel then returns to the value held before the drag.
TEST(RangeScrollDrag, LowerThumbSnapsAndFiresOnRelease) {
    LoadedRangeScroll h;
    // The last argument stops drag from releasing the mouse, so the press is still held while the
    // state is checked mid-drag.
    h.drag("LowThumb", {60}, false);
    EXPECT_EQ(h.lowThumb(), 60);
    // Offset 23 of 118 on a 12000 strip is about 2339, which snaps to 2400, yet the thumb stays at
    // the dragged 60. While dragging, the bar runs from thumb plus 11 and is 11 less than the gap,
    // so it meets both thumbs.
    EXPECT_EQ(h.bar(), QRect(71, 1, 96, 13));  // reaching both thumbs while dragging
    EXPECT_EQ(h.control->RangeLow(), 2400);
    EXPECT_EQ(h.edit("LowEdit")->text(), "2400");
    // Offset 59 is exactly half the travel, 6000 with no snapping needed.
    h.drag("LowThumb", {96}, false);
    EXPECT_EQ(h.control->RangeLow(), 6000);
    EXPECT_TRUE(h.enabled("CancelLowButton"));
    EXPECT_EQ(h.events, 0);
    QTest::mouseRelease(h.button("LowThumb"), Qt::LeftButton);
    EXPECT_EQ(h.events, 1);
    // The drag lit Cancel but kept the Cancel value at the starting 0, which the click below
    // returns to.
    EXPECT_EQ(h.control->CancelLowValue(), 0);
    h.click("CancelLowButton");
    EXPECT_EQ(h.control->RangeLow(), 0);
}

// A dragged thumb is clamped to the strip's ends and to 12 pixels from the other thumb, and the
// bound follows the clamped position.
TEST(RangeScrollDrag, ThumbsStopAtTheOtherBoundAndTheEnds) {
    struct Case {
        const char* thumb;
        int left;
        double low, high;
        int lowThumb, highThumb;
    };
    // The last row: offset 101 gives about 10271, which snaps to 10200 with a step of 200, while
    // the thumb stays at 150.
    const Case cases[] = {
        {"LowThumb", 120, 6000, 6000, 96, 108},  // past the upper bound
        {"LowThumb", 10, 0, 6000, 37, 108},      // past the strip's start
        {"HighThumb", 40, 0, 0, 37, 49},         // past the lower bound (at 0)
        {"HighThumb", 300, 0, 12000, 37, 167},   // past the strip's end
        {"HighThumb", 150, 0, 10200, 37, 150},
    };
    for (const Case& c : cases) {
        LoadedRangeScroll h;
        h.control->SetParams(0, 12000, 0, 6000, 200);
        // Without the flag, drag also releases, so each row counts its single event.
        h.drag(c.thumb, {c.left});
        SCOPED_TRACE(std::string(c.thumb) + " " + std::to_string(c.left));
        EXPECT_EQ(h.control->RangeLow(), c.low);
        EXPECT_EQ(h.control->RangeHigh(), c.high);
        EXPECT_EQ(h.lowThumb(), c.lowThumb);
        EXPECT_EQ(h.highThumb(), c.highThumb);
        EXPECT_EQ(h.events, 1);
    }
}

// A drag recomputes both bounds from the two thumb positions, not just the dragged one, so the
// untouched bound can shift to the grid too.
TEST(RangeScrollDrag, BothBoundsAreDerivedAgainFromTheThumbs) {
    LoadedRangeScroll h;
    h.control->SetParams(0, 12000, 0, 6100, 200);
    // 6100 sits at offset 60, and 60/118 of 12000 is about 6102.
    EXPECT_EQ(h.highThumb(), 109);
    h.drag("LowThumb", {40});
    // That reading of the untouched high thumb is 30.5 steps of 200 and rounds up to 6200, while
    // the dragged low at offset 3 is about 305 and becomes 400.
    EXPECT_EQ(h.control->RangeHigh(), 6200);
    EXPECT_EQ(h.control->RangeLow(), 400);

    // Offset 3 of 118 on a 236 strip is 6, which snaps to 5 with a step of 5, while the thumb
    // stays where it was dropped.
    h.control->SetParams(0, 236, 0, 236, 5);
    h.drag("LowThumb", {40});
    EXPECT_EQ(h.lowThumb(), 40);
    EXPECT_EQ(h.control->RangeLow(), 5);

    // At the far end the reading is 1060, which is 10.6 steps of 100. Rounding to 1100 would pass
    // the strip's end, so the bound is held at max.
    h.control->SetParams(0, 1060, 0, 500, 100);
    h.drag("HighThumb", {167});
    EXPECT_EQ(h.control->RangeHigh(), 1060);  // the grid point 1100 lies beyond the end
    EXPECT_EQ(h.bar().left(), 49);
}

// The bar's window colour is the palette's Shadow while enabled and Midlight while disabled.
// Disabling turns off every interactive part but leaves the control, strip and bar enabled.
TEST(RangeScrollEnabled, DisablingLightensTheBarAndDisablesEntry) {
    LoadedRangeScroll h;
    const QColor dark = h.control->palette().color(QPalette::Shadow);
    const QColor light = h.control->palette().color(QPalette::Midlight);
    // Dark is the starting colour, before any SetEnabled call.
    EXPECT_EQ(h.part("RangeBar")->palette().color(QPalette::Window), dark);  // as created
    h.control->SetEnabled(false);
    EXPECT_EQ(h.part("RangeBar")->palette().color(QPalette::Window), light);
    h.control->SetEnabled(true);
    EXPECT_EQ(h.part("RangeBar")->palette().color(QPalette::Window), dark);
    // Re-enabling with nothing typed leaves all four Accept and Cancel buttons off rather than
    // restoring whatever state they had.
    for (const char* name : {"AcceptLowButton", "CancelLowButton", "AcceptHighButton", "CancelHighButton"})
        EXPECT_FALSE(h.button(name)->isEnabled()) << name;
    h.type("LowEdit", "100");
    h.control->SetEnabled(false);
    EXPECT_EQ(h.part("RangeBar")->palette().color(QPalette::Window), light);
    for (const char* name : {"LowEdit", "HighEdit", "TitleLabel", "DecLowButton", "IncLowButton", "DecHighButton",
                             "IncHighButton", "LowThumb", "HighThumb", "MinButton", "MaxButton", "AcceptLowButton",
                             "CancelLowButton", "AcceptHighButton", "CancelHighButton"})
        EXPECT_FALSE(h.part(name)->isEnabled()) << name;
    // The strip and bar stay enabled; only their parts with input are switched off.
    EXPECT_TRUE(h.part("Strip")->isEnabled());
    EXPECT_TRUE(h.part("RangeBar")->isEnabled());
    EXPECT_TRUE(h.control->isEnabled());
    EXPECT_EQ(h.control->RangeLow(), 0);
    EXPECT_EQ(h.edit("LowEdit")->text(), "100");  // not redisplayed
    EXPECT_EQ(h.events, 0);
}

// Both the auto-repeat and a held thumb drag must end when the control is disabled, without
// raising an event.
TEST(RangeScrollEnabled, DisablingEndsAHoldOrADragSilently) {
    // A disabled part sees no release, so neither the repeat nor the drag may outlive it.
    LoadedRangeScroll h;
    h.control->SetParams(0, 12000, 2000, 8000, 200);
    QTest::mousePress(h.button("DecLowButton"), Qt::LeftButton);
    h.ticks(10);
    // Ten ticks move low from 2000 to 1600, two steps; after disabling, ten more ticks change
    // nothing.
    EXPECT_EQ(h.control->RangeLow(), 1600);
    h.control->SetEnabled(false);
    EXPECT_FALSE(h.clock()->isActive());
    h.ticks(10);
    EXPECT_EQ(h.control->RangeLow(), 1600);

    h.control->SetEnabled(true);
    // Press on the high thumb, then disable and re-enable. A later move must not drag, so the
    // press did not survive the disable.
    QTest::mousePress(h.button("HighThumb"), Qt::LeftButton, {}, QPoint(6, 6));
    h.control->SetEnabled(false);
    h.control->SetEnabled(true);
    QTest::mouseMove(h.button("HighThumb"), QPoint(-20, 6));
    EXPECT_EQ(h.control->RangeHigh(), 8000);
    EXPECT_EQ(h.events, 0);
}

// No program call, including SetEnabled both ways and ResetRange, raises an event.
TEST(RangeScrollEvents, ProgramCallsNeverFire) {
    LoadedRangeScroll h;
    h.control->SetParams(0, 10, 2, 8, 1);
    h.control->SetAbsLimits(false, false, -1, 11);
    h.control->SetRangeLow(3);
    h.control->SetRangeHigh(7);
    h.control->SetRangeMin(1);
    h.control->SetRangeMax(9);
    h.control->SetRangeInc(2);
    h.control->SetTitle("t");
    h.control->SetEnabled(true);
    h.control->SetEnabled(false);
    h.control->ResetRange();
    EXPECT_EQ(h.events, 0);
}

}  // namespace
