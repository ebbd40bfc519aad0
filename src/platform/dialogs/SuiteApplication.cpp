/*
 * Every event delivery runs inside guarded, so a handler's exception becomes the default error box
 * and the event counts as unhandled.
 */
#include "platform/dialogs/SuiteApplication.h"

#include "platform/dialogs/DialogService.h"

#include <exception>
#include <stdexcept>

namespace dialogs {

SuiteApplication::SuiteApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SuiteApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void reportEscapedError(const std::exception_ptr& error) {
    try {
        // Rethrowing recovers the type: a std::exception shows its what() text, and anything else
        // shows a fixed message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        showDefaultError(QString::fromUtf8(e.what()));
    } catch (...) {
        showDefaultError(QStringLiteral("Unknown error"));
    }
}

}  // namespace dialogs
