/*
 * Appends each box to boxes in call order. askYesNo takes the front of answers, or No when the
 * queue is empty, and records the answer it returned.
 */
#include "platform/dialogs/RecordingDialogs.h"

namespace dialogs {

void RecordingDialogs::message(const QString& caption, const QString& text, Icon icon) {
    boxes.append(RecordedBox{caption, text, icon, false, false});
}

bool RecordingDialogs::askYesNo(const QString& caption, const QString& text) {
    bool yes = false;
    if (!answers.empty()) {
        yes = answers.front();
        answers.pop_front();
    }
    boxes.append(RecordedBox{caption, text, Icon::Question, true, yes});
    return yes;
}

QStringList RecordingDialogs::texts() const {
    QStringList out;
    for (const auto& box : boxes) out << box.text;
    return out;
}

}  // namespace dialogs
