#pragma once
// The base of the two value-entry controls, TLimitScroll and TRangeScroll:
// what they share besides their own layout and numbers. That is the hard
// limits and the checks of a typed number against them, typed entry with
// Accept and Cancel, the change and mouse-move events, the size rule, the step
// buttons with their 50 ms auto-repeat, and dragging a thumb along the strip.
//
// Both controls are laid out once at 216 x 40 and never get smaller. Program
// calls never fire OnScrollChange; the user's changes do.
#include "controls/ScrollEvents.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QLineEdit;
class QTimer;

namespace controls {

class EntryEdit;
class SpeedButton;

class ScrollControl : public QFrame {
    Q_OBJECT

public:
    ~ScrollControl() override;

    // The hard limits are stored only; they are checked when the user types a number.
    double AbsMin() const { return shared.AbsMin; }
    void SetAbsMin(double limit) { shared.AbsMin = limit; }
    double AbsMax() const { return shared.AbsMax; }
    void SetAbsMax(double limit) { shared.AbsMax = limit; }
    bool EqualAbsMin() const { return shared.EqualAbsMin; }
    void SetEqualAbsMin(bool allowed) { shared.EqualAbsMin = allowed; }
    bool EqualAbsMax() const { return shared.EqualAbsMax; }
    void SetEqualAbsMax(bool allowed) { shared.EqualAbsMax = allowed; }
    // A number other than 0 must lie at least this far from 0 (0: any may).
    double SmallestNonZero() const { return shared.SmallestNonZero; }
    void SetSmallestNonZero(double limit) { shared.SmallestNonZero = limit; }

    // The control's own enabled flag: false after construction, while the parts
    // start enabled; the widget's own enabled state is left alone.
    bool Enabled() const { return shared.Enabled; }

    const EScrChange& OnScrollChange() const { return shared.OnScrollChange; }
    void SetOnScrollChange(EScrChange handler) { shared.OnScrollChange = std::move(handler); }
    const EMouseMove& OnMouseMove() const { return shared.OnMouseMove; }
    void SetOnMouseMove(EMouseMove handler) { shared.OnMouseMove = std::move(handler); }

    // Geometry with the size rule: never below 216 x 40.
    void SetBounds(int left, int top, int width, int height);
    static QSize ClampSize(QSize requested);
    QSize sizeHint() const override { return {216, 40}; }

    // Places the thumbs and writes the numbers from the current state.
    virtual void UpdateDisplay() = 0;

    // The tick of the 50 ms auto-repeat clock (the timer named "RepeatClock"):
    // from the ninth tick after the press of a step button on, every tick steps
    // the held button once.
    void RepeatTimer();

protected:
    explicit ScrollControl(QWidget* parent);

    void mouseMoveEvent(QMouseEvent* event) override;

    // One auto-repeat step (Mode 1) of the held step button; nothing when none is held.
    virtual void RepeatStep() = 0;

    void FireScrollChange();

    // ---- parts --------------------------------------------------------------

    SpeedButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& hint);
    // An Accept or Cancel button: disabled, with the enabled and disabled halves of `pair`.
    SpeedButton* MakeEntryButton(const char* name, QRect geometry, const QString& hint, const QImage& pair);
    // A number edit whose exit (not one caused by a program call) and keys go to the handlers.
    EntryEdit* MakeEdit(const char* name, QRect geometry, const QString& hint, std::function<void()> exit,
                        std::function<void(int key)> keyDown);
    // The lowered strip along the bottom edge that carries the strip buttons and thumbs.
    QFrame* MakeStrip();
    // A strip button that steps with Mode 0 on a click and repeats while held; `held` is its flag.
    SpeedButton* MakeStepButton(QWidget* strip, const char* name, int left, const QString& hint, const QImage& glyph,
                                bool& held, std::function<void(int Mode)> step);
    // A thumb: a press starts a drag, moves while dragging go to `move`, the release ends the drag and fires.
    SpeedButton* MakeThumb(QWidget* strip, const char* name, int left, const QString& hint, bool& dragging,
                           std::function<void(QPoint pos)> move);

    // Sets the enabled flag and the given parts' state. Disabling also disables
    // the Accept and Cancel buttons and ends a hold or a drag without an event,
    // since a disabled part sees no release.
    void EnableParts(bool enabled, std::initializer_list<QWidget*> parts, std::initializer_list<QWidget*> entryButtons);

    // ---- numbers and thumbs -------------------------------------------------

    // A property write that redisplays: `field` takes `value`, then UpdateDisplay.
    void StoreAndShow(double& field, double value);
    static void ShowNumber(QLineEdit* edit, double value);
    // Recomputes Scale for a strip from `low` to `high` (0 when that span is empty or reversed).
    void SetScale(double low, double high);
    // The left edge of a thumb that shows `bound` on a track starting at `trackStart` for `origin`.
    int ThumbLeft(double bound, double origin, int trackStart) const;
    // The number under a thumb, snapped to the `step` grid from `origin` and
    // kept within [origin, end]: snapping could overshoot an end off the grid.
    double ThumbNumber(const SpeedButton* thumb, int trackStart, double origin, double end, double step) const;
    // A move of a dragged thumb, grabbed 6 pixels from its left edge: Cancel is
    // enabled; where the pointer's number lies within [low, high] the thumb goes
    // there unsnapped and `follow` gets its new left edge; past either end,
    // `bound` takes that end and the control is redisplayed.
    void DragThumb(SpeedButton* thumb, SpeedButton* cancelButton, QPoint pos, int trackStart, double origin,
                   double& bound, double low, double high, const std::function<void(int newLeft)>& follow);

    // ---- stepping -----------------------------------------------------------

    enum class Direction { Down, Up };
    // One step of `bound` by `increment`, not past `limit`. A click (Mode 0)
    // fires the change event; an auto-repeat step (Mode 1) only notes a change
    // for the release to report.
    void Step(Direction direction, double& bound, double increment, double limit, SpeedButton* cancelButton, int Mode);
    // Minimum or Maximum: `bound` goes to `end`, with an event even when it stood there.
    void JumpTo(double& bound, double end, SpeedButton* cancelButton);

    // ---- typed entry --------------------------------------------------------

    // One typed number: its edit and buttons, the number, the value Cancel
    // returns to, and the validation of the edit's text.
    struct Entry {
        EntryEdit* edit;
        SpeedButton* accept;
        SpeedButton* cancel;
        double& bound;
        double& cancelValue;
        std::function<void()> validate;
    };
    // Any key enables Accept and Cancel; an entry key then runs `onEntryKey`.
    static void EntryKeyDown(const Entry& entry, int key, const std::function<void()>& onEntryKey);
    // Validate, close the entry, keep the number for Cancel, fire.
    void AcceptEntry(const Entry& entry);
    // Back to the Cancel value as shown in the edit, validate, close the entry, fire.
    void CancelEntry(const Entry& entry);
    // The number typed in `edit`; an empty text counts as `emptyValue`.
    static double ReadEdit(const QLineEdit* edit, double emptyValue);

    enum class End { Min, Max };
    // A typed candidate past one end of what `bound` may take. Past the hard
    // limit on that side it is refused: the message, then the edit shows the
    // unchanged bound and takes the focus. Otherwise, when `end` is a strip end
    // the user may widen, a question offers to move it to the candidate and Yes
    // sets both. A No, or an end that is the other bound, puts the bound at the
    // end, and the edit shows it and takes the focus.
    void PastEnd(End side, double candidate, double& bound, double& end, bool widen, EntryEdit* edit);
    // A candidate nearer to 0 than the smallest number other than 0 is
    // refused: the information box says so, the edit shows the unchanged
    // bound and takes the focus. True when refused.
    bool RefusedNearZero(double candidate, double bound, EntryEdit* edit);

    struct Shared {
        double AbsMin = 0;
        double AbsMax = 0;
        bool EqualAbsMin = false;
        bool EqualAbsMax = false;
        double SmallestNonZero = 0;
        bool Enabled = false;
        EScrChange OnScrollChange;
        EMouseMove OnMouseMove;

        int Track = 0;               // travel of a thumb in pixels, fixed at creation
        double Scale = 0;            // pixels per unit, recomputed by every redisplay
        int Tag = 0;                 // ticks since the last press of a step button
        bool RepeatChanged = false;  // auto-repeat moved a number during the current hold
        bool IgnoreExit = false;     // focus leaves an edit because of a program call
    } shared;

private:
    void StepPressed(bool& held);
    void StepMoved(bool held, const SpeedButton* button, QPoint pos);
    void StepReleased(bool& held, bool clickFollows);

    QTimer* RepeatClock = nullptr;
    std::vector<EntryEdit*> edits_;
    std::vector<bool*> pressFlags_;  // every held and dragging flag, cleared when disabled
};

}  // namespace controls
