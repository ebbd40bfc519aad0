#pragma once
// The event types of the value-entry controls.
#include <QObject>

#include <functional>

// The change event: called with the control as Sender after a change the
// user made. A program's own calls on the control never fire it.
using EScrChange = std::function<void(QObject* Sender)>;

// The control's own mouse-move event: moves over its free surface only (not
// over its edits, labels, buttons or strip), in the control's coordinates.
using EMouseMove =
    std::function<void(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y)>;
