#pragma once
// The base of the five tab forms: a borderless child of the main window laid
// over the page control's display area, below its tab row. Hidden tab forms
// keep their state and still receive messages.
#include "frame/MessageDispatch.h"

#include <QSize>
#include <QWidget>

namespace frame {

class FormHost;
struct DesignState;

// Where a tab form lies in the main window's client area.
inline constexpr int kChildFormLeft = 8;
inline constexpr int kChildFormTop = 22;

class TChildForm : public QWidget, public MessageTarget {
    Q_OBJECT
public:
    // `name` is the tab's name ("Input", "Sections" ...), shown to message
    // observers; `designedSize` the form's size until it is placed.
    TChildForm(FormHost& mainForm, const QString& name, QSize designedSize);

    // Lays the form over the page control: a child of `clientArea` at (8, 22),
    // 12 narrower and 30 lower than the page control.
    void placeOverPageControl(QWidget& clientArea, QSize pageControlSize);

protected:
    // The main window, as far as a form reaches it.
    FormHost& MainForm;
    DesignState& State;
};

}  // namespace frame
