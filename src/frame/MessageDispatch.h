#pragma once
// One dispatch point for the messages between forms. A send is a direct,
// synchronous call of the receiver's handler: when sendMessage returns, the
// handler and every message it sent in turn have run to their end. A target
// without a handler for a number ignores it.
#include <QString>

#include <functional>
#include <map>

namespace frame {

class MessageTarget {
public:
    explicit MessageTarget(QString targetName = QString()) : name(std::move(targetName)) {}
    virtual ~MessageTarget() = default;
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    // The name observers see, e.g. "Sections".
    const QString& targetName() const { return name; }

    // Installs the handler for one message number, replacing an earlier one.
    void setHandler(int message, std::function<void()> handler);
    bool handles(int message) const;

private:
    friend void sendMessage(MessageTarget* target, int message);
    QString name;
    std::map<int, std::function<void()>> handlers;
};

// Delivers `message` to `target` and returns when its handler has finished.
// A null target or a target without a handler for the number does nothing
// (observers still see the send).
void sendMessage(MessageTarget* target, int message);

// Sees every send before it is delivered, nested sends included, in the order
// they happen. `handled` says whether the target has a handler for it.
using MessageObserver = std::function<void(const MessageTarget& target, int message, bool handled)>;

// Installs an observer for as long as the guard lives; guards nest.
class ScopedMessageObserver {
public:
    explicit ScopedMessageObserver(MessageObserver observer);
    ~ScopedMessageObserver();
    ScopedMessageObserver(const ScopedMessageObserver&) = delete;
    ScopedMessageObserver& operator=(const ScopedMessageObserver&) = delete;

private:
    MessageObserver previous;
};

}  // namespace frame
