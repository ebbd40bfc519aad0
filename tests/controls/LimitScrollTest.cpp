/*
 * Drives a TLimitScroll, hosted in the harness window, through QTest keys, clicks and drags, and
 * reads the results from its named parts and accessors. The tests cover where the parts sit, how
 * the thumb and the edit text follow the limits and the value, and how typed entries are checked
 * against the soft limits (LimitMin/LimitMax) and the hard limits (AbsMin/AbsMax). Message boxes
 * are recorded rather than shown, and their answers are set beforehand with answerNext. The step
 * buttons repeat while held, using ticks that the test issues by hand. Throughout, the harness's
 * events counter records which user actions fire the scroll-change callback and how often.
 */
#include "ControlHarness.h"
#include "controls/LScroll.h"
#include "platform/dialogs/DialogService.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {

using controlstest::Hosted;
using dialogs::Icon;

// The yield-strength style control the entry tests work on.
struct LoadedLimitScroll : Hosted<TLimitScroll> {
    // The soft range is 0..12000, with value 6000 and a step of 100. The hard range is 0..50000,
    // with both ends allowed. A typed 20000 is therefore legal but beyond the soft maximum, and
    // 60000 is illegal.
    LoadedLimitScroll() {
        control->SetParams(0, 12000, 6000, 100);
        control->SetAbsMin(0);
        control->SetAbsMax(50000);
        control->SetEqualAbsMin(true);
        control->SetEqualAbsMax(true);
    }
    // This is the thumb's x within the strip, not within the control.
    int thumb() const { return button("ThumbButton")->x(); }
    bool acceptEnabled() const { return button("AcceptButton")->isEnabled(); }
    bool cancelEnabled() const { return button("CancelButton")->isEnabled(); }
};

TEST(LimitScrollLayout, ConstructionLeavesDefaultsAndPlacesParts) {
    Hosted<TLimitScroll> h;
    TLimitScroll& c = *h.control;
    EXPECT_EQ(c.size(), QSize(216, 40));
    EXPECT_EQ(c.Title(), "LScroll");
    EXPECT_EQ(h.part<QLabel>("TitleLabel")->text(), "LScroll");
    EXPECT_EQ(c.Dimension(), "");
    EXPECT_EQ(c.LimitMin(), 0);
    EXPECT_EQ(c.LimitMax(), 100);
    EXPECT_EQ(c.Value(), 0);
    EXPECT_EQ(c.Increment(), 1);
    EXPECT_EQ(c.AbsMin(), 0);
    EXPECT_EQ(c.AbsMax(), 0);
    EXPECT_FALSE(c.EqualAbsMin());
    EXPECT_FALSE(c.EqualAbsMax());
    EXPECT_FALSE(c.Enabled());
    EXPECT_TRUE(h.edit("ValueEdit")->isEnabled());
    EXPECT_FALSE(h.button("AcceptButton")->isEnabled());
    EXPECT_FALSE(h.button("CancelButton")->isEnabled());
    EXPECT_EQ(h.clock()->objectName(), "RepeatClock");
    EXPECT_FALSE(h.clock()->isActive());

    struct Place {
        const char* name;
        QRect geometry;
    };
    // The edit and the Accept/Cancel buttons are placed in control coordinates. The step and thumb
    // buttons are children of the strip, so their rectangles are in strip coordinates. The track
    // for the thumb's left edge therefore runs from 25, just past DecButton (13 + 11 + 1), to 179,
    // where the 11-pixel thumb ends at 190, short of IncButton at 192.
    const Place places[] = {
        {"ValueEdit", {76, 1, 88, 20}},  {"AcceptButton", {48, 5, 13, 13}}, {"CancelButton", {62, 5, 13, 13}},
        {"Strip", {0, 25, 216, 15}},     {"MinButton", {1, 1, 11, 13}},     {"DecButton", {13, 1, 11, 13}},
        {"IncButton", {192, 1, 11, 13}}, {"MaxButton", {204, 1, 11, 13}},   {"ThumbButton", {13, 1, 11, 13}},
    };
    for (const Place& p : places) EXPECT_EQ(h.part(p.name)->geometry(), p.geometry) << p.name;
    EXPECT_EQ(h.part("TitleLabel")->pos(), QPoint(4, 4));
    EXPECT_EQ(h.part("DimensionLabel")->pos(), QPoint(167, 4));
    EXPECT_EQ(h.button("MinButton")->parentWidget(), h.part("Strip"));
}

// Each part is expected to carry a short tooltip and a longer status-bar text. The title label and
// the strip carry no tooltip.
TEST(LimitScrollLayout, HintsSplitIntoTooltipAndStatusTip) {
    Hosted<TLimitScroll> h;
    struct Hint {
        const char* part;
        const char* tip;
        const char* status;
    };
    const Hint hints[] = {
        {"ValueEdit", "Value", "Enter a value"},          {"AcceptButton", "Accept", "Accept value"},
        {"CancelButton", "Cancel", "Cancel value"},       {"MinButton", "Minimum", "Set value to minimum"},
        {"DecButton", "Decrement", "Decrement value"},    {"IncButton", "Increment", "Increment value"},
        {"MaxButton", "Maximum", "Set value to maximum"}, {"ThumbButton", "Scroll Value", "Adjust value"},
    };
    for (const Hint& hint : hints) {
        EXPECT_EQ(h.part(hint.part)->toolTip(), hint.tip) << hint.part;
        EXPECT_EQ(h.part(hint.part)->statusTip(), hint.status) << hint.part;
    }
    EXPECT_EQ(h.part("TitleLabel")->toolTip(), "");
    EXPECT_EQ(h.part("Strip")->toolTip(), "");
}

// The size is clamped one axis at a time to at least 216 x 40, and anything larger is kept. A
// larger control still leaves the strip and its buttons at their fixed places rather than
// stretching them.
TEST(LimitScrollLayout, SizeRuleKeepsAtLeast216By40AndPartsInPlace) {
    Hosted<TLimitScroll> h;
    h.control->SetBounds(5, 6, 100, 20);
    EXPECT_EQ(h.control->geometry(), QRect(5, 6, 216, 40));
    h.control->resize(50, 10);
    EXPECT_EQ(h.control->size(), QSize(216, 40));
    h.control->SetBounds(5, 6, 300, 60);
    EXPECT_EQ(h.control->geometry(), QRect(5, 6, 300, 60));
    EXPECT_EQ(h.part("Strip")->geometry(), QRect(0, 25, 216, 15));
    EXPECT_EQ(h.button("MaxButton")->geometry(), QRect(204, 1, 11, 13));
    EXPECT_EQ(TLimitScroll::ClampSize({220, 39}), QSize(220, 40));
}

TEST(LimitScrollDisplay, ThumbAndTextFollowLimitsAndValue) {
    struct Case {
        double min, max, value;
        int thumb;
        const char* text;
    };
    // The thumb's left edge is 25 + 154 (value - min) / (max - min), rounded. For 8000 in 0..12000
    // that is 25 + 102.67, so 128. For 1 in 0.5..2 it is 25 + 51.33, so 76. The text shows at most
    // 8 significant digits, so 100.123456 appears as 100.12346.
    const Case cases[] = {
        {0, 100, 0, 25, "0"},          {0, 100, 100, 179, "100"},
        {0, 100, 50, 102, "50"},       {0, 12000, 6000, 102, "6000"},
        {0, 12000, 8000, 128, "8000"}, {0.5, 2.0, 1, 76, "1"},
        {0, 100, 1.75, 28, "1.75"},    {0, 200, 100.123456, 102, "100.12346"},
        {0, 100, 200, 333, "200"},  // outside the limits: nothing clamps the thumb
        {0, 100, -10, 10, "-10"},
    };
    Hosted<TLimitScroll> h;
    for (const Case& c : cases) {
        h.control->SetParams(c.min, c.max, c.value, 1);
        EXPECT_EQ(h.button("ThumbButton")->x(), c.thumb) << c.value;
        EXPECT_EQ(h.edit("ValueEdit")->text(), c.text) << c.value;
    }
    // Each setter redisplays.
    h.control->SetParams(0, 100, 60, 1);
    // Each change is traced with the same formula. Raising the maximum to 200 puts 60 at 25 + 46.2
    // = 71. A minimum of 50 gives 25 + 154 * 10 / 150 = 35. Setting the value to 125 gives 25 + 77
    // = 102, and also makes 125 the value Cancel returns to.
    h.control->SetLimitMax(200);
    EXPECT_EQ(h.button("ThumbButton")->x(), 71);
    h.control->SetLimitMin(50);
    EXPECT_EQ(h.button("ThumbButton")->x(), 35);
    h.control->SetValue(125);
    EXPECT_EQ(h.button("ThumbButton")->x(), 102);
    EXPECT_EQ(h.control->CancelValue(), 125);
}

// Hard limits, their inclusiveness, the title and the dimension change only their own state. The
// edit and the thumb are not redrawn, and nothing fires.
TEST(LimitScrollDisplay, HardLimitsAndTitlesChangeNothingElse) {
    Hosted<TLimitScroll> h;
    h.control->SetParams(0, 100, 40, 1);
    const QString text = h.edit("ValueEdit")->text();
    const int thumb = h.button("ThumbButton")->x();
    h.control->SetAbsMin(-5);
    h.control->SetAbsMax(1000);
    h.control->SetEqualAbsMin(true);
    h.control->SetEqualAbsMax(true);
    h.control->SetTitle("Length");
    h.control->SetDimension("m");
    EXPECT_EQ(h.edit("ValueEdit")->text(), text);
    EXPECT_EQ(h.button("ThumbButton")->x(), thumb);
    EXPECT_EQ(h.part<QLabel>("TitleLabel")->text(), "Length");
    EXPECT_EQ(h.part<QLabel>("DimensionLabel")->text(), "m");
    EXPECT_EQ(h.control->AbsMax(), 1000);
    EXPECT_EQ(h.events, 0);
}

// When max equals min, or max lies below min, the formula has no valid span, so the thumb stays at
// the start of the track while the edit still shows the value.
TEST(LimitScrollDisplay, BrokenLimitsLeaveTheThumbAtTheStart) {
    Hosted<TLimitScroll> h;
    h.control->SetParams(10, 10, 10, 0);
    EXPECT_EQ(h.button("ThumbButton")->x(), 25);
    h.control->SetParams(10, 5, 7, 1);
    EXPECT_EQ(h.button("ThumbButton")->x(), 25);
    EXPECT_EQ(h.edit("ValueEdit")->text(), "7");
}

// Return takes the typed 8000 and fires once, but leaves Accept and Cancel enabled, so the entry
// can still be undone back to 6000.
TEST(LimitScrollEntry, ReturnValidatesAndCancelGoesBack) {
    LoadedLimitScroll h;
    h.type("ValueEdit", "8000");
    EXPECT_TRUE(h.acceptEnabled());
    EXPECT_TRUE(h.cancelEnabled());
    h.key("ValueEdit", Qt::Key_Return);
    EXPECT_EQ(h.control->Value(), 8000);
    EXPECT_EQ(h.thumb(), 128);
    EXPECT_EQ(h.events, 1);
    EXPECT_TRUE(h.acceptEnabled());
    EXPECT_TRUE(h.cancelEnabled());
    EXPECT_EQ(h.control->CancelValue(), 6000);

    // Cancel fires twice more (events goes from 1 to 3), restores 6000 and disables both buttons,
    // without showing any box.
    h.click("CancelButton");
    EXPECT_EQ(h.control->Value(), 6000);
    EXPECT_EQ(h.edit("ValueEdit")->text(), "6000");
    EXPECT_EQ(h.events, 3);
    EXPECT_FALSE(h.acceptEnabled());
    EXPECT_FALSE(h.cancelEnabled());
    EXPECT_TRUE(h.boxes.boxes.isEmpty());
}

// Accept commits the entry: 8000 becomes the value Cancel would return to, both buttons are
// disabled, and the change fires twice.
TEST(LimitScrollEntry, AcceptStoresTheCancelValueAndFiresTwice) {
    LoadedLimitScroll h;
    h.type("ValueEdit", "8000");
    h.click("AcceptButton");
    EXPECT_EQ(h.control->Value(), 8000);
    EXPECT_EQ(h.control->CancelValue(), 8000);
    EXPECT_FALSE(h.acceptEnabled());
    EXPECT_FALSE(h.cancelEnabled());
    EXPECT_EQ(h.events, 2);
}

TEST(LimitScrollEntry, EachEntryKeyValidatesOtherKeysOnlyEnableTheButtons) {
    // Each of these eight keys validates the entry, and each case uses a fresh control so that
    // exactly one event is expected. Left and Escape, below, leave the value at 6000 but still
    // keep Accept enabled from the typing.
    const Qt::Key entryKeys[] = {Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Up,  Qt::Key_Down,
                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home};
    for (Qt::Key k : entryKeys) {
        LoadedLimitScroll h;
        h.type("ValueEdit", "700");
        h.key("ValueEdit", k);
        EXPECT_EQ(h.control->Value(), 700) << k;
        EXPECT_EQ(h.events, 1) << k;
    }
    LoadedLimitScroll h;
    h.type("ValueEdit", "700");
    h.key("ValueEdit", Qt::Key_Left);
    h.key("ValueEdit", Qt::Key_Escape);
    EXPECT_EQ(h.control->Value(), 6000);
    EXPECT_EQ(h.events, 0);
    EXPECT_TRUE(h.acceptEnabled());
}

// Tabbing away validates the entry just as Return does, but keeps 6000 for Cancel and leaves both
// buttons enabled.
TEST(LimitScrollEntry, LeavingTheEditValidatesWithoutTouchingTheButtons) {
    LoadedLimitScroll h;
    h.type("ValueEdit", "7000");
    h.leave("ValueEdit");
    EXPECT_EQ(h.control->Value(), 7000);
    EXPECT_EQ(h.control->CancelValue(), 6000);
    EXPECT_EQ(h.events, 1);
    EXPECT_TRUE(h.acceptEnabled());
    // An empty edit counts as 0, which is inside the limits.
    h.type("ValueEdit", "");
    h.key("ValueEdit", Qt::Key_Return);
    EXPECT_EQ(h.control->Value(), 0);
    EXPECT_EQ(h.edit("ValueEdit")->text(), "0");
}

// The value is the double nearest the typed text, whatever the edit shows.
TEST(LimitScrollEntry, TypedValuesAreKeptAsTyped) {
    // The step of 0.01 does not round the typed value; only the displayed text is shortened, to 8
    // significant digits.
    const struct {
        const char* typed;
        double value;
        const char* shown;
    } cases[] = {{"0.37", 0.37, "0.37"},
                 {"-0.45", -0.45, "-0.45"},
                 {"0.1", 0.1, "0.1"},
                 {"1234.56789012345", 1234.56789012345, "1234.5679"}};
    for (const auto& c : cases) {
        LoadedLimitScroll h;
        h.control->SetParams(-1, 2000, 0, 0.01);
        h.type("ValueEdit", c.typed);
        h.key("ValueEdit", Qt::Key_Return);
        EXPECT_EQ(h.control->Value(), c.value) << c.typed;
        EXPECT_EQ(h.edit("ValueEdit")->text(), c.shown);
    }
}

// The fields are: typed is the entry text; equalAbsMin and limitMin set up the control before
// typing; box, question and answer describe the one box expected and the reply it is given; the
// remaining fields are the expected results. The answer matters only when the box is a question.
struct Validation {
    const char* typed;
    bool equalAbsMin;
    double limitMin;
    const char* box;  // the text of the one box shown, or "" for none
    bool question;
    bool answer;
    double value, newLimitMin, newLimitMax;
    const char* shown;
};

TEST(LimitScrollEntry, ValidationAgainstSoftAndHardLimits) {
    // Worked cases. A typed 20000 lies within the hard maximum of 50000 but above the soft
    // maximum, so the user is asked to raise the maximum: yes takes 20000 as both value and
    // maximum, no clamps the value to 12000. A typed 60000 breaks the hard limit, so an
    // information box appears and 6000 is kept. With equalAbsMin false, 0 itself is refused. A
    // typed 100 below a soft minimum of 200 is offered as the new minimum.
    const Validation cases[] = {
        {"20000", true, 0, "The current maximum value is 12000. Do you wish to change it to 20000?", true, true, 20000,
         0, 20000, "20000"},
        {"20000", true, 0, "The current maximum value is 12000. Do you wish to change it to 20000?", true, false, 12000,
         0, 12000, "12000"},
        {"60000", true, 0, "The value must be less than or equal to 50000.", false, false, 6000, 0, 12000, "6000"},
        {"50000", true, 0, "The current maximum value is 12000. Do you wish to change it to 50000?", true, true, 50000,
         0, 50000, "50000"},
        {"-5", true, 0, "The value must be greater than or equal to 0.", false, false, 6000, 0, 12000, "6000"},
        {"0", false, 200, "The value must be greater than 0.", false, false, 6000, 200, 12000, "6000"},
        {"100", false, 200, "The current minimum value is 200. Do you wish to change it to 100?", true, true, 100, 100,
         12000, "100"},
        {"100", false, 200, "The current minimum value is 200. Do you wish to change it to 100?", true, false, 200, 200,
         12000, "200"},
        {"12000", true, 0, "", false, false, 12000, 0, 12000, "12000"},
        {"0", true, 0, "", false, false, 0, 0, 12000, "0"},
    };
    for (const Validation& c : cases) {
        LoadedLimitScroll h;
        h.control->SetEqualAbsMin(c.equalAbsMin);
        h.control->SetLimitMin(c.limitMin);
        // The answer must be queued before Return, because the question box is shown during the
        // key's handling.
        h.boxes.answerNext(c.answer);
        h.type("ValueEdit", c.typed);
        h.key("ValueEdit", Qt::Key_Return);
        SCOPED_TRACE(std::string(c.typed) + (c.answer ? " yes" : " no"));
        if (*c.box) {
            ASSERT_EQ(h.boxes.boxes.size(), 1);
            const dialogs::RecordedBox& box = h.boxes.boxes.front();
            EXPECT_EQ(box.text, c.box);
            EXPECT_EQ(box.question, c.question);
            EXPECT_EQ(box.caption, c.question ? "Confirm" : "Information");
            EXPECT_EQ(box.icon, c.question ? Icon::Question : Icon::Information);
        } else {
            EXPECT_TRUE(h.boxes.boxes.isEmpty());
        }
        EXPECT_EQ(h.control->Value(), c.value);
        EXPECT_EQ(h.control->LimitMin(), c.newLimitMin);
        EXPECT_EQ(h.control->LimitMax(), c.newLimitMax);
        EXPECT_EQ(h.edit("ValueEdit")->text(), c.shown);
        EXPECT_TRUE(h.edit("ValueEdit")->hasFocus());
        EXPECT_EQ(h.control->CancelValue(), 6000);
        // Exactly one event fires whether the entry was taken, clamped or refused, and the focus
        // stays in the edit each time.
        EXPECT_EQ(h.events, 1);
    }
}

// A refused entry on Tab shows its box and puts the focus back in the edit. The value stays at
// 6000, but the refusal still counts as one event.
TEST(LimitScrollEntry, RefusalOnLeavingTakesTheFocusBack) {
    LoadedLimitScroll h;
    h.type("ValueEdit", "-5");
    h.edit("ValueEdit");
    QTest::keyClick(h.edit("ValueEdit"), Qt::Key_Tab);
    EXPECT_EQ(h.boxes.texts(), QStringList{"The value must be greater than or equal to 0."});
    EXPECT_TRUE(h.edit("ValueEdit")->hasFocus());
    EXPECT_EQ(h.control->Value(), 6000);
    EXPECT_EQ(h.events, 1);
}

// Cancel runs its saved value, 6000, through the same check as a typed entry. Answering no to
// raising the maximum clamps the value to 5000. Cancel is disabled afterwards, and two events
// fire.
TEST(LimitScrollEntry, CancelOutsideTheLimitsBringsTheValidation) {
    LoadedLimitScroll h;
    h.control->SetLimitMax(5000);  // CancelValue 6000 now lies beyond the maximum
    h.type("ValueEdit", "10");
    h.boxes.answerNext(false);
    h.click("CancelButton");
    EXPECT_EQ(h.boxes.texts(), QStringList{"The current maximum value is 5000. Do you wish to change it to 6000?"});
    EXPECT_EQ(h.control->Value(), 5000);
    EXPECT_EQ(h.events, 2);
    EXPECT_FALSE(h.cancelEnabled());
}

TEST(LimitScrollEntry, TextThatIsNotANumberChangesNothing) {
    struct Trigger {
        const char* name;
        void (*act)(LoadedLimitScroll&);
    };
    // Return, Accept and Tab each meet unparsable text in the same way. An error box captioned
    // with the application title appears, the text is left in the edit, and the buttons stay
    // enabled for another try.
    const Trigger triggers[] = {
        {"Return", [](LoadedLimitScroll& h) { h.key("ValueEdit", Qt::Key_Return); }},
        {"Accept", [](LoadedLimitScroll& h) { h.click("AcceptButton"); }},
        {"Tab", [](LoadedLimitScroll& h) { QTest::keyClick(h.edit("ValueEdit"), Qt::Key_Tab); }},
    };
    for (const Trigger& t : triggers) {
        LoadedLimitScroll h;
        h.type("ValueEdit", "abc");
        t.act(h);
        SCOPED_TRACE(t.name);
        ASSERT_EQ(h.boxes.boxes.size(), 1);
        EXPECT_EQ(h.boxes.boxes.front().text, "'abc' is not a valid floating point value.");
        EXPECT_EQ(h.boxes.boxes.front().caption, dialogs::applicationTitle());
        EXPECT_EQ(h.boxes.boxes.front().icon, Icon::Error);
        EXPECT_EQ(h.edit("ValueEdit")->text(), "abc");
        EXPECT_EQ(h.control->Value(), 6000);
        EXPECT_EQ(h.control->CancelValue(), 6000);
        EXPECT_TRUE(h.acceptEnabled());
        EXPECT_TRUE(h.cancelEnabled());
        EXPECT_EQ(h.events, 0);
    }
}

// 1e39 fits in a double, yet it is expected to be reported as an overflow. The text stays in the
// edit and nothing fires.
TEST(LimitScrollEntry, NumberBeyondTheRealRangeIsReportedAndChangesNothing) {
    LoadedLimitScroll h;
    h.type("ValueEdit", "1e39");
    h.key("ValueEdit", Qt::Key_Return);
    EXPECT_EQ(h.boxes.texts(), QStringList{"Floating point overflow."});
    EXPECT_EQ(h.control->Value(), 6000);
    EXPECT_EQ(h.edit("ValueEdit")->text(), "1e39");
    EXPECT_EQ(h.events, 0);
}

// MinButton and MaxButton fire even when the value does not change: the second Min click is the
// second event. They enable Cancel only, and Cancel still returns to 6000.
TEST(LimitScrollButtons, MinimumAndMaximumEnableCancelAndAlwaysFire) {
    LoadedLimitScroll h;
    h.click("MinButton");
    EXPECT_EQ(h.control->Value(), 0);
    EXPECT_EQ(h.thumb(), 25);
    EXPECT_TRUE(h.cancelEnabled());
    EXPECT_FALSE(h.acceptEnabled());
    h.click("MinButton");
    EXPECT_EQ(h.events, 2);
    h.click("MaxButton");
    EXPECT_EQ(h.control->Value(), 12000);
    EXPECT_EQ(h.thumb(), 179);
    EXPECT_EQ(h.events, 3);
    EXPECT_EQ(h.control->CancelValue(), 6000);
    h.click("CancelButton");
    EXPECT_EQ(h.control->Value(), 6000);
}

TEST(LimitScrollButtons, StepsClampToTheLimits) {
    struct Case {
        double from;
        const char* button;
        double to;
    };
    // A step clamps at the limits: 50 - 100 gives 0, 11950 + 100 gives 12000, and a step from
    // 12000 stays at 12000 but still fires. Steps are taken from the current value, not a grid, so
    // 6050 - 100 gives 5950.
    const Case cases[] = {
        {6000, "IncButton", 6100},   {6000, "DecButton", 5900},   {50, "DecButton", 0},
        {11950, "IncButton", 12000}, {12000, "IncButton", 12000}, {6050, "DecButton", 5950},
    };
    for (const Case& c : cases) {
        LoadedLimitScroll h;
        h.control->SetValue(c.from);
        h.click(c.button);
        EXPECT_EQ(h.control->Value(), c.to) << c.from << c.button;
        EXPECT_EQ(h.events, 1);
        EXPECT_TRUE(h.cancelEnabled());
        EXPECT_FALSE(h.acceptEnabled());
        EXPECT_EQ(h.control->CancelValue(), c.from);
    }
}

// A control whose numbers other than 0 lie at least 0.001 from 0 (a length)
// never takes one nearer: typed, it is refused; stepped or dragged, it goes
// to 0 or to 0.001.
TEST(LimitScrollEntry, NumbersNearerToZeroThanTheSmallestAreNeverTaken) {
    struct Case {
        const char* what;
        double from, step;
        const char* typed;  // typed and Return; else the button below
        const char* button;
        double to;
        const char* box;
    };
    // With a smallest non-zero of 0.001, stepping down from 0.0015 by 0.001 would reach 0.0005,
    // which is too small, so the value goes to 0. Stepping up from 0 by 0.0001 reaches 0.0001,
    // which is raised to 0.001. Stepping up from 0.0015 by 0.0001 gives 0.0016, which is already
    // large enough. Typed values that are too small are refused with a box rather than moved.
    const Case cases[] = {
        {"typed 1e-300", 6000, 100, "1E-300", nullptr, 6000, "The value must be 0 or at least 0.001."},
        {"typed 0.0005", 6000, 100, "0.0005", nullptr, 6000, "The value must be 0 or at least 0.001."},
        {"typed 0.001", 6000, 100, "0.001", nullptr, 0.001, ""},
        {"typed 0", 6000, 100, "0", nullptr, 0, ""},
        {"step down past 0.001", 0.0015, 0.001, nullptr, "DecButton", 0, ""},
        {"step up from 0", 0, 0.0001, nullptr, "IncButton", 0.001, ""},
        {"step up to 0.0015", 0.0005 + 0.001, 0.0001, nullptr, "IncButton", 0.0016, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedLimitScroll h;
        h.control->SetEqualAbsMin(true);
        h.control->SetSmallestNonZero(0.001);
        h.control->SetParams(0, 12000, c.from, c.step);
        if (c.typed) {
            h.type("ValueEdit", c.typed);
            h.key("ValueEdit", Qt::Key_Return);
        } else {
            h.click(c.button);
        }
        EXPECT_EQ(h.control->Value(), c.to);
        EXPECT_EQ(h.boxes.texts(), *c.box ? QStringList{QString::fromLatin1(c.box)} : QStringList{});
        EXPECT_EQ(h.events, 1);
    }
    // The thumb's grid of 0.0001 from 0 snaps to 0 or 0.001 below it.
    LoadedLimitScroll h;
    h.control->SetSmallestNonZero(0.001);
    // The track of 154 pixels spans 0.0154, so each pixel is one grid step of 0.0001. Pixels 26 to
    // 34 would give 0.0001 to 0.0009, and each of these must end at 0 or 0.001.
    h.control->SetParams(0, 0.0154, 0, 0.0001);
    for (int left = 25; left <= 179; ++left) {
        h.drag("ThumbButton", {left});
        const double value = h.control->Value();
        EXPECT_TRUE(value == 0 || value >= 0.001) << left << " " << value;
    }
}

// Steps of a decimal increment land on decimals, however many are taken.
TEST(LimitScrollButtons, StepsLandOnTheDecimalsOfTheValueAndTheIncrement) {
    struct Case {
        double from;
        const char* button;
        int clicks;
        double to;
    };
    // Adding 0.01 a hundred times or more as a plain sum of doubles would drift off the decimals;
    // each case must land exactly. A value off the grid keeps its own decimals: 0.375 taken up
    // three times gives 0.385, 0.395 and then 0.405.
    const Case cases[] = {
        {0, "IncButton", 37, 0.37},  {-1, "IncButton", 137, 0.37},   {0.37, "DecButton", 37, 0},
        {-1, "IncButton", 100, 0},   {0.375, "IncButton", 3, 0.405}, {1, "DecButton", 200, -1},
        {0.3, "DecButton", 3, 0.27}, {0.1, "IncButton", 20, 0.3},
    };
    for (const Case& c : cases) {
        LoadedLimitScroll h;
        h.control->SetParams(-1, 1, c.from, 0.01);
        for (int i = 0; i < c.clicks; ++i) h.click(c.button);
        EXPECT_EQ(h.control->Value(), c.to) << c.from << c.button << c.clicks;
        // A sum of steps that reaches zero must give +0, not -0. Both compare equal to 0, so only
        // signbit can tell them apart.
        if (c.to == 0) {
            EXPECT_FALSE(std::signbit(h.control->Value())) << "-0";
        }
    }
}

// Pressing the button starts the clock without stepping. The first 8 ticks only wait; ticks 9 to
// 20 step 12 times, 6000 + 1200 = 7200, without firing. Releasing over the button then counts as a
// click, which adds one more step and fires once, giving 7300.
TEST(LimitScrollRepeat, HoldingStepsEveryTickAfterTheEighth) {
    LoadedLimitScroll h;
    controls::SpeedButton* inc = h.button("IncButton");
    QTest::mousePress(inc, Qt::LeftButton);
    EXPECT_TRUE(h.clock()->isActive());
    h.ticks(8);
    EXPECT_EQ(h.control->Value(), 6000);
    h.ticks(12);
    EXPECT_EQ(h.control->Value(), 7200);
    EXPECT_EQ(h.events, 0);
    EXPECT_TRUE(h.cancelEnabled());
    QTest::mouseRelease(inc, Qt::LeftButton);
    EXPECT_FALSE(h.clock()->isActive());
    EXPECT_EQ(h.control->Value(), 7300);  // 12 repeated steps and the click's
    EXPECT_EQ(h.events, 1);
    h.ticks(20);  // nothing is held any more
    EXPECT_EQ(h.control->Value(), 7300);
}

TEST(LimitScrollRepeat, PointerLeavingTheButtonPausesTheRepeat) {
    LoadedLimitScroll h;
    controls::SpeedButton* dec = h.button("DecButton");
    QTest::mousePress(dec, Qt::LeftButton);
    // The first 8 ticks are the wait, and ticks 9 and 10 step twice: 6000 - 200 = 5800.
    h.ticks(10);
    EXPECT_EQ(h.control->Value(), 5800);
    QTest::mouseMove(dec, QPoint(11, 13));  // the far edges still count as inside
    EXPECT_TRUE(h.clock()->isActive());
    QTest::mouseMove(dec, QPoint(12, 5));
    EXPECT_FALSE(h.clock()->isActive());
    QTest::mouseMove(dec, QPoint(5, 5));
    EXPECT_TRUE(h.clock()->isActive());
    h.ticks(1);  // the count went on, so the next tick steps at once
    EXPECT_EQ(h.control->Value(), 5700);
}

TEST(LimitScrollRepeat, ReleaseAwayFromTheButtonReportsARepeatedChange) {
    struct Case {
        int ticks;
        double value;
        int events;
    };
    // A short press released away changes nothing and says nothing; after
    // repeated steps the release away is the only chance to report them.
    const Case cases[] = {{3, 6000, 0}, {12, 6400, 1}};
    // After 3 ticks no step has been taken yet, so a release away from the button changes nothing.
    // After 12 ticks the 4 steps taken (6400) are reported by the release away, which adds no
    // click step of its own.
    for (const Case& c : cases) {
        LoadedLimitScroll h;
        controls::SpeedButton* inc = h.button("IncButton");
        QTest::mousePress(inc, Qt::LeftButton);
        h.ticks(c.ticks);
        QTest::mouseMove(inc, QPoint(40, 5));
        QTest::mouseRelease(inc, Qt::LeftButton, {}, QPoint(40, 5));
        EXPECT_EQ(h.control->Value(), c.value) << c.ticks;
        EXPECT_EQ(h.events, c.events) << c.ticks;
    }
    // A hold with the other mouse button repeats too, but never ends in a click.
    {
        LoadedLimitScroll h;
        controls::SpeedButton* inc = h.button("IncButton");
        QTest::mousePress(inc, Qt::RightButton);
        h.ticks(12);
        QTest::mouseRelease(inc, Qt::RightButton);
        // A right-button release gives no click step, so 4 repeated steps are all, and they are
        // reported once.
        EXPECT_EQ(h.control->Value(), 6400);
        EXPECT_EQ(h.events, 1);
    }
    // A repeat that is stuck at the limit has nothing to report.
    LoadedLimitScroll h;
    h.control->SetValue(12000);
    controls::SpeedButton* inc = h.button("IncButton");
    QTest::mousePress(inc, Qt::LeftButton);
    h.ticks(12);
    QTest::mouseRelease(inc, Qt::LeftButton, {}, QPoint(40, 5));
    // Stuck at 12000, the repeated steps change nothing, so a release away has no change to report
    // and no event fires.
    EXPECT_EQ(h.events, 0);
}

TEST(LimitScrollRepeat, ClockRunsEvery50Milliseconds) {
    TLimitScroll control;
    QTimer* clock = control.findChild<QTimer*>(QStringLiteral("RepeatClock"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->interval(), 50);
    control.SetParams(0, 100, 50, 1);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    auto* inc = control.findChild<controls::SpeedButton*>(QStringLiteral("IncButton"));
    QTest::mousePress(inc, Qt::LeftButton);
    QElapsedTimer waited;
    waited.start();
    while (control.Value() == 50 && waited.elapsed() < 5000) QTest::qWait(10);
    EXPECT_GT(control.Value(), 50);
    // The clock here keeps its real interval, so the first step, on the ninth tick, arrives after
    // about 9 * 50 = 450 ms.
    EXPECT_GE(waited.elapsed(), 400);  // the first repeated step comes with the ninth tick
    QTest::mouseRelease(inc, Qt::LeftButton);
}

TEST(LimitScrollDrag, ThumbSnapsToTheStepAndFiresOnRelease) {
    LoadedLimitScroll h;
    // Left edge 100 lies 75 pixels along the 154-pixel track, giving 75 / 154 * 12000 = 5844,
    // which snaps to the step grid at 5800. The thumb stays at the pixel it was dragged to rather
    // than moving to the position 5800 would give, 99.
    h.drag("ThumbButton", {90, 100}, false);
    EXPECT_EQ(h.thumb(), 100);
    EXPECT_EQ(h.control->Value(), 5800);
    EXPECT_EQ(h.edit("ValueEdit")->text(), "5800");
    EXPECT_TRUE(h.cancelEnabled());
    EXPECT_EQ(h.events, 0);
    QTest::mouseRelease(h.button("ThumbButton"), Qt::LeftButton);
    EXPECT_EQ(h.events, 1);
    EXPECT_EQ(h.control->CancelValue(), 6000);
    h.click("CancelButton");
    EXPECT_EQ(h.control->Value(), 6000);
}

// For a range of -1..1 and a step of 0.01, every pixel of the track must snap exactly to a
// two-decimal value.
TEST(LimitScrollDrag, SnappedValuesAreTheDecimalsOfTheGrid) {
    LoadedLimitScroll h;
    h.control->SetParams(-1, 1, 0, 0.01);
    for (int left = 25; left <= 179; ++left) {
        h.drag("ThumbButton", {left});
        const double value = h.control->Value();
        EXPECT_EQ(value, std::round(value * 100) / 100) << left;
    }
}

// Drags beyond either end of the track clamp both the thumb and the value to that end. Each drag
// fires exactly once, on release.
TEST(LimitScrollDrag, PastTheEndsGivesTheLimits) {
    struct Case {
        int left;
        double value;
        int thumb;
    };
    const Case cases[] = {{400, 12000, 179}, {-50, 0, 25}, {179, 12000, 179}, {25, 0, 25}};
    for (const Case& c : cases) {
        LoadedLimitScroll h;
        h.drag("ThumbButton", {c.left});
        EXPECT_EQ(h.control->Value(), c.value) << c.left;
        EXPECT_EQ(h.thumb(), c.thumb) << c.left;
        EXPECT_EQ(h.events, 1);
    }
}

// Here the nearest grid point to the right end would lie past the maximum, so the value is clamped
// back to 1060.
TEST(LimitScrollDrag, SnappedValueStaysInsideAnEndOffTheGrid) {
    LoadedLimitScroll h;
    h.control->SetParams(0, 1060, 500, 100);
    h.drag("ThumbButton", {179});
    EXPECT_EQ(h.control->Value(), 1060);  // the grid point 1100 lies beyond the end
    // A right-button press drags as well, and a press without a move still fires.
    QTest::mousePress(h.button("ThumbButton"), Qt::RightButton);
    QTest::mouseRelease(h.button("ThumbButton"), Qt::RightButton);
    EXPECT_EQ(h.events, 2);
}

// Disabling disables every part except the strip, while the control's own widget stays enabled, so
// Enabled() is kept apart from isEnabled(). Text pending in the edit is dropped without
// validation. Re-enabling from the disabled state leaves Accept and Cancel off; enabling an
// already enabled control leaves them as they are.
TEST(LimitScrollEnabled, DisablingDisablesPartsAndPendingButtonsSilently) {
    LoadedLimitScroll h;
    h.control->SetEnabled(true);
    EXPECT_TRUE(h.control->Enabled());
    h.type("ValueEdit", "7000");
    h.control->SetEnabled(false);
    EXPECT_FALSE(h.control->Enabled());
    for (const char* name : {"ValueEdit", "TitleLabel", "DimensionLabel", "MinButton", "DecButton", "IncButton",
                             "MaxButton", "ThumbButton", "AcceptButton", "CancelButton"})
        EXPECT_FALSE(h.part(name)->isEnabled()) << name;
    EXPECT_TRUE(h.part("Strip")->isEnabled());
    EXPECT_TRUE(h.control->isEnabled());
    EXPECT_EQ(h.control->Value(), 6000);  // the focus left the edit without a validation
    EXPECT_EQ(h.events, 0);
    h.control->SetEnabled(true);
    EXPECT_TRUE(h.edit("ValueEdit")->isEnabled());
    EXPECT_FALSE(h.button("AcceptButton")->isEnabled());
    EXPECT_FALSE(h.button("CancelButton")->isEnabled());

    // Enabling leaves a pending entry's buttons as they are.
    h.type("ValueEdit", "7000");
    h.control->SetEnabled(true);
    EXPECT_TRUE(h.button("AcceptButton")->isEnabled());
}

// Disabling during a hold stops the clock, so later ticks step no further. No release follows, so
// the steps already taken are never reported.
TEST(LimitScrollEnabled, DisablingDuringAHoldStopsTheRepeat) {
    LoadedLimitScroll h;
    QTest::mousePress(h.button("IncButton"), Qt::LeftButton);
    h.ticks(10);
    h.control->SetEnabled(false);
    EXPECT_FALSE(h.clock()->isActive());
    const double value = h.control->Value();
    h.ticks(10);
    EXPECT_EQ(h.control->Value(), value);
    EXPECT_EQ(h.events, 0);
}

// Only user actions fire the callback. Every setter, even one that moves the value or the thumb,
// stays silent.
TEST(LimitScrollEvents, ProgramCallsNeverFire) {
    LoadedLimitScroll h;
    h.control->SetParams(0, 10, 5, 1);
    h.control->SetValue(3);
    h.control->SetLimitMin(1);
    h.control->SetLimitMax(20);
    h.control->SetIncrement(2);
    h.control->SetTitle("Factor");
    h.control->SetEnabled(true);
    h.control->SetEnabled(false);
    EXPECT_EQ(h.events, 0);
}

// A move is reported only when it is sent to the control at a point not covered by a child. A
// point over the title label or the strip is not reported, even when the event goes straight to
// the control, and a move sent to the label is not passed on.
TEST(LimitScrollEvents, OwnMouseMoveOnlyOverTheFreeSurface) {
    Hosted<TLimitScroll> h;
    std::vector<QPoint> seen;
    h.control->SetOnMouseMove([&](QObject* sender, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
        EXPECT_EQ(sender, h.control);
        seen.emplace_back(x, y);
    });
    auto move = [&](QWidget* target, QPoint at) {
        QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    move(h.control, QPoint(200, 2));           // free surface
    move(h.control, QPoint(10, 10));           // over the title label
    move(h.control, QPoint(100, 30));          // over the strip
    move(h.part("TitleLabel"), QPoint(2, 2));  // the label passes it on, still not ours
    EXPECT_EQ(seen, std::vector<QPoint>{QPoint(200, 2)});
}

}  // namespace
