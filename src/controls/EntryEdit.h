#pragma once
// The number edit of the value-entry controls: a line edit that reports each
// key before it handles the key, and the loss of the focus to another control
// of the same window (not to another window or a popup).
#include <QLineEdit>

#include <functional>

namespace controls {

class EntryEdit : public QLineEdit {
public:
    explicit EntryEdit(QWidget* parent);

    // Runs before the edit handles the key; an exception stops the key there.
    std::function<void(int key)> onKeyDown;
    std::function<void()> onExit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Return, Up, Down, Page Up, Page Down, End and Home: the keys that take the typed number.
bool isEntryKey(int key);

}  // namespace controls
