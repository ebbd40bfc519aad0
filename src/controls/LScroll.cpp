/*
 * Builds TLimitScroll's parts with ScrollControl's shared helpers and routes each user action
 * through them. The action can be a key or focus loss in the edit, accept or cancel, a step or end
 * button, or a thumb drag. Each hands f.Value, its limit and CancelButton to a helper, then
 * redraws through UpdateDisplay or ShowNumber. SetParams and SetValue only store and redraw, while
 * ValidateValue ends by calling FireScrollChange. trackStart is the thumb position that ThumbLeft
 * and ThumbNumber pair with LimitMin.
 */
#include "controls/LScroll.h"

#include "controls/EntryEdit.h"
#include "controls/Glyphs.h"
#include "controls/ScrollMath.h"
#include "controls/SpeedButton.h"

#include <QLabel>

namespace {

// Thumb travel starts here on the strip.
constexpr int trackStart = 25;

}  // namespace

TLimitScroll::TLimitScroll(QWidget* parent) : ScrollControl(parent) { CreateParts(); }

void TLimitScroll::CreateParts() {
    using namespace controls;
    const int W = width();

    // f.Title still holds its default text here; SetTitle later replaces it and refits the label.
    TitleLabel = new QLabel(f.Title, this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setGeometry(4, 4, 40, 20);
    TitleLabel->adjustSize();

    // This centres the edit: if W is 216, editLeft is nearestPixel(76) = 76.
    const int editLeft = nearestPixel((W - 64) * 0.5);
    ValueEdit = MakeEdit(
        "ValueEdit", {editLeft, 1, 88, 20}, QStringLiteral("Value | Enter a value"), [this] { EditExit(); },
        [this](int key) { EditKeyDown(key); });

    DimensionLabel = new QLabel(this);
    DimensionLabel->setObjectName(QStringLiteral("DimensionLabel"));
    DimensionLabel->setGeometry(W - 49, 4, 40, 20);

    // Accept at editLeft - 28 and Cancel at editLeft - 14, each 13 wide, leave a one-pixel gap
    // between them and another before the edit.
    AcceptButton = MakeEntryButton("AcceptButton", {editLeft - 28, 5, 13, 13}, QStringLiteral("Accept | Accept value"),
                                   glyphs::acceptPair());
    AcceptButton->onClick = [this] { AcceptClick(); };
    CancelButton = MakeEntryButton("CancelButton", {editLeft - 14, 5, 13, 13}, QStringLiteral("Cancel | Cancel value"),
                                   glyphs::cancelPair());
    CancelButton->onClick = [this] { CancelClick(); };

    Strip = MakeStrip();
    MinButton = MakeButton(Strip, "MinButton", {1, 1, 11, 13}, QStringLiteral("Minimum | Set value to minimum"));
    MinButton->setGlyphs(glyphs::minimum());
    MinButton->onClick = [this] { MinClick(); };
    // The held flags given here are the ones RepeatStep reads to pick which button is
    // auto-repeating.
    DecButton = MakeStepButton(Strip, "DecButton", 13, QStringLiteral("Decrement | Decrement value"),
                               glyphs::decrement(), f.DecHeld, [this](int Mode) { StepDown(Mode); });
    IncButton = MakeStepButton(Strip, "IncButton", W - 24, QStringLiteral("Increment | Increment value"),
                               glyphs::increment(), f.IncHeld, [this](int Mode) { StepUp(Mode); });
    MaxButton = MakeButton(Strip, "MaxButton", {W - 12, 1, 11, 13}, QStringLiteral("Maximum | Set value to maximum"));
    MaxButton->setGlyphs(glyphs::maximum());
    MaxButton->onClick = [this] { MaxClick(); };
    ThumbButton = MakeThumb(Strip, "ThumbButton", 13, QStringLiteral("Scroll Value | Adjust value"), f.Dragging,
                            [this](QPoint pos) { ThumbMouseMove(pos); });

    // This is set only once the strip exists, because it depends on the strip's width.
    shared.Track = Strip->width() - 62;
}

// ---- program calls ----------------------------------------------------------

void TLimitScroll::SetParams(double limitMin, double limitMax, double value, double increment) {
    // Nothing is checked, so a value outside LimitMin..LimitMax is shown as given, and Cancel then
    // returns to it.
    f.LimitMin = limitMin;
    f.LimitMax = limitMax;
    f.Value = value;
    f.Increment = increment;
    f.CancelValue = value;
    UpdateDisplay();
}

void TLimitScroll::SetTitle(const QString& title) {
    f.Title = title;
    // adjustSize fits the label to the new text instead of the 40-pixel width it was created with.
    TitleLabel->setText(title);
    TitleLabel->adjustSize();
}

void TLimitScroll::SetDimension(const QString& dimension) {
    f.Dimension = dimension;
    DimensionLabel->setText(dimension);
    DimensionLabel->adjustSize();
}

void TLimitScroll::SetLimitMin(double limit) { StoreAndShow(f.LimitMin, limit); }

void TLimitScroll::SetLimitMax(double limit) { StoreAndShow(f.LimitMax, limit); }

void TLimitScroll::SetValue(double value) {
    f.Value = value;
    f.CancelValue = value;
    UpdateDisplay();
}

void TLimitScroll::SetIncrement(double increment) { StoreAndShow(f.Increment, increment); }

void TLimitScroll::SetEnabled(bool enabled) {
    EnableParts(enabled,
                {ValueEdit, TitleLabel, DimensionLabel, MinButton, DecButton, IncButton, MaxButton, ThumbButton},
                {AcceptButton, CancelButton});
}

void TLimitScroll::UpdateDisplay() {
    // ThumbLeft is not given LimitMax, so the scale must be set first for the thumb to follow the
    // current limits.
    SetScale(f.LimitMin, f.LimitMax);
    ThumbButton->move(ThumbLeft(f.Value, f.LimitMin, trackStart), 1);
    ShowNumber(ValueEdit, f.Value);
}

// ---- typed entry ------------------------------------------------------------

TLimitScroll::Entry TLimitScroll::ValueEntry() {
    // This is built afresh on each call and bundles one edit with its two buttons, the value, the
    // cancel value and the validate step, for the shared entry helpers.
    return {ValueEdit, AcceptButton, CancelButton, f.Value, f.CancelValue, [this] { ValidateEdit(); }};
}

void TLimitScroll::EditKeyDown(int key) {
    // ValidateEdit is the key handler's action here, the same step EditExit takes; RScroll passes
    // its accept clicks instead.
    EntryKeyDown(ValueEntry(), key, [this] { ValidateEdit(); });
}

void TLimitScroll::EditExit() { ValidateEdit(); }

void TLimitScroll::AcceptClick() { AcceptEntry(ValueEntry()); }

void TLimitScroll::CancelClick() { CancelEntry(ValueEntry()); }

void TLimitScroll::ValidateEdit() { ValidateValue(ReadEdit(ValueEdit, 0)); }

void TLimitScroll::ValidateValue(double candidate) {
    // This is tested before the limits. When it holds, f.Value keeps its old value, but the
    // display is still redrawn and the change still fired.
    if (RefusedNearZero(candidate, f.Value, ValueEdit)) {
        // the value stays
    } else if (candidate < f.LimitMin) {
        // Crossing a soft limit goes to PastEnd with that limit and true. With limits 0..100, a
        // typed 100 is taken as is, while 100.5 reaches PastEnd(End::Max, ...).
        PastEnd(End::Min, candidate, f.Value, f.LimitMin, true, ValueEdit);
    } else if (candidate <= f.LimitMax) {
        f.Value = candidate;
    } else {
        PastEnd(End::Max, candidate, f.Value, f.LimitMax, true, ValueEdit);
    }
    // This always redraws and fires, even when the value stayed, so the edit ends up showing the
    // value in force.
    UpdateDisplay();
    FireScrollChange();
}

// ---- buttons and auto-repeat ------------------------------------------------

void TLimitScroll::MinClick() { JumpTo(f.Value, f.LimitMin, CancelButton); }

void TLimitScroll::MaxClick() { JumpTo(f.Value, f.LimitMax, CancelButton); }

// Steps stop at LimitMin going down and at LimitMax going up.
void TLimitScroll::StepDown(int Mode) { Step(Direction::Down, f.Value, f.Increment, f.LimitMin, CancelButton, Mode); }

void TLimitScroll::StepUp(int Mode) { Step(Direction::Up, f.Value, f.Increment, f.LimitMax, CancelButton, Mode); }

void TLimitScroll::RepeatStep() {
    // If both flags are set, increment wins; each repeat takes one step with Mode 1.
    if (f.IncHeld)
        StepUp(1);
    else if (f.DecHeld)
        StepDown(1);
}

// ---- dragging ---------------------------------------------------------------

void TLimitScroll::ThumbMouseMove(QPoint pos) {
    // LimitMin appears twice: once as the value at trackStart, and once as the low bound of the
    // drag, with LimitMax the high bound.
    DragThumb(ThumbButton, CancelButton, pos, trackStart, f.LimitMin, f.Value, f.LimitMin, f.LimitMax,
              [this](int) { ThumbToValue(); });
}

void TLimitScroll::ThumbToValue() {
    // Only the edit is rewritten; the thumb stays where the drag put it, even though the value is
    // read back through the Increment grid.
    f.Value = ThumbNumber(ThumbButton, trackStart, f.LimitMin, f.LimitMax, f.Increment);
    ShowNumber(ValueEdit, f.Value);
}

#include "moc_LScroll.cpp"
