#pragma once
// TRangeScroll: a compound control for entering a range of numbers, a lower
// bound RangeLow and an upper bound RangeHigh on one strip whose ends are
// RangeMin and RangeMax.
//
//   [accept][cancel] [low edit]  Title  [accept][cancel] [high edit]
//   [|<][<][>] --[low thumb]=====bar=====[high thumb]-- [<][>][>|]
//
// The user may widen a strip end by typing a bound beyond it and answering
// Yes; the hard limits AbsMin and AbsMax can never be passed (EqualAbsMin /
// EqualAbsMax allow a bound equal to them). RangeInc is the step of the step
// buttons and the grid dragged thumbs snap to.
//
// Program calls (SetParams, SetAbsLimits, ResetRange, the property setters,
// SetTitle, SetEnabled) never fire OnScrollChange; the user's changes do. The
// parts are laid out once at 216 x 40 and the control never gets smaller.
//
// Callers keep RangeMax > RangeMin and RangeInc > 0; if they do not, the
// thumbs stay at the left end of their tracks and dragging does not snap.
#include "controls/ScrollEvents.h"

#include <QFrame>
#include <QString>

class QLabel;
class QTimer;

namespace controls {
class EntryEdit;
class SpeedButton;
}  // namespace controls

class TRangeScroll : public QFrame {
    Q_OBJECT

public:
    explicit TRangeScroll(QWidget* parent = nullptr);
    ~TRangeScroll() override;

    // Loads the strip ends, both bounds (also the values Cancel returns to) and the step.
    void SetParams(double RangeMin, double RangeMax, double RangeLow, double RangeHigh, double RangeInc);
    // Stores the hard limits; nothing is redisplayed or compared.
    void SetAbsLimits(bool EqualAbsMin, bool EqualAbsMax, double AbsMin, double AbsMax);
    // Strip 0 to 100 with the bounds at its ends, step 1; both edits and the title empty.
    void ResetRange();

    QString Title() const { return f.Title; }
    void SetTitle(const QString& title);

    double RangeMin() const { return f.RangeMin; }
    void SetRangeMin(double value);
    double RangeMax() const { return f.RangeMax; }
    void SetRangeMax(double value);
    double RangeLow() const { return f.RangeLow; }
    // Also sets the lower bound Cancel returns to.
    void SetRangeLow(double value);
    double RangeHigh() const { return f.RangeHigh; }
    // Leaves the upper bound Cancel returns to alone.
    void SetRangeHigh(double value);
    double RangeInc() const { return f.RangeInc; }
    void SetRangeInc(double value);

    double AbsMin() const { return f.AbsMin; }
    void SetAbsMin(double limit) { f.AbsMin = limit; }
    double AbsMax() const { return f.AbsMax; }
    void SetAbsMax(double limit) { f.AbsMax = limit; }
    bool EqualAbsMin() const { return f.EqualAbsMin; }
    void SetEqualAbsMin(bool allowed) { f.EqualAbsMin = allowed; }
    bool EqualAbsMax() const { return f.EqualAbsMax; }
    void SetEqualAbsMax(bool allowed) { f.EqualAbsMax = allowed; }

    // The control's own enabled flag (false after construction, while the parts
    // start enabled); the widget's own enabled state is left alone. Disabling
    // lightens the bar and disables the four Accept/Cancel buttons; enabling
    // darkens the bar and leaves those buttons as they are.
    bool Enabled() const { return f.Enabled; }
    void SetEnabled(bool enabled);

    const EScrChange& OnScrollChange() const { return f.OnScrollChange; }
    void SetOnScrollChange(EScrChange handler) { f.OnScrollChange = std::move(handler); }
    const EMouseMove& OnMouseMove() const { return f.OnMouseMove; }
    void SetOnMouseMove(EMouseMove handler) { f.OnMouseMove = std::move(handler); }

    // Geometry with the size rule: never below 216 x 40.
    void SetBounds(int left, int top, int width, int height);
    static QSize ClampSize(QSize requested);

    // Bounds to thumb and bar positions, and both edits written.
    void UpdateDisplay();
    // Thumb positions to both bounds (snapped to RangeInc, kept on the strip), edits written.
    void ThumbsToRange();

    // The bounds the two Cancel buttons return to.
    double CancelLowValue() const { return f.CancelLowValue; }
    double CancelHighValue() const { return f.CancelHighValue; }

    // The tick of the 50 ms auto-repeat clock (the timer named "RepeatClock").
    void RepeatTimer();

    QSize sizeHint() const override { return {216, 40}; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateParts();
    void FireScrollChange();
    void ShowBounds();
    void PaintBar(bool dark);

    void LowEditKeyDown(int key);
    void HighEditKeyDown(int key);
    void LowEditExit();
    void HighEditExit();
    void AcceptLowClick();
    void CancelLowClick();
    void AcceptHighClick();
    void CancelHighClick();
    void ValidateLowEdit();
    void ValidateHighEdit();
    void ValidateLow(double candidate);
    void ValidateHigh(double candidate);
    void Refuse(const QString& message, controls::EntryEdit* edit, double shown);

    void MinClick();
    void MaxClick();
    void DecLow(int Mode);
    void IncLow(int Mode);
    void DecHigh(int Mode);
    void IncHigh(int Mode);
    void Stepped(double& bound, double before, int Mode);
    void StepPressed(bool& held);
    void StepMoved(bool held, const controls::SpeedButton* button, QPoint pos);
    void StepReleased(bool& held, bool clickFollows);

    void LowThumbMouseMove(QPoint pos);
    void HighThumbMouseMove(QPoint pos);
    void ThumbReleased(bool& dragging);

    struct Fields {
        double RangeMin = 0;
        double RangeMax = 100;
        double RangeLow = 0;
        double RangeHigh = 100;
        double CancelLowValue = 0;
        double CancelHighValue = 0;
        double RangeInc = 1;
        double AbsMin = 0;
        double AbsMax = 0;
        QString Title;
        bool Enabled = false;
        bool EqualAbsMin = false;
        bool EqualAbsMax = false;
        EScrChange OnScrollChange;
        EMouseMove OnMouseMove;

        int Track = 0;
        double Scale = 0;
        bool DraggingHigh = false;
        bool DraggingLow = false;
        bool IncHighHeld = false;
        bool DecHighHeld = false;
        bool IncLowHeld = false;
        bool DecLowHeld = false;
        int Tag = 0;                 // ticks since the last press of a step button
        bool RepeatChanged = false;  // auto-repeat moved a bound during the current hold
        bool IgnoreExit = false;     // focus leaves an edit because of a program call
    } f;

    controls::EntryEdit* LowEdit = nullptr;
    controls::EntryEdit* HighEdit = nullptr;
    QLabel* TitleLabel = nullptr;
    QFrame* Strip = nullptr;
    QFrame* RangeBar = nullptr;
    controls::SpeedButton* AcceptLowButton = nullptr;
    controls::SpeedButton* CancelLowButton = nullptr;
    controls::SpeedButton* DecLowButton = nullptr;
    controls::SpeedButton* IncLowButton = nullptr;
    controls::SpeedButton* AcceptHighButton = nullptr;
    controls::SpeedButton* CancelHighButton = nullptr;
    controls::SpeedButton* DecHighButton = nullptr;
    controls::SpeedButton* IncHighButton = nullptr;
    controls::SpeedButton* LowThumb = nullptr;
    controls::SpeedButton* HighThumb = nullptr;
    controls::SpeedButton* MinButton = nullptr;
    controls::SpeedButton* MaxButton = nullptr;
    QTimer* RepeatClock = nullptr;
};
