/*
 * The shared machinery behind the two value-entry controls: building their parts, enabling and
 * disabling, stepping with auto-repeat, dragging thumbs and checking typed numbers. The Make
 * functions attach lambdas that route each part's mouse, key and exit events into the methods
 * below. The held and dragging flags passed in are the subclass's own fields, reached through
 * stored pointers, so those fields must outlive the parts. RepeatClock ticks drive RepeatTimer,
 * which after a delay hands each tick to the subclass's RepeatStep. An Entry ties an edit and its
 * two buttons to references to the subclass's bound and Cancel value, so AcceptEntry and
 * CancelEntry write straight into those fields.
 */
#include "controls/ScrollControl.h"

#include "controls/EntryEdit.h"
#include "controls/Glyphs.h"
#include "controls/PartHint.h"
#include "controls/ScrollMath.h"
#include "controls/SpeedButton.h"
#include "platform/dialogs/DialogService.h"
#include "platform/text/NumberFormat.h"

#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace controls {
namespace {

// DragThumb subtracts this from the pointer's x inside the thumb to get the thumb's new left edge.
// With a thumb at 40 and the pointer at 9 within it, the new left edge is 43.
constexpr int thumbGrip = 6;  // a thumb is grabbed this far from its left edge
// Ticks 1 to 8 are ignored, so at 50 ms a tick the first repeat step comes about 450 ms after the
// press.
constexpr int ticksBeforeRepeat = 8;

const QString informationCaption = QStringLiteral("Information");
const QString questionCaption = QStringLiteral("Confirm");

// The refusal of a candidate past the hard minimum (towardMin) or maximum, or
// an empty text when that limit lets it through.
QString refusal(bool towardMin, double candidate, bool orEqual, double limit) {
    // With orEqual set, a candidate equal to the limit passes; without it, equality is refused
    // too. With AbsMin 0 and EqualAbsMin false, a typed 0 is refused with "greater than" and no
    // "or equal to".
    const bool refused = towardMin ? (orEqual ? candidate < limit : candidate <= limit)
                                   : (orEqual ? candidate > limit : candidate >= limit);
    if (!refused) return {};
    return QStringLiteral("The value must be ") +
           (towardMin ? QStringLiteral("greater than ") : QStringLiteral("less than ")) +
           (orEqual ? QStringLiteral("or equal to ") : QString()) + text::numberText(limit) + QStringLiteral(".");
}

// PastEnd asks this only after the candidate has passed the hard limit on that side.
QString widenQuestion(bool towardMin, double current, double candidate) {
    return QStringLiteral("The current %1 value is %2. Do you wish to change it to %3?")
        .arg(towardMin ? QStringLiteral("minimum") : QStringLiteral("maximum"), text::numberText(current),
             text::numberText(candidate));
}

}  // namespace

ScrollControl::ScrollControl(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    // Matches ClampSize and sizeHint, so no way of sizing the control goes below 216 x 40.
    setMinimumSize(216, 40);
    resize(216, 40);
    // Without tracking, moves with no button held would not reach mouseMoveEvent and OnMouseMove.
    setMouseTracking(true);

    // Started by the press of a step button; idle until then.
    RepeatClock = new QTimer(this);
    RepeatClock->setObjectName(QStringLiteral("RepeatClock"));
    RepeatClock->setInterval(50);
    connect(RepeatClock, &QTimer::timeout, this, [this] { RepeatTimer(); });
}

ScrollControl::~ScrollControl() {
    // The parts outlive this body; they must not call back into a control being destroyed.
    for (EntryEdit* edit : edits_) {
        edit->onKeyDown = nullptr;
        edit->onExit = nullptr;
    }
}

// Each dimension is raised separately: a request of 100 x 60 becomes 216 x 60.
QSize ScrollControl::ClampSize(QSize requested) { return requested.expandedTo(QSize(216, 40)); }

void ScrollControl::SetBounds(int left, int top, int width, int height) {
    setGeometry(QRect(QPoint(left, top), ClampSize(QSize(width, height))));
}

void ScrollControl::FireScrollChange() {
    if (shared.OnScrollChange) shared.OnScrollChange(this);
}

void ScrollControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Moves over a child widget reach here too when that child ignores them.
    if (shared.OnMouseMove && !childAt(pos))
        shared.OnMouseMove(this, event->buttons(), event->modifiers(), pos.x(), pos.y());
    QFrame::mouseMoveEvent(event);
}

// ---- parts ------------------------------------------------------------------

SpeedButton* ScrollControl::MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& hint) {
    auto* button = new SpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    setPartHint(button, hint);
    return button;
}

SpeedButton* ScrollControl::MakeEntryButton(const char* name, QRect geometry, const QString& hint, const QImage& pair) {
    SpeedButton* button = MakeButton(this, name, geometry, hint);
    button->setGlyphs(glyphs::enabledHalf(pair), glyphs::disabledHalf(pair));
    // Both start disabled; EntryKeyDown enables them on the first key typed in the edit.
    button->setEnabled(false);
    return button;
}

EntryEdit* ScrollControl::MakeEdit(const char* name, QRect geometry, const QString& hint, std::function<void()> exit,
                                   std::function<void(int key)> keyDown) {
    auto* edit = new EntryEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    setPartHint(edit, hint);
    // EnableParts sets IgnoreExit while it changes the parts, so focus lost that way does not
    // validate the edit.
    edit->onExit = [this, exit = std::move(exit)] {
        if (!shared.IgnoreExit) exit();
    };
    edit->onKeyDown = std::move(keyDown);
    // Kept so the destructor can clear each edit's callbacks.
    edits_.push_back(edit);
    return edit;
}

QFrame* ScrollControl::MakeStrip() {
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("Strip"));
    // Placed from the control's size at this moment: 15 pixels high along the bottom edge, full
    // width.
    strip->setGeometry(0, height() - 15, width(), 15);
    strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    strip->setLineWidth(1);
    strip->setAutoFillBackground(true);
    QPalette colours = strip->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Mid));
    strip->setPalette(colours);
    return strip;
}

SpeedButton* ScrollControl::MakeStepButton(QWidget* strip, const char* name, int left, const QString& hint,
                                           const QImage& glyph, bool& held, std::function<void(int Mode)> step) {
    SpeedButton* button = MakeButton(strip, name, {left, 1, 11, 13}, hint);
    button->setGlyphs(glyph);
    // The pointer goes into pressFlags_ so EnableParts can clear the flag when a disabled part
    // never sees its release.
    bool* flag = &held;
    pressFlags_.push_back(flag);
    button->onClick = [step = std::move(step)] { step(0); };
    button->onMouseDown = [this, flag](Qt::MouseButton, QPoint) { StepPressed(*flag); };
    button->onMouseMove = [this, flag, button](QPoint pos) { StepMoved(*flag, button, pos); };
    // The click flag tells StepReleased whether onClick will follow and report the change.
    button->onMouseUp = [this, flag](Qt::MouseButton, QPoint, bool click) { StepReleased(*flag, click); };
    return button;
}

SpeedButton* ScrollControl::MakeThumb(QWidget* strip, const char* name, int left, const QString& hint, bool& dragging,
                                      std::function<void(QPoint pos)> move) {
    SpeedButton* thumb = MakeButton(strip, name, {left, 1, 11, 13}, hint);
    bool* flag = &dragging;
    pressFlags_.push_back(flag);
    // Moves are ignored until this press sets the flag, so hovering never drags.
    thumb->onMouseDown = [flag](Qt::MouseButton, QPoint) { *flag = true; };
    thumb->onMouseMove = [flag, move = std::move(move)](QPoint pos) {
        if (*flag) move(pos);
    };
    thumb->onMouseUp = [this, flag](Qt::MouseButton, QPoint, bool) {
        *flag = false;
        // Fires on every release, even when the thumb did not move.
        FireScrollChange();
    };
    return thumb;
}

void ScrollControl::EnableParts(bool enabled, std::initializer_list<QWidget*> parts,
                                std::initializer_list<QWidget*> entryButtons) {
    shared.Enabled = enabled;
    // Disabling the focused edit moves the focus away; that is no exit by the user.
    shared.IgnoreExit = true;
    for (QWidget* part : parts) part->setEnabled(enabled);
    shared.IgnoreExit = false;
    // Enabling stops here, so Accept and Cancel keep whatever state they had.
    if (enabled) return;
    for (QWidget* button : entryButtons) button->setEnabled(false);
    for (bool* flag : pressFlags_) *flag = false;
    RepeatClock->stop();
}

// ---- numbers and thumbs -----------------------------------------------------

void ScrollControl::StoreAndShow(double& field, double value) {
    field = value;
    UpdateDisplay();
}

void ScrollControl::ShowNumber(QLineEdit* edit, double value) { edit->setText(text::numberText(value)); }

void ScrollControl::SetScale(double low, double high) { shared.Scale = trackScale(shared.Track, low, high); }

int ScrollControl::ThumbLeft(double bound, double origin, int trackStart) const {
    // An offset of 10 units at Scale 2 is 20 pixels, so with trackStart 12 the left edge is 32.
    return nearestPixel((bound - origin) * shared.Scale) + trackStart;
}

double ScrollControl::ThumbNumber(const SpeedButton* thumb, int trackStart, double origin, double end,
                                  double step) const {
    const double number = snappedNumber(thumb->x() - trackStart, shared.Scale, origin, step);
    const double smallest = shared.SmallestNonZero;
    // std::max keeps the clamp's range valid when end lies below origin, which std::clamp
    // requires.
    return std::clamp(clearOfZero(number, smallest, number >= smallest / 2), origin, std::max(origin, end));
}

void ScrollControl::DragThumb(SpeedButton* thumb, SpeedButton* cancelButton, QPoint pos, int trackStart, double origin,
                              double& bound, double low, double high, const std::function<void(int newLeft)>& follow) {
    cancelButton->setEnabled(true);
    const int newLeft = thumb->x() + pos.x() - thumbGrip;
    // The pointer's number is not snapped here; snapping happens only when ThumbNumber reads the
    // thumb.
    const double candidate = unsnappedOffset(newLeft - trackStart, shared.Scale) + origin;
    // Past an end the thumb is not moved by the pointer; the bound takes that end and
    // UpdateDisplay places it.
    if (candidate < low) {
        bound = low;
        UpdateDisplay();
    } else if (candidate > high) {
        bound = high;
        UpdateDisplay();
    } else {
        // The thumb's y stays at 1 inside the strip whatever the pointer's height.
        thumb->move(newLeft, 1);
        follow(newLeft);
    }
}

// ---- stepping and auto-repeat -----------------------------------------------

void ScrollControl::Step(Direction direction, double& bound, double increment, double limit, SpeedButton* cancelButton,
                         int Mode) {
    // Cancel is enabled even when the limit keeps the bound where it was.
    cancelButton->setEnabled(true);
    const double before = bound;
    if (direction == Direction::Down) {
        bound = clearOfZero(stepFrom(bound, increment, -1), shared.SmallestNonZero, false);
        // A step that lands beyond the limit is cut back to the limit itself.
        if (bound < limit) bound = limit;
    } else {
        bound = clearOfZero(stepFrom(bound, increment, 1), shared.SmallestNonZero, true);
        if (bound > limit) bound = limit;
    }
    UpdateDisplay();
    // A click fires even when the bound did not change; a repeat step records a change only when
    // there is one.
    if (Mode == 0)
        FireScrollChange();
    else if (bound != before)
        shared.RepeatChanged = true;
}

void ScrollControl::JumpTo(double& bound, double end, SpeedButton* cancelButton) {
    // Fires even when the bound already stood at the end.
    bound = end;
    UpdateDisplay();
    cancelButton->setEnabled(true);
    FireScrollChange();
}

void ScrollControl::StepPressed(bool& held) {
    held = true;
    shared.RepeatChanged = false;
    RepeatClock->start();
    // The count starts again from 0 on each press, so each hold waits the full delay before
    // repeating.
    shared.Tag = 0;
}

void ScrollControl::StepMoved(bool held, const SpeedButton* button, QPoint pos) {
    if (!held) return;
    // The test includes x equal to the width and y equal to the height.
    const bool inside = pos.x() >= 0 && pos.x() <= button->width() && pos.y() >= 0 && pos.y() <= button->height();
    // Leaving the button pauses the repeat and returning resumes it; Tag is not reset, so a hold
    // already past the delay resumes on the next tick.
    if (!inside)
        RepeatClock->stop();
    else if (!RepeatClock->isActive())
        RepeatClock->start();
}

void ScrollControl::StepReleased(bool& held, bool clickFollows) {
    held = false;
    RepeatClock->stop();
    // Without a click to follow, the steps of the auto-repeat would go unreported.
    if (!clickFollows && shared.RepeatChanged) FireScrollChange();
    // Cleared so the next press starts with no change recorded.
    shared.RepeatChanged = false;
}

void ScrollControl::RepeatTimer() {
    ++shared.Tag;
    if (shared.Tag <= ticksBeforeRepeat) return;
    RepeatStep();
}

// ---- typed entry ------------------------------------------------------------

void ScrollControl::EntryKeyDown(const Entry& entry, int key, const std::function<void()>& onEntryKey) {
    entry.accept->setEnabled(true);
    entry.cancel->setEnabled(true);
    if (isEntryKey(key)) onEntryKey();
}

void ScrollControl::AcceptEntry(const Entry& entry) {
    // Validation runs first, so the value kept for Cancel is the bound after any refusal or
    // clamping.
    entry.validate();
    entry.accept->setEnabled(false);
    entry.cancel->setEnabled(false);
    entry.cancelValue = entry.bound;
    // Fires even when validation left the bound unchanged.
    FireScrollChange();
}

void ScrollControl::CancelEntry(const Entry& entry) {
    // The bound and the edit are restored before validation, so validation reads the Cancel value
    // back from the edit.
    entry.bound = entry.cancelValue;
    ShowNumber(entry.edit, entry.bound);
    entry.validate();
    entry.accept->setEnabled(false);
    entry.cancel->setEnabled(false);
    FireScrollChange();
}

double ScrollControl::ReadEdit(const QLineEdit* edit, double emptyValue) {
    return readCandidate(edit->text(), emptyValue);
}

bool ScrollControl::RefusedNearZero(double candidate, double bound, EntryEdit* edit) {
    if (!nearZero(candidate, shared.SmallestNonZero)) return false;
    dialogs::showInformation(informationCaption, QStringLiteral("The value must be 0 or at least ") +
                                                     text::numberText(shared.SmallestNonZero) + QStringLiteral("."));
    // The edit goes back to the unchanged bound and takes the focus so the user can type again.
    ShowNumber(edit, bound);
    edit->setFocus();
    return true;
}

void ScrollControl::PastEnd(End side, double candidate, double& bound, double& end, bool widen, EntryEdit* edit) {
    const bool towardMin = side == End::Min;
    const QString refused = towardMin ? refusal(true, candidate, shared.EqualAbsMin, shared.AbsMin)
                                      : refusal(false, candidate, shared.EqualAbsMax, shared.AbsMax);
    if (!refused.isEmpty()) {
        dialogs::showInformation(informationCaption, refused);
    } else if (widen && dialogs::askYesNo(questionCaption, widenQuestion(towardMin, end, candidate))) {
        bound = candidate;
        end = candidate;
        return;
    } else {
        // On No, or when the end is the other bound, the bound stops at the end: with a strip
        // ending at 100, a typed 150 gives 100.
        bound = end;
    }
    ShowNumber(edit, bound);
    edit->setFocus();
}

}  // namespace controls

#include "moc_ScrollControl.cpp"
