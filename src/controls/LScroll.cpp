#include "controls/LScroll.h"

#include "controls/EntryEdit.h"
#include "controls/Glyphs.h"
#include "controls/PartHint.h"
#include "controls/ScrollMath.h"
#include "controls/SpeedButton.h"
#include "platform/dialogs/DialogService.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Real48.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace {

// Thumb travel starts here on the strip; the thumb is grabbed 6 pixels from its left edge.
constexpr int trackStart = 25;
constexpr int thumbGrip = 6;
constexpr int ticksBeforeRepeat = 8;

const QString informationCaption = QStringLiteral("Information");
const QString questionCaption = QStringLiteral("Confirm");

controls::SpeedButton* makeButton(QWidget* parent, const char* name, QRect geometry, const QString& hint) {
    auto* button = new controls::SpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    controls::setPartHint(button, hint);
    return button;
}

}  // namespace

TLimitScroll::TLimitScroll(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(216, 40);
    resize(216, 40);
    setMouseTracking(true);

    RepeatClock = new QTimer(this);
    RepeatClock->setObjectName(QStringLiteral("RepeatClock"));
    RepeatClock->setInterval(50);
    connect(RepeatClock, &QTimer::timeout, this, [this] { RepeatTimer(); });

    CreateParts();
}

TLimitScroll::~TLimitScroll() {
    // The parts outlive this body; they must not call back into a control being destroyed.
    ValueEdit->onKeyDown = nullptr;
    ValueEdit->onExit = nullptr;
}

void TLimitScroll::CreateParts() {
    const int W = width();
    const int H = height();

    TitleLabel = new QLabel(f.Title, this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setGeometry(4, 4, 40, 20);
    TitleLabel->adjustSize();

    ValueEdit = new controls::EntryEdit(this);
    ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    const int editLeft = controls::nearestPixel((W - 64) * 0.5);
    ValueEdit->setGeometry(editLeft, 1, 88, 20);
    controls::setPartHint(ValueEdit, QStringLiteral("Value | Enter a value"));
    ValueEdit->onExit = [this] { EditExit(); };
    ValueEdit->onKeyDown = [this](int key) { EditKeyDown(key); };

    DimensionLabel = new QLabel(this);
    DimensionLabel->setObjectName(QStringLiteral("DimensionLabel"));
    DimensionLabel->setGeometry(W - 49, 4, 40, 20);

    const QImage accept = controls::glyphs::acceptPair();
    AcceptButton = makeButton(this, "AcceptButton", {editLeft - 28, 5, 13, 13}, QStringLiteral("Accept | Accept value"));
    AcceptButton->setGlyphs(controls::glyphs::enabledHalf(accept), controls::glyphs::disabledHalf(accept));
    AcceptButton->setEnabled(false);
    AcceptButton->onClick = [this] { AcceptClick(); };

    const QImage cancel = controls::glyphs::cancelPair();
    CancelButton = makeButton(this, "CancelButton", {editLeft - 14, 5, 13, 13}, QStringLiteral("Cancel | Cancel value"));
    CancelButton->setGlyphs(controls::glyphs::enabledHalf(cancel), controls::glyphs::disabledHalf(cancel));
    CancelButton->setEnabled(false);
    CancelButton->onClick = [this] { CancelClick(); };

    Strip = new QFrame(this);
    Strip->setObjectName(QStringLiteral("Strip"));
    Strip->setGeometry(0, H - 15, W, 15);
    Strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Strip->setLineWidth(1);
    Strip->setAutoFillBackground(true);
    QPalette stripColours = Strip->palette();
    stripColours.setColor(QPalette::Window, stripColours.color(QPalette::Mid));
    Strip->setPalette(stripColours);

    MinButton = makeButton(Strip, "MinButton", {1, 1, 11, 13}, QStringLiteral("Minimum | Set value to minimum"));
    MinButton->setGlyphs(controls::glyphs::minimum());
    MinButton->onClick = [this] { MinClick(); };

    DecButton = makeButton(Strip, "DecButton", {13, 1, 11, 13}, QStringLiteral("Decrement | Decrement value"));
    DecButton->setGlyphs(controls::glyphs::decrement());
    DecButton->onClick = [this] { StepDown(0); };
    DecButton->onMouseDown = [this](Qt::MouseButton, QPoint) { StepPressed(f.DecHeld); };
    DecButton->onMouseMove = [this](QPoint pos) { StepMoved(f.DecHeld, DecButton, pos); };
    DecButton->onMouseUp = [this](Qt::MouseButton, QPoint, bool click) { StepReleased(f.DecHeld, click); };

    IncButton = makeButton(Strip, "IncButton", {W - 24, 1, 11, 13}, QStringLiteral("Increment | Increment value"));
    IncButton->setGlyphs(controls::glyphs::increment());
    IncButton->onClick = [this] { StepUp(0); };
    IncButton->onMouseDown = [this](Qt::MouseButton, QPoint) { StepPressed(f.IncHeld); };
    IncButton->onMouseMove = [this](QPoint pos) { StepMoved(f.IncHeld, IncButton, pos); };
    IncButton->onMouseUp = [this](Qt::MouseButton, QPoint, bool click) { StepReleased(f.IncHeld, click); };

    MaxButton = makeButton(Strip, "MaxButton", {W - 12, 1, 11, 13}, QStringLiteral("Maximum | Set value to maximum"));
    MaxButton->setGlyphs(controls::glyphs::maximum());
    MaxButton->onClick = [this] { MaxClick(); };

    ThumbButton = makeButton(Strip, "ThumbButton", {13, 1, 11, 13}, QStringLiteral("Scroll Value | Adjust value"));
    ThumbButton->onMouseDown = [this](Qt::MouseButton, QPoint) { f.Dragging = true; };
    ThumbButton->onMouseMove = [this](QPoint pos) { ThumbMouseMove(pos); };
    ThumbButton->onMouseUp = [this](Qt::MouseButton, QPoint, bool) {
        f.Dragging = false;
        FireScrollChange();
    };

    f.Track = Strip->width() - 62;
}

// ---- program calls ----------------------------------------------------------

void TLimitScroll::SetParams(double limitMin, double limitMax, double value, double increment) {
    f.LimitMin = limitMin;
    f.LimitMax = limitMax;
    f.Value = value;
    f.Increment = increment;
    f.CancelValue = value;
    UpdateDisplay();
}

void TLimitScroll::SetTitle(const QString& title) {
    f.Title = title;
    TitleLabel->setText(title);
    TitleLabel->adjustSize();
}

void TLimitScroll::SetDimension(const QString& dimension) {
    f.Dimension = dimension;
    DimensionLabel->setText(dimension);
    DimensionLabel->adjustSize();
}

void TLimitScroll::SetLimitMin(double limit) {
    f.LimitMin = limit;
    UpdateDisplay();
}

void TLimitScroll::SetLimitMax(double limit) {
    f.LimitMax = limit;
    UpdateDisplay();
}

void TLimitScroll::SetValue(double value) {
    f.Value = value;
    f.CancelValue = value;
    UpdateDisplay();
}

void TLimitScroll::SetIncrement(double increment) {
    f.Increment = increment;
    UpdateDisplay();
}

void TLimitScroll::SetEnabled(bool enabled) {
    f.Enabled = enabled;
    // Disabling the focused edit moves the focus away; that is no exit by the user.
    f.IgnoreExit = true;
    for (QWidget* part : std::initializer_list<QWidget*>{ValueEdit, TitleLabel, DimensionLabel, MinButton, DecButton,
                                                         IncButton, MaxButton, ThumbButton})
        part->setEnabled(enabled);
    f.IgnoreExit = false;
    if (!enabled) {
        AcceptButton->setEnabled(false);
        CancelButton->setEnabled(false);
        // A disabled button sees no release: end a hold or a drag here, without an event.
        f.DecHeld = false;
        f.IncHeld = false;
        f.Dragging = false;
        RepeatClock->stop();
    }
}

QSize TLimitScroll::ClampSize(QSize requested) { return requested.expandedTo(QSize(216, 40)); }

void TLimitScroll::SetBounds(int left, int top, int width, int height) {
    setGeometry(QRect(QPoint(left, top), ClampSize(QSize(width, height))));
}

void TLimitScroll::UpdateDisplay() {
    f.Scale = controls::trackScale(f.Track, f.LimitMin, f.LimitMax);
    ThumbButton->move(controls::nearestPixel((f.Value - f.LimitMin) * f.Scale) + trackStart, 1);
    ShowValueInEdit();
}

void TLimitScroll::ShowValueInEdit() { ValueEdit->setText(text::numberText(f.Value)); }

void TLimitScroll::FireScrollChange() {
    if (f.OnScrollChange) f.OnScrollChange(this);
}

void TLimitScroll::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Moves over a child widget reach here too when that child ignores them.
    if (f.OnMouseMove && !childAt(pos)) f.OnMouseMove(this, event->buttons(), event->modifiers(), pos.x(), pos.y());
    QFrame::mouseMoveEvent(event);
}

// ---- typed entry ------------------------------------------------------------

void TLimitScroll::EditKeyDown(int key) {
    AcceptButton->setEnabled(true);
    CancelButton->setEnabled(true);
    if (controls::isEntryKey(key)) ValidateEdit();
}

void TLimitScroll::EditExit() {
    if (f.IgnoreExit) return;
    ValidateEdit();
}

void TLimitScroll::AcceptClick() {
    ValidateEdit();
    AcceptButton->setEnabled(false);
    CancelButton->setEnabled(false);
    f.CancelValue = f.Value;
    FireScrollChange();
}

void TLimitScroll::CancelClick() {
    f.Value = f.CancelValue;
    ShowValueInEdit();
    ValidateEdit();
    AcceptButton->setEnabled(false);
    CancelButton->setEnabled(false);
    FireScrollChange();
}

void TLimitScroll::ValidateEdit() { ValidateValue(controls::readCandidate(ValueEdit->text(), 0)); }

void TLimitScroll::Refuse(const QString& message) {
    dialogs::showInformation(informationCaption, message);
    ShowValueInEdit();
    ValueEdit->setFocus();
}

void TLimitScroll::ValidateValue(double candidate) {
    const QString v = text::numberText(candidate);
    if (candidate < f.LimitMin) {
        if (f.EqualAbsMin && candidate < f.AbsMin) {
            Refuse(QStringLiteral("The value must be greater than or equal to %1.").arg(text::numberText(f.AbsMin)));
        } else if (!f.EqualAbsMin && candidate <= f.AbsMin) {
            Refuse(QStringLiteral("The value must be greater than %1.").arg(text::numberText(f.AbsMin)));
        } else if (dialogs::askYesNo(questionCaption,
                                     QStringLiteral("The current minimum value is %1. Do you wish to change it to %2?")
                                         .arg(text::numberText(f.LimitMin), v))) {
            f.Value = candidate;
            f.LimitMin = candidate;
        } else {
            f.Value = f.LimitMin;
            ShowValueInEdit();
            ValueEdit->setFocus();
        }
    } else if (candidate <= f.LimitMax) {
        f.Value = candidate;
    } else {
        if (f.EqualAbsMax && candidate > f.AbsMax) {
            Refuse(QStringLiteral("The value must be less than or equal to %1.").arg(text::numberText(f.AbsMax)));
        } else if (!f.EqualAbsMax && candidate >= f.AbsMax) {
            Refuse(QStringLiteral("The value must be less than %1.").arg(text::numberText(f.AbsMax)));
        } else if (dialogs::askYesNo(questionCaption,
                                     QStringLiteral("The current maximum value is %1. Do you wish to change it to %2?")
                                         .arg(text::numberText(f.LimitMax), v))) {
            f.Value = candidate;
            f.LimitMax = candidate;
        } else {
            f.Value = f.LimitMax;
            ShowValueInEdit();
            ValueEdit->setFocus();
        }
    }
    UpdateDisplay();
    FireScrollChange();
}

// ---- buttons and auto-repeat ------------------------------------------------

void TLimitScroll::MinClick() {
    f.Value = f.LimitMin;
    UpdateDisplay();
    CancelButton->setEnabled(true);
    FireScrollChange();
}

void TLimitScroll::MaxClick() {
    f.Value = f.LimitMax;
    UpdateDisplay();
    CancelButton->setEnabled(true);
    FireScrollChange();
}

void TLimitScroll::StepDown(int Mode) {
    CancelButton->setEnabled(true);
    const double before = f.Value;
    f.Value -= f.Increment;
    if (f.Value < f.LimitMin) f.Value = f.LimitMin;
    UpdateDisplay();
    if (Mode == 0) FireScrollChange();
    else if (f.Value != before) f.RepeatChanged = true;
}

void TLimitScroll::StepUp(int Mode) {
    CancelButton->setEnabled(true);
    const double before = f.Value;
    f.Value += f.Increment;
    if (f.Value > f.LimitMax) f.Value = f.LimitMax;
    UpdateDisplay();
    if (Mode == 0) FireScrollChange();
    else if (f.Value != before) f.RepeatChanged = true;
}

void TLimitScroll::StepPressed(bool& held) {
    held = true;
    f.RepeatChanged = false;
    RepeatClock->start();
    f.Tag = 0;
}

void TLimitScroll::StepMoved(bool held, const controls::SpeedButton* button, QPoint pos) {
    if (!held) return;
    const bool inside = pos.x() >= 0 && pos.x() <= button->width() && pos.y() >= 0 && pos.y() <= button->height();
    if (!inside) RepeatClock->stop();
    else if (!RepeatClock->isActive()) RepeatClock->start();
}

void TLimitScroll::StepReleased(bool& held, bool clickFollows) {
    held = false;
    RepeatClock->stop();
    // Without a click to follow, the steps of the auto-repeat would go unreported.
    if (!clickFollows && f.RepeatChanged) FireScrollChange();
    f.RepeatChanged = false;
}

void TLimitScroll::RepeatTimer() {
    ++f.Tag;
    if (f.Tag <= ticksBeforeRepeat) return;
    if (f.IncHeld) StepUp(1);
    else if (f.DecHeld) StepDown(1);
}

// ---- dragging ---------------------------------------------------------------

void TLimitScroll::ThumbMouseMove(QPoint pos) {
    if (!f.Dragging) return;
    CancelButton->setEnabled(true);
    const int newLeft = ThumbButton->x() + pos.x() - thumbGrip;
    const double candidate =
        text::roundToReal48(controls::unsnappedOffset(newLeft - trackStart, f.Scale) + f.LimitMin);
    if (candidate < f.LimitMin) {
        f.Value = f.LimitMin;
        UpdateDisplay();
    } else if (candidate > f.LimitMax) {
        f.Value = f.LimitMax;
        UpdateDisplay();
    } else {
        ThumbButton->move(newLeft, 1);
        ThumbToValue();
    }
}

void TLimitScroll::ThumbToValue() {
    const double offset = controls::snappedOffset(ThumbButton->x() - trackStart, f.Scale, f.Increment);
    // Snapping to the step grid can overshoot an end that is not on the grid.
    f.Value = std::clamp(f.LimitMin + offset, f.LimitMin, std::max(f.LimitMin, f.LimitMax));
    ShowValueInEdit();
}
