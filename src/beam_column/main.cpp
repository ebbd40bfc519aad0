// tarvox: the beam-column design program.
#include "beam_column/TarvoxProgram.h"
#include "frame/ProgramEntry.h"
#include "platform/dialogs/SuiteApplication.h"

int main(int argc, char** argv) {
    dialogs::SuiteApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    // Drops the first entry, the program's own path, so that only the command-line arguments after
    // it reach the design program.
    arguments.removeFirst();
    return frame::runDesignProgram(beam_column::tarvoxProgram(), arguments);
}
