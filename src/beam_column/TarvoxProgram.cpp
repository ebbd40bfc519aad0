#include "beam_column/TarvoxProgram.h"

#include "beam_column/BeamColumnCheck.h"
#include "beam_column/Classification.h"
#include "beam_column/Design.h"
#include "beam_column/Option.h"
#include "beam_column/QuickCheck.h"
#include "beam_column/SectionValues.h"
#include "frame/About.h"
#include "frame/Check.h"
#include "frame/DesignState.h"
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
    program.sectionClass = [](const frame::DesignState& state, const std::array<double, 17>& section, int kind) {
        ClassificationInput input;
        input.ShapeCode = state.ShapeCode.toStdString();
        input.Section = sectionFromProperties(section);
        input.DesignCf = state.DesignCf;
        input.DesignFy = state.DesignFy;
        return beam_column::sectionClass(input, kind == 1 ? ClassKind::Axial : ClassKind::Flexure);
    };
    program.keptFlexuralClass = [](const frame::DesignState& state, int flexuralClass) {
        return adjustedFlexuralClass(state.ShapeCode.toStdString(), flexuralClass, state.DesignCf);
    };
    // The full check of a section just read: an arithmetic fault on bad
    // section data reaches the default error message.
    program.checkSection = [](const frame::DesignState& state) {
        return checkBeamColumn(beamColumnInput(state)).SectionOK;
    };
    // The report so far carries its header; the design values' placeholders
    // and blocks stay as the template writes them.
    program.reportFormatter = [](frame::TCheckForm& form) { form.FillReportHeader(); };
    program.graphViews = frame::beamColumnGraphViews;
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
