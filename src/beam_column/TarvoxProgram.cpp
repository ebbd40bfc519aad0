#include "beam_column/TarvoxProgram.h"

#include "beam_column/Design.h"
#include "beam_column/Option.h"
#include "frame/About.h"
#include "frame/Check.h"
#include "frame/Graph.h"
#include "frame/Main.h"
#include "frame/Paths.h"
#include "frame/Select.h"
#include "frame/Setup.h"
#include "platform/dialogs/DialogService.h"

#include <QApplication>

namespace beam_column {

frame::ProgramDescription tarvoxProgram() {
    frame::ProgramDescription program;
    program.applicationTitle = QStringLiteral("Tarvoxen");
    program.splashCaption = QStringLiteral("Beam-Column Design");
    program.splashTitle = QStringLiteral("Beam-Column Design");
    program.aboutTitle = QStringLiteral("Beam-Column Design Template");
    program.versionText = QStringLiteral("Version 3.00");
    program.helpFileName = QStringLiteral("bcdhelpv0.html");
    program.programKind = frame::pkCombined;
    program.defaults = frame::beamColumnDefaults;
    program.tabForms = {createDesignForm, createOptionForm, frame::createSelectForm, frame::createGraphForm,
                        frame::createCheckForm};
    return program;
}

int runTarvox(const QStringList& arguments) {
    const frame::ProgramDescription program = tarvoxProgram();
    QApplication::setApplicationName(program.applicationTitle);
    dialogs::setApplicationTitle(program.applicationTitle);

    // Before the main window makes the program's folder current.
    QStringList startArguments = arguments;
    if (!startArguments.isEmpty()) startArguments[0] = frame::commandLineFile(startArguments[0]);
    frame::TMainForm mainForm(program);
    mainForm.Arguments = startArguments;
    mainForm.AboutForm = new frame::TAboutForm(program, &mainForm);
    // Created after the main window, whose creation set the report header it shows.
    mainForm.SetupForm = new frame::TSetupForm(mainForm.State, &mainForm, &mainForm);
    return frame::runMainWindow(mainForm);
}

}  // namespace beam_column
