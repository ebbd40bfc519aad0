#pragma once
// The application object of every program: an error that escapes an event
// handler is shown in the default error message and the program goes on.
#include <QApplication>

namespace dialogs {

class SuiteApplication : public QApplication {
public:
    SuiteApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs `handler` and shows any error it raises in the default error message;
// true when it ran to the end. For code paths outside Qt's event delivery.
template <typename Handler>
bool guarded(Handler&& handler);

void reportEscapedError(const std::exception_ptr& error);

template <typename Handler>
bool guarded(Handler&& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        reportEscapedError(std::current_exception());
        return false;
    }
}

}  // namespace dialogs
