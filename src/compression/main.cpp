// presmo: the compression-member design program.
#include "compression/PresmoProgram.h"
#include "frame/ProgramEntry.h"
#include "platform/dialogs/SuiteApplication.h"

int main(int argc, char** argv) {
    dialogs::SuiteApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    // QApplication::arguments() begins with the program path; dropping it leaves only the user's
    // own arguments for runDesignProgram.
    arguments.removeFirst();
    return frame::runDesignProgram(compression::presmoProgram(), arguments);
}
