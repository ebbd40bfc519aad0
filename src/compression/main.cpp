// presmo: the compression-member design program.
#include "compression/PresmoProgram.h"
#include "platform/dialogs/SuiteApplication.h"

int main(int argc, char** argv) {
    dialogs::SuiteApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    return compression::runPresmo(arguments);
}
