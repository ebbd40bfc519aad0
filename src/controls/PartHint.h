#pragma once
// Two-part hints: "Short | Long" puts the short text in the tooltip and the
// long text in the status tip, both without the blanks around the bar.
#include <QString>

class QWidget;

namespace controls {

void setPartHint(QWidget* part, const QString& hint);

}  // namespace controls
