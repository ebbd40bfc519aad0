#pragma once
// The read-only text a tab form shows while its controls are not in place: a
// notice, or a list of the open case's values, from the form's top-left corner.
class QLabel;
class QWidget;

namespace frame {

// A plain-text, word-wrapped label at (16, 16), 580 wide and `height` high.
QLabel* createListLabel(QWidget* form, const char* objectName, int height);

}  // namespace frame
