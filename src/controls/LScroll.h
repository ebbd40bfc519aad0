#pragma once
// TLimitScroll: a compound control for entering one real number.
//
//   [Title] [accept][cancel] [ value edit ] [Dimension]
//   [|<][<] ----------[thumb]---------- [>][>|]
//
// The number lives between the soft limits LimitMin and LimitMax, the ends of
// the strip, which the user may widen by typing a value beyond them and
// answering Yes; the hard limits AbsMin and AbsMax can never be passed
// (EqualAbsMin / EqualAbsMax allow a value equal to them). Increment is the
// step of the step buttons and the grid the thumb snaps to.
//
// Program calls (SetParams, the property setters, SetEnabled) never fire
// OnScrollChange; the user's changes do. The parts are laid out once at
// 216 x 40 and the control never gets smaller than that.
//
// Callers keep LimitMax > LimitMin and Increment > 0; if they do not, the
// thumb stays at the left end of the strip and dragging does not snap.
#include "controls/ScrollControl.h"

#include <QString>

class QLabel;

class TLimitScroll : public controls::ScrollControl {
    Q_OBJECT

public:
    explicit TLimitScroll(QWidget* parent = nullptr);

    // Loads the control: the soft limits, the value (also the value Cancel
    // returns to) and the step. Nothing is validated or clamped.
    void SetParams(double LimitMin, double LimitMax, double Value, double Increment);

    QString Title() const { return f.Title; }
    void SetTitle(const QString& title);
    QString Dimension() const { return f.Dimension; }
    void SetDimension(const QString& dimension);

    double LimitMin() const { return f.LimitMin; }
    void SetLimitMin(double limit);
    double LimitMax() const { return f.LimitMax; }
    void SetLimitMax(double limit);
    double Value() const { return f.Value; }
    // Also sets the value Cancel returns to.
    void SetValue(double value);
    double Increment() const { return f.Increment; }
    void SetIncrement(double increment);

    // Disabling also disables Accept and Cancel; enabling leaves them as they are.
    void SetEnabled(bool enabled);

    // Places the thumb and writes the number text from the current state.
    void UpdateDisplay() override;

    // The value Cancel returns to: the last value set by the program or accepted.
    double CancelValue() const { return f.CancelValue; }

private:
    void CreateParts();
    void RepeatStep() override;
    Entry ValueEntry();

    void EditKeyDown(int key);
    void EditExit();
    void AcceptClick();
    void CancelClick();
    void ValidateEdit();
    void ValidateValue(double candidate);

    void MinClick();
    void MaxClick();
    void StepDown(int Mode);
    void StepUp(int Mode);

    void ThumbMouseMove(QPoint pos);
    void ThumbToValue();

    struct Fields {
        QString Title = QStringLiteral("LScroll");
        QString Dimension;
        double LimitMin = 0;
        double LimitMax = 100;
        double Value = 0;
        double Increment = 1;
        double CancelValue = 0;
        bool Dragging = false;
        bool DecHeld = false;
        bool IncHeld = false;
    } f;

    QLabel* TitleLabel = nullptr;
    controls::EntryEdit* ValueEdit = nullptr;
    QLabel* DimensionLabel = nullptr;
    controls::SpeedButton* AcceptButton = nullptr;
    controls::SpeedButton* CancelButton = nullptr;
    QFrame* Strip = nullptr;
    controls::SpeedButton* MinButton = nullptr;
    controls::SpeedButton* DecButton = nullptr;
    controls::SpeedButton* IncButton = nullptr;
    controls::SpeedButton* MaxButton = nullptr;
    controls::SpeedButton* ThumbButton = nullptr;
};
