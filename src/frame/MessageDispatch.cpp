/*
 * Each target keeps a map from message number to handler, and a send looks the number up and calls
 * the handler directly. One process-wide observer sees every send before it is delivered. It lives
 * in a function-local static. ScopedMessageObserver saves the current observer, installs its own,
 * and puts the saved one back when it is destroyed. Guards therefore restore correctly only when
 * they end in the reverse order of their creation.
 */
#include "frame/MessageDispatch.h"

#include "frame/Messages.h"

#include <array>

namespace frame {
namespace {

// A function-local static, so the observer exists on first use, before any guard or send touches
// it.
MessageObserver& currentObserver() {
    static MessageObserver observer;
    return observer;
}

}  // namespace

QString messageName(int message) {
    static const std::array<const char*, 14> names = {
        "UM_APPLYFILTER",     "UM_UPDATEPROPERTIES",   "UM_REDRAWGRAPH",  "UM_SELECTCURVE",     "UM_UPDATEREPORT",
        "UM_RESETSHAPETABLE", "UM_SAVESTATE",          "UM_LOADSTATE",    "UM_PRINTREPORT",     "UM_EXPORTREPORT",
        "UM_COPYREPORT",      "UM_SHOWDEFAULTDIAGRAM", "UM_CHECKSECTION", "UM_CHANGESHAPETABLE"};
    // Names are indexed from UM_APPLYFILTER. For example, UM_SELECTCURVE (WM_USER + 103) gives
    // index 3, "UM_SELECTCURVE". Any number outside indexes 0 to 13 falls back to its decimal
    // text.
    const int index = message - UM_APPLYFILTER;
    if (index >= 0 && index < static_cast<int>(names.size())) return QString::fromLatin1(names[index]);
    return QString::number(message);
}

void MessageTarget::setHandler(int message, std::function<void()> handler) { handlers[message] = std::move(handler); }

bool MessageTarget::handles(int message) const { return handlers.count(message) != 0; }

void sendMessage(MessageTarget* target, int message) {
    if (!target) return;
    const auto found = target->handlers.find(message);
    const bool handled = found != target->handlers.end();
    // The observer runs before the handler, so a send made inside a handler is reported after the
    // send that caused it.
    if (const MessageObserver& observer = currentObserver()) observer(*target, message, handled);
    if (!handled) return;
    // A copy, so that a handler that replaces itself cannot pull the code
    // from under its own feet.
    const std::function<void()> handler = found->second;
    if (handler) handler();
}

ScopedMessageObserver::ScopedMessageObserver(MessageObserver observer) : previous(currentObserver()) {
    currentObserver() = std::move(observer);
}

ScopedMessageObserver::~ScopedMessageObserver() { currentObserver() = std::move(previous); }

}  // namespace frame
