/*
 * Implements the dialog service with real QMessageBoxes and sends every free function through
 * service(). That returns the replacement installed by setService when there is one, and otherwise
 * a lazily created MessageBoxService. The replacement pointer and the application title are
 * file-wide state that every caller shares. showDefaultError joins them, taking its caption from
 * applicationTitle and its text from defaultErrorText.
 */
#include "platform/dialogs/DialogService.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace dialogs {
namespace {

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    // Icon::None falls out of the switch to NoIcon.
    return QMessageBox::NoIcon;
}

void centreOnScreen(QMessageBox& box) {
    // Sizing first gives rect() its final size, so the centre computed below is correct.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->geometry().center() - box.rect().center());
}

class MessageBoxService final : public DialogService {
public:
    void message(const QString& caption, const QString& text, Icon icon) override {
        QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, QApplication::activeWindow());
        // Information boxes (input validation) stand in the middle of the screen.
        if (icon == Icon::Information) centreOnScreen(box);
        box.exec();
    }
    bool askYesNo(const QString& caption, const QString& text) override {
        // The box has no parent and is always centred on the primary screen.
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
        centreOnScreen(box);
        return box.exec() == QMessageBox::Yes;
    }
};

DialogService* replacement = nullptr;
QString title;

}  // namespace

DialogService& service() {
    // Created on first use, and only when no replacement is called first.
    static MessageBoxService real;
    return replacement ? *replacement : real;
}

void setService(DialogService* r) { replacement = r; }

void showError(const QString& text, const QString& caption) { service().message(caption, text, Icon::Error); }

void showInformation(const QString& caption, const QString& text) {
    service().message(caption, text, Icon::Information);
}

bool askYesNo(const QString& caption, const QString& text) { return service().askYesNo(caption, text); }

QString defaultErrorText(const QString& message) {
    // Example: "Disk full" becomes "Disk full.", while "Done." and an empty message stay as they
    // are.
    if (!message.isEmpty() && !message.endsWith(QLatin1Char('.'))) return message + QLatin1Char('.');
    return message;
}

void showDefaultError(const QString& message) {
    service().message(applicationTitle(), defaultErrorText(message), Icon::Error);
}

void setApplicationTitle(const QString& t) { title = t; }

QString applicationTitle() {
    // An empty title falls back to Qt's application name.
    if (!title.isEmpty()) return title;
    return QCoreApplication::applicationName();
}

}  // namespace dialogs
