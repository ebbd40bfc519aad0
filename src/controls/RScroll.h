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
#include "controls/ScrollControl.h"

#include <QString>

class QLabel;

class TRangeScroll : public controls::ScrollControl {
    Q_OBJECT

public:
    explicit TRangeScroll(QWidget* parent = nullptr);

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

    // Disabling lightens the bar and disables the four Accept/Cancel buttons;
    // enabling darkens the bar and leaves those buttons as they are.
    void SetEnabled(bool enabled);

    // Bounds to thumb and bar positions, and both edits written.
    void UpdateDisplay() override;
    // Thumb positions to both bounds (snapped to RangeInc, kept on the strip), edits written.
    void ThumbsToRange();

    // The bounds the two Cancel buttons return to.
    double CancelLowValue() const { return f.CancelLowValue; }
    double CancelHighValue() const { return f.CancelHighValue; }

private:
    void CreateParts();
    void RepeatStep() override;
    void ShowBounds();
    void PaintBar(bool dark);
    Entry LowEntry();
    Entry HighEntry();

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

    void MinClick();
    void MaxClick();
    void DecLow(int Mode);
    void IncLow(int Mode);
    void DecHigh(int Mode);
    void IncHigh(int Mode);

    void LowThumbMouseMove(QPoint pos);
    void HighThumbMouseMove(QPoint pos);

    struct Fields {
        double RangeMin = 0;
        double RangeMax = 100;
        double RangeLow = 0;
        double RangeHigh = 100;
        double CancelLowValue = 0;
        double CancelHighValue = 0;
        double RangeInc = 1;
        QString Title;
        bool DraggingHigh = false;
        bool DraggingLow = false;
        bool IncHighHeld = false;
        bool DecHighHeld = false;
        bool IncLowHeld = false;
        bool DecLowHeld = false;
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
};
