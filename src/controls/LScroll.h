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
#include "controls/ScrollEvents.h"

#include <QFrame>
#include <QString>

class QLabel;
class QTimer;

namespace controls {
class EntryEdit;
class SpeedButton;
}  // namespace controls

class TLimitScroll : public QFrame {
    Q_OBJECT

public:
    explicit TLimitScroll(QWidget* parent = nullptr);
    ~TLimitScroll() override;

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

    // The hard limits are stored only; they are checked when the user types a value.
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
    // also disables Accept and Cancel; enabling leaves them as they are.
    bool Enabled() const { return f.Enabled; }
    void SetEnabled(bool enabled);

    const EScrChange& OnScrollChange() const { return f.OnScrollChange; }
    void SetOnScrollChange(EScrChange handler) { f.OnScrollChange = std::move(handler); }
    const EMouseMove& OnMouseMove() const { return f.OnMouseMove; }
    void SetOnMouseMove(EMouseMove handler) { f.OnMouseMove = std::move(handler); }

    // Geometry with the size rule: never below 216 x 40.
    void SetBounds(int left, int top, int width, int height);
    static QSize ClampSize(QSize requested);

    // Places the thumb and writes the number text from the current state.
    void UpdateDisplay();

    // The value Cancel returns to: the last value set by the program or accepted.
    double CancelValue() const { return f.CancelValue; }

    // The tick of the 50 ms auto-repeat clock (the timer named "RepeatClock").
    void RepeatTimer();

    QSize sizeHint() const override { return {216, 40}; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateParts();
    void FireScrollChange();

    void EditKeyDown(int key);
    void EditExit();
    void AcceptClick();
    void CancelClick();
    void ValidateEdit();
    void ValidateValue(double candidate);
    void Refuse(const QString& message);
    void ShowValueInEdit();

    void MinClick();
    void MaxClick();
    void StepDown(int Mode);
    void StepUp(int Mode);
    void StepPressed(bool& held);
    void StepMoved(bool held, const controls::SpeedButton* button, QPoint pos);
    void StepReleased(bool& held, bool clickFollows);

    void ThumbMouseMove(QPoint pos);
    void ThumbToValue();

    struct Fields {
        QString Title = QStringLiteral("LScroll");
        QString Dimension;
        double LimitMin = 0;
        double LimitMax = 100;
        double Value = 0;
        double Increment = 1;
        double AbsMin = 0;
        double AbsMax = 0;
        bool EqualAbsMin = false;
        bool EqualAbsMax = false;
        bool Enabled = false;
        EScrChange OnScrollChange;
        EMouseMove OnMouseMove;

        double CancelValue = 0;
        int Track = 0;
        double Scale = 0;
        bool Dragging = false;
        bool DecHeld = false;
        bool IncHeld = false;
        int Tag = 0;                 // ticks since the last press of a step button
        bool RepeatChanged = false;  // auto-repeat moved the value during the current hold
        bool IgnoreExit = false;     // focus leaves the edit because of a program call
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
    QTimer* RepeatClock = nullptr;
};
