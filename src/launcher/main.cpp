// The suite's launcher: one running instance; a second start brings the
// first one to the front and ends.
#include "launcher/kvStr.h"
#include "launcher/mainUnit.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/SuiteApplication.h"

#include <exception>

int main(int argc, char** argv) {
    dialogs::SuiteApplication app(argc, argv);
    try {
        if (kv::CheckAppAlreadyRunning(QString::fromLatin1(launcher::instanceName), true, false)) return 0;
    } catch (const std::exception& error) {
        dialogs::showDefaultError(QString::fromUtf8(error.what()));
        return 1;
    }
    QCoreApplication::setApplicationName(QStringLiteral("MERLIX Browser"));
    dialogs::setApplicationTitle(QStringLiteral("MERLIX Browser"));
    launcher::TForm1 form;
    form.show();
    return app.exec();
}
