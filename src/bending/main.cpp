// kurvat: the bending-member design program.
#include "bending/KurvatProgram.h"
#include "frame/ProgramEntry.h"
#include "platform/dialogs/SuiteApplication.h"

int main(int argc, char** argv) {
    dialogs::SuiteApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    // Drops the executable's path, so runDesignProgram receives only the command-line arguments
    // that follow it, possibly none.
    arguments.removeFirst();
    return frame::runDesignProgram(bending::kurvatProgram(), arguments);
}
