#pragma once
// Builders of the widgets the forms place by hand: each gets its object
// name, its parent and the position and size of the form's design, so that a
// form's construction reads as its list of widgets. Every design program's
// forms use these; none writes its own.
#include "controls/ScrollEvents.h"

#include <QFrame>
#include <QGroupBox>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TLimitScroll;
class TRangeScroll;

namespace frame {

// A group box drawn as the forms are laid out for: an etched frame whose top
// line runs through the middle of the caption, the caption on the line 8
// pixels from the left. (A style that sets the caption above the frame would
// put the frame's top line across the widgets placed just below the caption.)
// Where the designed rectangle runs past the parent's edge (a pixel or two at
// the foot of a tab form), the frame is drawn along that edge instead of
// being cut off. The geometry, and with it every position inside, stays as
// designed.
class TFormGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TFormGroupBox(const QString& caption, QWidget* parent);

    // In the box's own coordinates: the rectangle of the frame's lines, and
    // the caption's rectangle over the top line.
    QRect frameRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label sized to its caption, its top left corner at `at`.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QPoint at);
// A label of the designed size.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// A group box that keeps its frame in sight (TFormGroupBox).
TFormGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// A panel of the given frame style (QFrame::NoFrame for a plain one).
QFrame* makePanel(QWidget* parent, const char* name, QRect geometry, int frameStyle = QFrame::NoFrame);

// A radio button whose handler runs when it becomes checked, by the user or
// by the program; becoming unchecked runs nothing.
QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        std::function<void()> onChecked);

// A check box whose handler runs on every change of its state.
QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                     std::function<void()> onToggled);

// A single-line edit taking at most `maxLength` characters.
QLineEdit* makeEdit(QWidget* parent, const char* name, QRect geometry, int maxLength = 32767);

// A drop-down list the user can only choose from.
QComboBox* makeDropDownList(QWidget* parent, const char* name, QRect geometry);

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// A value-entry row: a TLimitScroll at its designed place with its title and
// unit text (empty for none), hint and change handler. Its hard limits come
// from the program's declared inputs (applyHardLimits); program values
// (limits, value, step) are loaded later from the design record.
//   makeLimitScroll(group, LimitScrollRow("KxScroll", {24, 16}, "Kx").onChange(handler))
struct LimitScrollRow {
    LimitScrollRow(const char* name, QPoint at, const QString& title, const QString& dimension = QString())
        : name(name), at(at), title(title), dimension(dimension) {}
    // "Short | Long"
    LimitScrollRow& hint(const QString& text) {
        hintText = text;
        return *this;
    }
    LimitScrollRow& onChange(EScrChange handler) {
        changeHandler = std::move(handler);
        return *this;
    }

    const char* name;
    QPoint at;
    QString title;
    QString dimension;
    QString hintText;
    EScrChange changeHandler;
};
TLimitScroll* makeLimitScroll(QWidget* parent, const LimitScrollRow& row);

// A criterion row: a TRangeScroll at its designed place with its title (empty
// for none), hint and change handler.
struct RangeScrollRow {
    RangeScrollRow(const char* name, QPoint at, const QString& title = QString()) : name(name), at(at), title(title) {}
    // "Short | Long"
    RangeScrollRow& hint(const QString& text) {
        hintText = text;
        return *this;
    }
    RangeScrollRow& onChange(EScrChange handler) {
        changeHandler = std::move(handler);
        return *this;
    }

    const char* name;
    QPoint at;
    QString title;
    QString hintText;
    EScrChange changeHandler;
};
TRangeScroll* makeRangeScroll(QWidget* parent, const RangeScrollRow& row);

}  // namespace frame
