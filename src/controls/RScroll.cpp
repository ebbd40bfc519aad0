/*
 * Builds TRangeScroll, a control for two bounds RangeLow and RangeHigh inside the outer limits
 * RangeMin and RangeMax. Each bound has its own edit, accept and cancel buttons, two step buttons
 * and a thumb, and RangeBar is painted between the thumbs. Typed values, steps and drags test each
 * bound against its outer limit on one side and the other bound on the other. UpdateDisplay places
 * thumbs and bar from the fields, while a drag moves the thumbs first and ThumbsToRange reads both
 * bounds back. Of the code here, only HighEditExit calls FireScrollChange.
 */
#include "controls/RScroll.h"

#include "controls/EntryEdit.h"
#include "controls/Glyphs.h"
#include "controls/ScrollMath.h"
#include "controls/SpeedButton.h"

#include <QLabel>

#include <algorithm>

namespace {

// Each thumb's travel starts here on the strip.
constexpr int lowTrackStart = 37;
// The two thumbs' travels start 12 pixels apart. The bar arithmetic in UpdateDisplay leaves an
// 11-pixel thumb and a one-pixel gap on each side of the bar.
constexpr int highTrackStart = 49;
// This is the title label's least width; SetTitle widens the label only for longer text.
constexpr int titleWidth = 34;

}  // namespace

TRangeScroll::TRangeScroll(QWidget* parent) : ScrollControl(parent) { CreateParts(); }

void TRangeScroll::CreateParts() {
    using namespace controls;
    const int W = width();

    // LowEdit at x 30 sits just right of the low accept (x 1) and cancel (x 15) buttons. HighEdit
    // and its buttons mirror this from the right edge.
    LowEdit = MakeEdit(
        "LowEdit", {30, 1, 54, 20}, QStringLiteral("Lower Bound | Enter lower bound value"), [this] { LowEditExit(); },
        [this](int key) { LowEditKeyDown(key); });
    HighEdit = MakeEdit(
        "HighEdit", {W - 55, 1, 54, 20}, QStringLiteral("Upper Bound | Enter upper bound value"),
        [this] { HighEditExit(); }, [this](int key) { HighEditKeyDown(key); });

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // If W is 216, the label's left is (216 - 34) * 0.5 = 91.
    TitleLabel->setGeometry(nearestPixel((W - titleWidth) * 0.5), 4, titleWidth, 20);

    // Each glyph pair is drawn once and shared by the low and high buttons.
    const QImage accept = glyphs::acceptPair();
    const QImage cancel = glyphs::cancelPair();
    AcceptLowButton = MakeEntryButton("AcceptLowButton", {1, 5, 13, 13},
                                      QStringLiteral("Accept | Accept new lower bound value"), accept);
    AcceptLowButton->onClick = [this] { AcceptLowClick(); };
    CancelLowButton = MakeEntryButton("CancelLowButton", {15, 5, 13, 13},
                                      QStringLiteral("Cancel | Cancel new lower bound value"), cancel);
    CancelLowButton->onClick = [this] { CancelLowClick(); };
    AcceptHighButton = MakeEntryButton("AcceptHighButton", {W - 84, 5, 13, 13},
                                       QStringLiteral("Accept | Accept new upper bound value"), accept);
    AcceptHighButton->onClick = [this] { AcceptHighClick(); };
    CancelHighButton = MakeEntryButton("CancelHighButton", {W - 70, 5, 13, 13},
                                       QStringLiteral("Cancel | Cancel new upper bound value"), cancel);
    CancelHighButton->onClick = [this] { CancelHighClick(); };

    Strip = MakeStrip();
    shared.Track = Strip->width() - 98;

    MinButton =
        MakeButton(Strip, "MinButton", {1, 1, 11, 13}, QStringLiteral("Minimum | Set lower bound to minimum value"));
    MinButton->setGlyphs(glyphs::minimum());
    MinButton->onClick = [this] { MinClick(); };
    // The low step buttons at 13 and 25 come before lowTrackStart 37. The high step buttons at W -
    // 36 and W - 24 sit before MaxButton at W - 12.
    DecLowButton = MakeStepButton(Strip, "DecLowButton", 13, QStringLiteral("Decrement Lower | Decrement lower bound"),
                                  glyphs::decrement(), f.DecLowHeld, [this](int Mode) { DecLow(Mode); });
    IncLowButton = MakeStepButton(Strip, "IncLowButton", 25, QStringLiteral("Increment Lower | Increment lower bound"),
                                  glyphs::increment(), f.IncLowHeld, [this](int Mode) { IncLow(Mode); });
    DecHighButton =
        MakeStepButton(Strip, "DecHighButton", W - 36, QStringLiteral("Decrement Upper | Decrement upper bound"),
                       glyphs::decrement(), f.DecHighHeld, [this](int Mode) { DecHigh(Mode); });
    IncHighButton =
        MakeStepButton(Strip, "IncHighButton", W - 24, QStringLiteral("Increment Upper | Increment upper bound"),
                       glyphs::increment(), f.IncHighHeld, [this](int Mode) { IncHigh(Mode); });
    MaxButton = MakeButton(Strip, "MaxButton", {W - 12, 1, 11, 13},
                           QStringLiteral("Maximum | Set upper bound to maximum value"));
    MaxButton->setGlyphs(glyphs::maximum());
    MaxButton->onClick = [this] { MaxClick(); };

    LowThumb = MakeThumb(Strip, "LowThumb", lowTrackStart, QStringLiteral("Scroll Lower | Scroll lower bound"),
                         f.DraggingLow, [this](QPoint pos) { LowThumbMouseMove(pos); });
    // The high thumb starts at W - 48, 12 pixels before DecHighButton, which is the far end of its
    // travel.
    HighThumb = MakeThumb(Strip, "HighThumb", W - 48, QStringLiteral("Scroll Upper | Scroll upper bound"),
                          f.DraggingHigh, [this](QPoint pos) { HighThumbMouseMove(pos); });

    RangeBar = new QFrame(Strip);
    RangeBar->setObjectName(QStringLiteral("RangeBar"));
    // Until the first UpdateDisplay, the bar runs from highTrackStart 49 and is W - 98 wide, which
    // ends it one pixel before the high thumb.
    RangeBar->setGeometry(highTrackStart, 1, HighThumb->x() - 50, 13);
    RangeBar->setAutoFillBackground(true);
    PaintBar(true);

    // This goes through SetTitle so the label is sized from its text.
    SetTitle(QStringLiteral("RScroll"));
}

// ---- program calls ----------------------------------------------------------

void TRangeScroll::SetParams(double rangeMin, double rangeMax, double rangeLow, double rangeHigh, double rangeInc) {
    // Both cancel values reset to the loaded bounds. Nothing is checked, so RangeLow above
    // RangeHigh would be shown as given.
    f.RangeMin = rangeMin;
    f.RangeMax = rangeMax;
    f.RangeLow = rangeLow;
    f.RangeHigh = rangeHigh;
    f.RangeInc = rangeInc;
    f.CancelLowValue = rangeLow;
    f.CancelHighValue = rangeHigh;
    UpdateDisplay();
}

void TRangeScroll::SetAbsLimits(bool equalAbsMin, bool equalAbsMax, double absMin, double absMax) {
    SetEqualAbsMin(equalAbsMin);
    SetEqualAbsMax(equalAbsMax);
    SetAbsMin(absMin);
    SetAbsMax(absMax);
}

// This restores the defaults 0..100 with step 1 and the bounds at the ends. The edits are cleared
// after UpdateDisplay has written them, so they end up empty.
void TRangeScroll::ResetRange() {
    f.RangeMin = 0;
    f.RangeMax = 100;
    f.RangeLow = 0;
    f.RangeHigh = 100;
    f.RangeInc = 1;
    f.CancelLowValue = 0;
    f.CancelHighValue = 100;
    UpdateDisplay();
    LowEdit->clear();
    HighEdit->clear();
    SetTitle(QString());
}

void TRangeScroll::SetTitle(const QString& title) {
    f.Title = title;
    TitleLabel->setText(title);
    // Centred over the middle of the control; a title too long for that grows to the right.
    const int textWidth = TitleLabel->sizeHint().width();
    // For example, a 50-pixel text widens the label to 50 from the same left edge.
    TitleLabel->resize(std::max(titleWidth, textWidth), TitleLabel->height());
}

void TRangeScroll::SetRangeMin(double value) { StoreAndShow(f.RangeMin, value); }

void TRangeScroll::SetRangeMax(double value) { StoreAndShow(f.RangeMax, value); }

// This also resets the low cancel value. SetRangeHigh, below, hands only RangeHigh to
// StoreAndShow.
void TRangeScroll::SetRangeLow(double value) {
    f.RangeLow = value;
    f.CancelLowValue = value;
    UpdateDisplay();
}

void TRangeScroll::SetRangeHigh(double value) { StoreAndShow(f.RangeHigh, value); }

void TRangeScroll::SetRangeInc(double value) { StoreAndShow(f.RangeInc, value); }

void TRangeScroll::SetEnabled(bool enabled) {
    EnableParts(enabled,
                {LowEdit, HighEdit, TitleLabel, DecLowButton, IncLowButton, DecHighButton, IncHighButton, LowThumb,
                 HighThumb, MinButton, MaxButton},
                {AcceptLowButton, CancelLowButton, AcceptHighButton, CancelHighButton});
    // The bar follows the enabled state: dark when enabled, light when disabled.
    PaintBar(enabled);
}

void TRangeScroll::PaintBar(bool dark) {
    QPalette colours = RangeBar->palette();
    // The colour comes from the control's own palette: Shadow when dark, Midlight otherwise.
    colours.setColor(QPalette::Window, palette().color(dark ? QPalette::Shadow : QPalette::Midlight));
    RangeBar->setPalette(colours);
}

void TRangeScroll::UpdateDisplay() {
    SetScale(f.RangeMin, f.RangeMax);
    // Both thumbs use the same scale from RangeMin; only their travel starts differ. For example,
    // low at 37 and high at 100 give a bar from 49, 50 wide, ending at 98.
    const int low = ThumbLeft(f.RangeLow, f.RangeMin, lowTrackStart);
    const int high = ThumbLeft(f.RangeHigh, f.RangeMin, highTrackStart);
    LowThumb->move(low, 1);
    HighThumb->move(high, 1);
    // One pixel clear of each thumb; nothing at all when the thumbs meet.
    RangeBar->setGeometry(low + 12, 1, std::max(0, high - low - 13), 13);
    ShowBounds();
}

void TRangeScroll::ThumbsToRange() {
    // The thumb that was not dragged is read back too, so its bound is replaced by ThumbNumber's
    // result for its position.
    f.RangeLow = ThumbNumber(LowThumb, lowTrackStart, f.RangeMin, f.RangeMax, f.RangeInc);
    f.RangeHigh = ThumbNumber(HighThumb, highTrackStart, f.RangeMin, f.RangeMax, f.RangeInc);
    ShowBounds();
}

void TRangeScroll::ShowBounds() {
    ShowNumber(LowEdit, f.RangeLow);
    ShowNumber(HighEdit, f.RangeHigh);
}

// ---- typed entry ------------------------------------------------------------

TRangeScroll::Entry TRangeScroll::LowEntry() {
    // LowEntry and HighEntry hand the shared entry helpers the parts and fields of one bound.
    return {LowEdit, AcceptLowButton, CancelLowButton, f.RangeLow, f.CancelLowValue, [this] { ValidateLowEdit(); }};
}

TRangeScroll::Entry TRangeScroll::HighEntry() {
    return {HighEdit,    AcceptHighButton,  CancelHighButton,
            f.RangeHigh, f.CancelHighValue, [this] { ValidateHighEdit(); }};
}

void TRangeScroll::LowEditKeyDown(int key) {
    // The key handler's action is the accept click here, where TLimitScroll passes its validation
    // instead.
    EntryKeyDown(LowEntry(), key, [this] { AcceptLowClick(); });
}

void TRangeScroll::HighEditKeyDown(int key) {
    EntryKeyDown(HighEntry(), key, [this] { AcceptHighClick(); });
}

void TRangeScroll::LowEditExit() { ValidateLowEdit(); }

void TRangeScroll::HighEditExit() {
    // Leaving the high edit validates and then fires the change; leaving the low edit only
    // validates.
    ValidateHighEdit();
    FireScrollChange();
}

void TRangeScroll::AcceptLowClick() { AcceptEntry(LowEntry()); }

void TRangeScroll::CancelLowClick() { CancelEntry(LowEntry()); }

void TRangeScroll::AcceptHighClick() { AcceptEntry(HighEntry()); }

void TRangeScroll::CancelHighClick() { CancelEntry(HighEntry()); }

void TRangeScroll::ValidateLowEdit() { ValidateLow(ReadEdit(LowEdit, 0)); }

void TRangeScroll::ValidateHighEdit() { ValidateHigh(ReadEdit(HighEdit, f.RangeHigh)); }

void TRangeScroll::ValidateLow(double candidate) {
    // Below RangeMin, PastEnd gets the outer limit and true; above RangeHigh, it gets the high
    // bound and false. With limits 0..100 and high 60, a typed 60 is accepted and 61 goes to
    // PastEnd. An accepted value goes through SetRangeLow, which also makes it the cancel value.
    if (candidate < f.RangeMin)
        PastEnd(End::Min, candidate, f.RangeLow, f.RangeMin, true, LowEdit);
    else if (candidate <= f.RangeHigh)
        SetRangeLow(candidate);
    else
        PastEnd(End::Max, candidate, f.RangeLow, f.RangeHigh, false, LowEdit);
    UpdateDisplay();
}

void TRangeScroll::ValidateHigh(double candidate) {
    // This mirrors ValidateLow, but an accepted value is stored straight into RangeHigh, so
    // CancelHighValue is left unchanged.
    if (candidate > f.RangeMax)
        PastEnd(End::Max, candidate, f.RangeHigh, f.RangeMax, true, HighEdit);
    else if (candidate >= f.RangeLow)
        f.RangeHigh = candidate;
    else
        PastEnd(End::Min, candidate, f.RangeHigh, f.RangeLow, false, HighEdit);
    UpdateDisplay();
}

// ---- buttons and auto-repeat ------------------------------------------------

void TRangeScroll::MinClick() { JumpTo(f.RangeLow, f.RangeMin, CancelLowButton); }

// Min moves only the low bound and Max only the high bound, each to its outer limit.
void TRangeScroll::MaxClick() { JumpTo(f.RangeHigh, f.RangeMax, CancelHighButton); }

void TRangeScroll::DecLow(int Mode) {
    Step(Direction::Down, f.RangeLow, f.RangeInc, f.RangeMin, CancelLowButton, Mode);
}

// Each step stops at the outer limit going outward and at the other bound going inward.
void TRangeScroll::IncLow(int Mode) { Step(Direction::Up, f.RangeLow, f.RangeInc, f.RangeHigh, CancelLowButton, Mode); }

void TRangeScroll::DecHigh(int Mode) {
    Step(Direction::Down, f.RangeHigh, f.RangeInc, f.RangeLow, CancelHighButton, Mode);
}

void TRangeScroll::IncHigh(int Mode) {
    Step(Direction::Up, f.RangeHigh, f.RangeInc, f.RangeMax, CancelHighButton, Mode);
}

void TRangeScroll::RepeatStep() {
    // The high buttons are checked first, and only one bound steps per repeat.
    if (f.IncHighHeld)
        IncHigh(1);
    else if (f.DecHighHeld)
        DecHigh(1);
    else if (f.IncLowHeld)
        IncLow(1);
    else if (f.DecLowHeld)
        DecLow(1);
}

// ---- dragging ---------------------------------------------------------------

void TRangeScroll::LowThumbMouseMove(QPoint pos) {
    // The drag is bounded by RangeMin and RangeHigh. newLeft + 11 starts the bar at the thumb's
    // right edge, without the one-pixel gap that UpdateDisplay leaves.
    DragThumb(LowThumb, CancelLowButton, pos, lowTrackStart, f.RangeMin, f.RangeLow, f.RangeMin, f.RangeHigh,
              [this](int newLeft) {
                  // While dragging, the bar reaches both thumbs.
                  RangeBar->setGeometry(newLeft + 11, 1, std::max(0, HighThumb->x() - newLeft - 11), 13);
                  // Both edits are rewritten after the bar has moved.
                  ThumbsToRange();
              });
}

void TRangeScroll::HighThumbMouseMove(QPoint pos) {
    DragThumb(HighThumb, CancelHighButton, pos, highTrackStart, f.RangeMin, f.RangeHigh, f.RangeLow, f.RangeMax,
              [this](int newLeft) {
                  // Only the width changes: the bar keeps its left edge, and its right end follows
                  // the dragged thumb. The width clamps to 0 when the thumbs touch.
                  RangeBar->resize(std::max(0, newLeft - LowThumb->x() - 11), 13);
                  ThumbsToRange();
              });
}

#include "moc_RScroll.cpp"
