// The alias utility: points the shape database alias at the folder named in
// its "ldcfg.ini", logs what it did and ends.
#include "aliasset/FormMain.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/SuiteApplication.h"

int main(int argc, char** argv) {
    dialogs::SuiteApplication app(argc, argv);
    dialogs::setApplicationTitle(QStringLiteral("Aliset"));
    aliasset::TFormMain form;
    QObject::connect(&form, &aliasset::TFormMain::ended, &app, [](int code) { QCoreApplication::exit(code); });
    form.show();
    return app.exec();
}
