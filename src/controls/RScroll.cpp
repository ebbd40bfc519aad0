#include "controls/RScroll.h"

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

// Each thumb's travel starts here on the strip; a thumb is grabbed 6 pixels from its left edge.
constexpr int lowTrackStart = 37;
constexpr int highTrackStart = 49;
constexpr int thumbGrip = 6;
constexpr int ticksBeforeRepeat = 8;
constexpr int titleWidth = 34;

const QString informationCaption = QStringLiteral("Information");
const QString questionCaption = QStringLiteral("Confirm");

controls::SpeedButton* makeButton(QWidget* parent, const char* name, QRect geometry, const QString& hint) {
    auto* button = new controls::SpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    controls::setPartHint(button, hint);
    return button;
}

controls::SpeedButton* makePairButton(QWidget* parent, const char* name, QRect geometry, const QString& hint,
                                      const QImage& pair) {
    auto* button = makeButton(parent, name, geometry, hint);
    button->setGlyphs(controls::glyphs::enabledHalf(pair), controls::glyphs::disabledHalf(pair));
    button->setEnabled(false);
    return button;
}

controls::EntryEdit* makeEdit(QWidget* parent, const char* name, QRect geometry, const QString& hint) {
    auto* edit = new controls::EntryEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    controls::setPartHint(edit, hint);
    return edit;
}

QString greaterThan(bool orEqual, double limit) {
    return orEqual ? QStringLiteral("The value must be greater than or equal to %1.").arg(text::numberText(limit))
                   : QStringLiteral("The value must be greater than %1.").arg(text::numberText(limit));
}

QString lessThan(bool orEqual, double limit) {
    return orEqual ? QStringLiteral("The value must be less than or equal to %1.").arg(text::numberText(limit))
                   : QStringLiteral("The value must be less than %1.").arg(text::numberText(limit));
}

bool beyondMin(bool orEqual, double candidate, double limit) { return orEqual ? candidate < limit : candidate <= limit; }
bool beyondMax(bool orEqual, double candidate, double limit) { return orEqual ? candidate > limit : candidate >= limit; }

}  // namespace

TRangeScroll::TRangeScroll(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(216, 40);
    resize(216, 40);
    setMouseTracking(true);

    // Started by the first press of a step button; idle until then.
    RepeatClock = new QTimer(this);
    RepeatClock->setObjectName(QStringLiteral("RepeatClock"));
    RepeatClock->setInterval(50);
    connect(RepeatClock, &QTimer::timeout, this, [this] { RepeatTimer(); });

    CreateParts();
}

TRangeScroll::~TRangeScroll() {
    // The parts outlive this body; they must not call back into a control being destroyed.
    for (controls::EntryEdit* edit : {LowEdit, HighEdit}) {
        edit->onKeyDown = nullptr;
        edit->onExit = nullptr;
    }
}

void TRangeScroll::CreateParts() {
    const int W = width();
    const int H = height();

    LowEdit = makeEdit(this, "LowEdit", {30, 1, 54, 20}, QStringLiteral("Lower Bound | Enter lower bound value"));
    LowEdit->onExit = [this] { LowEditExit(); };
    LowEdit->onKeyDown = [this](int key) { LowEditKeyDown(key); };

    HighEdit = makeEdit(this, "HighEdit", {W - 55, 1, 54, 20}, QStringLiteral("Upper Bound | Enter upper bound value"));
    HighEdit->onExit = [this] { HighEditExit(); };
    HighEdit->onKeyDown = [this](int key) { HighEditKeyDown(key); };

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TitleLabel->setGeometry(controls::nearestPixel((W - titleWidth) * 0.5), 4, titleWidth, 20);

    const QImage accept = controls::glyphs::acceptPair();
    const QImage cancel = controls::glyphs::cancelPair();
    AcceptLowButton = makePairButton(this, "AcceptLowButton", {1, 5, 13, 13},
                                     QStringLiteral("Accept | Accept new lower bound value"), accept);
    AcceptLowButton->onClick = [this] { AcceptLowClick(); };
    CancelLowButton = makePairButton(this, "CancelLowButton", {15, 5, 13, 13},
                                     QStringLiteral("Cancel | Cancel new lower bound value"), cancel);
    CancelLowButton->onClick = [this] { CancelLowClick(); };
    AcceptHighButton = makePairButton(this, "AcceptHighButton", {W - 84, 5, 13, 13},
                                      QStringLiteral("Accept | Accept new upper bound value"), accept);
    AcceptHighButton->onClick = [this] { AcceptHighClick(); };
    CancelHighButton = makePairButton(this, "CancelHighButton", {W - 70, 5, 13, 13},
                                      QStringLiteral("Cancel | Cancel new upper bound value"), cancel);
    CancelHighButton->onClick = [this] { CancelHighClick(); };

    Strip = new QFrame(this);
    Strip->setObjectName(QStringLiteral("Strip"));
    Strip->setGeometry(0, H - 15, W, 15);
    Strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Strip->setLineWidth(1);
    Strip->setAutoFillBackground(true);
    QPalette stripColours = Strip->palette();
    stripColours.setColor(QPalette::Window, stripColours.color(QPalette::Mid));
    Strip->setPalette(stripColours);
    f.Track = Strip->width() - 98;

    MinButton = makeButton(Strip, "MinButton", {1, 1, 11, 13}, QStringLiteral("Minimum | Set lower bound to minimum value"));
    MinButton->setGlyphs(controls::glyphs::minimum());
    MinButton->onClick = [this] { MinClick(); };

    struct StepPart {
        controls::SpeedButton*& button;
        const char* name;
        int left;
        const char* hint;
        QImage glyph;
        bool& held;
        void (TRangeScroll::*step)(int);
    };
    const StepPart steps[] = {
        {DecLowButton, "DecLowButton", 13, "Decrement Lower | Decrement lower bound", controls::glyphs::decrement(),
         f.DecLowHeld, &TRangeScroll::DecLow},
        {IncLowButton, "IncLowButton", 25, "Increment Lower | Increment lower bound", controls::glyphs::increment(),
         f.IncLowHeld, &TRangeScroll::IncLow},
        {DecHighButton, "DecHighButton", W - 36, "Decrement Upper | Decrement upper bound",
         controls::glyphs::decrement(), f.DecHighHeld, &TRangeScroll::DecHigh},
        {IncHighButton, "IncHighButton", W - 24, "Increment Upper | Increment upper bound",
         controls::glyphs::increment(), f.IncHighHeld, &TRangeScroll::IncHigh},
    };
    for (const StepPart& part : steps) {
        controls::SpeedButton* button = makeButton(Strip, part.name, {part.left, 1, 11, 13}, QLatin1String(part.hint));
        button->setGlyphs(part.glyph);
        bool* held = &part.held;
        const auto step = part.step;
        button->onClick = [this, step] { (this->*step)(0); };
        button->onMouseDown = [this, held](Qt::MouseButton, QPoint) { StepPressed(*held); };
        button->onMouseMove = [this, held, button](QPoint pos) { StepMoved(*held, button, pos); };
        button->onMouseUp = [this, held](Qt::MouseButton, QPoint, bool click) { StepReleased(*held, click); };
        part.button = button;
    }

    MaxButton = makeButton(Strip, "MaxButton", {W - 12, 1, 11, 13}, QStringLiteral("Maximum | Set upper bound to maximum value"));
    MaxButton->setGlyphs(controls::glyphs::maximum());
    MaxButton->onClick = [this] { MaxClick(); };

    LowThumb = makeButton(Strip, "LowThumb", {lowTrackStart, 1, 11, 13}, QStringLiteral("Scroll Lower | Scroll lower bound"));
    LowThumb->onMouseDown = [this](Qt::MouseButton, QPoint) { f.DraggingLow = true; };
    LowThumb->onMouseMove = [this](QPoint pos) { LowThumbMouseMove(pos); };
    LowThumb->onMouseUp = [this](Qt::MouseButton, QPoint, bool) { ThumbReleased(f.DraggingLow); };

    HighThumb = makeButton(Strip, "HighThumb", {W - 48, 1, 11, 13}, QStringLiteral("Scroll Upper | Scroll upper bound"));
    HighThumb->onMouseDown = [this](Qt::MouseButton, QPoint) { f.DraggingHigh = true; };
    HighThumb->onMouseMove = [this](QPoint pos) { HighThumbMouseMove(pos); };
    HighThumb->onMouseUp = [this](Qt::MouseButton, QPoint, bool) { ThumbReleased(f.DraggingHigh); };

    RangeBar = new QFrame(Strip);
    RangeBar->setObjectName(QStringLiteral("RangeBar"));
    RangeBar->setGeometry(highTrackStart, 1, HighThumb->x() - 50, 13);
    RangeBar->setAutoFillBackground(true);
    PaintBar(true);

    SetTitle(QStringLiteral("RScroll"));
}

// ---- program calls ----------------------------------------------------------

void TRangeScroll::SetParams(double rangeMin, double rangeMax, double rangeLow, double rangeHigh, double rangeInc) {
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
    f.EqualAbsMin = equalAbsMin;
    f.EqualAbsMax = equalAbsMax;
    f.AbsMin = absMin;
    f.AbsMax = absMax;
}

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
    TitleLabel->resize(std::max(titleWidth, textWidth), TitleLabel->height());
}

void TRangeScroll::SetRangeMin(double value) {
    f.RangeMin = value;
    UpdateDisplay();
}

void TRangeScroll::SetRangeMax(double value) {
    f.RangeMax = value;
    UpdateDisplay();
}

void TRangeScroll::SetRangeLow(double value) {
    f.RangeLow = value;
    f.CancelLowValue = value;
    UpdateDisplay();
}

void TRangeScroll::SetRangeHigh(double value) {
    f.RangeHigh = value;
    UpdateDisplay();
}

void TRangeScroll::SetRangeInc(double value) {
    f.RangeInc = value;
    UpdateDisplay();
}

void TRangeScroll::SetEnabled(bool enabled) {
    f.Enabled = enabled;
    // Disabling the focused edit moves the focus away; that is no exit by the user.
    f.IgnoreExit = true;
    for (QWidget* part : std::initializer_list<QWidget*>{LowEdit, HighEdit, TitleLabel, DecLowButton, IncLowButton,
                                                         DecHighButton, IncHighButton, LowThumb, HighThumb, MinButton,
                                                         MaxButton})
        part->setEnabled(enabled);
    f.IgnoreExit = false;
    PaintBar(enabled);
    if (!enabled) {
        for (QWidget* button : {AcceptLowButton, CancelLowButton, AcceptHighButton, CancelHighButton})
            button->setEnabled(false);
        // A disabled button sees no release: end a hold or a drag here, without an event.
        f.DecLowHeld = f.IncLowHeld = f.DecHighHeld = f.IncHighHeld = false;
        f.DraggingLow = f.DraggingHigh = false;
        RepeatClock->stop();
    }
}

void TRangeScroll::PaintBar(bool dark) {
    QPalette colours = RangeBar->palette();
    colours.setColor(QPalette::Window, palette().color(dark ? QPalette::Shadow : QPalette::Midlight));
    RangeBar->setPalette(colours);
}

QSize TRangeScroll::ClampSize(QSize requested) { return requested.expandedTo(QSize(216, 40)); }

void TRangeScroll::SetBounds(int left, int top, int width, int height) {
    setGeometry(QRect(QPoint(left, top), ClampSize(QSize(width, height))));
}

void TRangeScroll::UpdateDisplay() {
    f.Scale = controls::trackScale(f.Track, f.RangeMin, f.RangeMax);
    const int low = controls::nearestPixel((f.RangeLow - f.RangeMin) * f.Scale) + lowTrackStart;
    const int high = controls::nearestPixel((f.RangeHigh - f.RangeMin) * f.Scale) + highTrackStart;
    LowThumb->move(low, 1);
    HighThumb->move(high, 1);
    // One pixel clear of each thumb; nothing at all when the thumbs meet.
    RangeBar->setGeometry(low + 12, 1, std::max(0, high - low - 13), 13);
    ShowBounds();
}

void TRangeScroll::ThumbsToRange() {
    const double top = std::max(f.RangeMin, f.RangeMax);
    // Snapping to the step grid can overshoot an end that is not on the grid.
    f.RangeLow = std::clamp(
        controls::snappedOffset(LowThumb->x() - lowTrackStart, f.Scale, f.RangeInc) + f.RangeMin, f.RangeMin, top);
    f.RangeHigh = std::clamp(
        controls::snappedOffset(HighThumb->x() - highTrackStart, f.Scale, f.RangeInc) + f.RangeMin, f.RangeMin, top);
    ShowBounds();
}

void TRangeScroll::ShowBounds() {
    LowEdit->setText(text::numberText(f.RangeLow));
    HighEdit->setText(text::numberText(f.RangeHigh));
}

void TRangeScroll::FireScrollChange() {
    if (f.OnScrollChange) f.OnScrollChange(this);
}

void TRangeScroll::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Moves over a child widget reach here too when that child ignores them.
    if (f.OnMouseMove && !childAt(pos)) f.OnMouseMove(this, event->buttons(), event->modifiers(), pos.x(), pos.y());
    QFrame::mouseMoveEvent(event);
}

// ---- typed entry ------------------------------------------------------------

void TRangeScroll::LowEditKeyDown(int key) {
    AcceptLowButton->setEnabled(true);
    CancelLowButton->setEnabled(true);
    if (controls::isEntryKey(key)) AcceptLowClick();
}

void TRangeScroll::HighEditKeyDown(int key) {
    AcceptHighButton->setEnabled(true);
    CancelHighButton->setEnabled(true);
    if (controls::isEntryKey(key)) AcceptHighClick();
}

void TRangeScroll::LowEditExit() {
    if (f.IgnoreExit) return;
    ValidateLowEdit();
}

void TRangeScroll::HighEditExit() {
    if (f.IgnoreExit) return;
    ValidateHighEdit();
    FireScrollChange();
}

void TRangeScroll::AcceptLowClick() {
    ValidateLowEdit();
    AcceptLowButton->setEnabled(false);
    CancelLowButton->setEnabled(false);
    f.CancelLowValue = f.RangeLow;
    FireScrollChange();
}

void TRangeScroll::CancelLowClick() {
    f.RangeLow = f.CancelLowValue;
    LowEdit->setText(text::numberText(f.RangeLow));
    ValidateLowEdit();
    AcceptLowButton->setEnabled(false);
    CancelLowButton->setEnabled(false);
    FireScrollChange();
}

void TRangeScroll::AcceptHighClick() {
    ValidateHighEdit();
    AcceptHighButton->setEnabled(false);
    CancelHighButton->setEnabled(false);
    f.CancelHighValue = f.RangeHigh;
    FireScrollChange();
}

void TRangeScroll::CancelHighClick() {
    f.RangeHigh = f.CancelHighValue;
    HighEdit->setText(text::numberText(f.RangeHigh));
    ValidateHighEdit();
    AcceptHighButton->setEnabled(false);
    CancelHighButton->setEnabled(false);
    FireScrollChange();
}

void TRangeScroll::ValidateLowEdit() { ValidateLow(controls::readCandidate(LowEdit->text(), 0)); }

void TRangeScroll::ValidateHighEdit() { ValidateHigh(controls::readCandidate(HighEdit->text(), f.RangeHigh)); }

void TRangeScroll::Refuse(const QString& message, controls::EntryEdit* edit, double shown) {
    dialogs::showInformation(informationCaption, message);
    edit->setText(text::numberText(shown));
    edit->setFocus();
}

void TRangeScroll::ValidateLow(double candidate) {
    if (candidate < f.RangeMin) {
        if (beyondMin(f.EqualAbsMin, candidate, f.AbsMin)) {
            Refuse(greaterThan(f.EqualAbsMin, f.AbsMin), LowEdit, f.RangeLow);
        } else if (dialogs::askYesNo(questionCaption,
                                     QStringLiteral("The current minimum value is %1. Do you wish to change it to %2?")
                                         .arg(text::numberText(f.RangeMin), text::numberText(candidate)))) {
            f.RangeLow = candidate;
            f.RangeMin = candidate;
        } else {
            f.RangeLow = f.RangeMin;
            LowEdit->setText(text::numberText(f.RangeLow));
            LowEdit->setFocus();
        }
    } else if (candidate <= f.RangeHigh) {
        SetRangeLow(candidate);
    } else if (beyondMax(f.EqualAbsMax, candidate, f.AbsMax)) {
        Refuse(lessThan(f.EqualAbsMax, f.AbsMax), LowEdit, f.RangeLow);
    } else {
        f.RangeLow = f.RangeHigh;
        LowEdit->setText(text::numberText(f.RangeLow));
        LowEdit->setFocus();
    }
    UpdateDisplay();
}

void TRangeScroll::ValidateHigh(double candidate) {
    if (candidate > f.RangeMax) {
        if (beyondMax(f.EqualAbsMax, candidate, f.AbsMax)) {
            Refuse(lessThan(f.EqualAbsMax, f.AbsMax), HighEdit, f.RangeHigh);
        } else if (dialogs::askYesNo(questionCaption,
                                     QStringLiteral("The current maximum value is %1. Do you wish to change it to %2?")
                                         .arg(text::numberText(f.RangeMax), text::numberText(candidate)))) {
            f.RangeHigh = candidate;
            f.RangeMax = candidate;
        } else {
            f.RangeHigh = f.RangeMax;
            HighEdit->setText(text::numberText(f.RangeHigh));
            HighEdit->setFocus();
        }
    } else if (candidate >= f.RangeLow) {
        f.RangeHigh = candidate;
    } else if (beyondMin(f.EqualAbsMin, candidate, f.AbsMin)) {
        Refuse(greaterThan(f.EqualAbsMin, f.AbsMin), HighEdit, f.RangeHigh);
    } else {
        f.RangeHigh = f.RangeLow;
        HighEdit->setText(text::numberText(f.RangeHigh));
        HighEdit->setFocus();
    }
    UpdateDisplay();
}

// ---- buttons and auto-repeat ------------------------------------------------

void TRangeScroll::MinClick() {
    f.RangeLow = f.RangeMin;
    UpdateDisplay();
    CancelLowButton->setEnabled(true);
    FireScrollChange();
}

void TRangeScroll::MaxClick() {
    f.RangeHigh = f.RangeMax;
    UpdateDisplay();
    CancelHighButton->setEnabled(true);
    FireScrollChange();
}

void TRangeScroll::DecLow(int Mode) {
    CancelLowButton->setEnabled(true);
    const double before = f.RangeLow;
    f.RangeLow -= f.RangeInc;
    if (f.RangeLow < f.RangeMin) f.RangeLow = f.RangeMin;
    Stepped(f.RangeLow, before, Mode);
}

void TRangeScroll::IncLow(int Mode) {
    CancelLowButton->setEnabled(true);
    const double before = f.RangeLow;
    f.RangeLow += f.RangeInc;
    if (f.RangeLow > f.RangeHigh) f.RangeLow = f.RangeHigh;
    Stepped(f.RangeLow, before, Mode);
}

void TRangeScroll::DecHigh(int Mode) {
    CancelHighButton->setEnabled(true);
    const double before = f.RangeHigh;
    f.RangeHigh -= f.RangeInc;
    if (f.RangeHigh < f.RangeLow) f.RangeHigh = f.RangeLow;
    Stepped(f.RangeHigh, before, Mode);
}

void TRangeScroll::IncHigh(int Mode) {
    CancelHighButton->setEnabled(true);
    const double before = f.RangeHigh;
    f.RangeHigh += f.RangeInc;
    if (f.RangeHigh > f.RangeMax) f.RangeHigh = f.RangeMax;
    Stepped(f.RangeHigh, before, Mode);
}

void TRangeScroll::Stepped(double& bound, double before, int Mode) {
    UpdateDisplay();
    if (Mode == 0) FireScrollChange();
    else if (bound != before) f.RepeatChanged = true;
}

void TRangeScroll::StepPressed(bool& held) {
    held = true;
    f.RepeatChanged = false;
    RepeatClock->start();
    f.Tag = 0;
}

void TRangeScroll::StepMoved(bool held, const controls::SpeedButton* button, QPoint pos) {
    if (!held) return;
    const bool inside = pos.x() >= 0 && pos.x() <= button->width() && pos.y() >= 0 && pos.y() <= button->height();
    if (!inside) RepeatClock->stop();
    else if (!RepeatClock->isActive()) RepeatClock->start();
}

void TRangeScroll::StepReleased(bool& held, bool clickFollows) {
    held = false;
    RepeatClock->stop();
    // Without a click to follow, the steps of the auto-repeat would go unreported.
    if (!clickFollows && f.RepeatChanged) FireScrollChange();
    f.RepeatChanged = false;
}

void TRangeScroll::RepeatTimer() {
    ++f.Tag;
    if (f.Tag <= ticksBeforeRepeat) return;
    if (f.IncHighHeld) IncHigh(1);
    else if (f.DecHighHeld) DecHigh(1);
    else if (f.IncLowHeld) IncLow(1);
    else if (f.DecLowHeld) DecLow(1);
}

// ---- dragging ---------------------------------------------------------------

void TRangeScroll::LowThumbMouseMove(QPoint pos) {
    if (!f.DraggingLow) return;
    CancelLowButton->setEnabled(true);
    const int newLeft = LowThumb->x() + pos.x() - thumbGrip;
    const double candidate =
        text::roundToReal48(controls::unsnappedOffset(newLeft - lowTrackStart, f.Scale) + f.RangeMin);
    if (candidate < f.RangeMin) {
        f.RangeLow = f.RangeMin;
        UpdateDisplay();
    } else if (candidate > f.RangeHigh) {
        f.RangeLow = f.RangeHigh;
        UpdateDisplay();
    } else {
        LowThumb->move(newLeft, 1);
        // While dragging, the bar reaches both thumbs.
        RangeBar->setGeometry(newLeft + 11, 1, std::max(0, HighThumb->x() - newLeft - 11), 13);
        ThumbsToRange();
    }
}

void TRangeScroll::HighThumbMouseMove(QPoint pos) {
    if (!f.DraggingHigh) return;
    CancelHighButton->setEnabled(true);
    const int newLeft = HighThumb->x() + pos.x() - thumbGrip;
    const double candidate =
        text::roundToReal48(controls::unsnappedOffset(newLeft - highTrackStart, f.Scale) + f.RangeMin);
    if (candidate < f.RangeLow) {
        f.RangeHigh = f.RangeLow;
        UpdateDisplay();
    } else if (candidate > f.RangeMax) {
        f.RangeHigh = f.RangeMax;
        UpdateDisplay();
    } else {
        HighThumb->move(newLeft, 1);
        RangeBar->resize(std::max(0, newLeft - LowThumb->x() - 11), 13);
        ThumbsToRange();
    }
}

void TRangeScroll::ThumbReleased(bool& dragging) {
    dragging = false;
    FireScrollChange();
}
