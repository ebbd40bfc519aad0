#pragma once
// Every message box of the suite goes through this service, so that a test can
// replace it by one that records each box and answers as the test says.
#include <QString>

class QWidget;

namespace dialogs {

enum class Icon { None, Information, Warning, Error, Question };

class DialogService {
public:
    virtual ~DialogService() = default;
    // A box with the given caption, text and icon and one OK button.
    virtual void message(const QString& caption, const QString& text, Icon icon) = 0;
    // A Yes/No question centred on the screen; true for Yes.
    virtual bool askYesNo(const QString& caption, const QString& text) = 0;
};

// The service in use: the real message boxes unless a test installed another.
DialogService& service();
// Installs `replacement` (not owned); nullptr restores the real boxes.
void setService(DialogService* replacement);

// The "Error" box: error icon, OK button.
void showError(const QString& text, const QString& caption = QStringLiteral("Error"));
// The information box: information icon, OK button.
void showInformation(const QString& caption, const QString& text);
bool askYesNo(const QString& caption, const QString& text);

// The application's default error message, shown when an error escapes an
// event handler: the application's title as caption, the error icon, and the
// message with a full stop added when it does not end in one.
void showDefaultError(const QString& message);
QString defaultErrorText(const QString& message);

// The application's title, used as the caption of the default error message.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Installs a replacement for as long as the guard lives.
class ScopedService {
public:
    explicit ScopedService(DialogService& replacement) { setService(&replacement); }
    ~ScopedService() { setService(nullptr); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;
};

}  // namespace dialogs
