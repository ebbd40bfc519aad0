/*
 * EntryEdit passes each key to onKeyDown before QLineEdit handles it. After a focus loss it calls
 * onExit, unless the focus left for another window or a popup. isEntryKey lists the keys that
 * commit a typed number.
 */
#include "controls/EntryEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace controls {

EntryEdit::EntryEdit(QWidget* parent) : QLineEdit(parent) {}

void EntryEdit::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown) onKeyDown(event->key());
    QLineEdit::keyPressEvent(event);
}

void EntryEdit::focusOutEvent(QFocusEvent* event) {
    // The base handler runs first, so the edit finishes its own focus-out handling before onExit
    // runs.
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Switching windows or opening a popup keeps the typed text pending; only a move within the
    // window calls onExit.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (onExit) onExit();
}

bool isEntryKey(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
        return true;
    default:
        return false;
    }
}

}  // namespace controls
