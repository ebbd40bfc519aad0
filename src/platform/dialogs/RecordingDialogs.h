#pragma once
// A dialog service for tests: records every box and answers questions from a
// queue the test fills (No when the queue is empty).
#include "platform/dialogs/DialogService.h"

#include <QList>
#include <QString>

#include <deque>

namespace dialogs {

struct RecordedBox {
    QString caption;
    QString text;
    Icon icon = Icon::None;
    bool question = false;
    bool answer = false;
};

class RecordingDialogs final : public DialogService {
public:
    RecordingDialogs() { setService(this); }
    ~RecordingDialogs() override { setService(nullptr); }

    void message(const QString& caption, const QString& text, Icon icon) override;
    bool askYesNo(const QString& caption, const QString& text) override;

    void answerNext(bool yes) { answers.push_back(yes); }
    QStringList texts() const;
    void clear() { boxes.clear(); }

    QList<RecordedBox> boxes;
    std::deque<bool> answers;
};

}  // namespace dialogs
