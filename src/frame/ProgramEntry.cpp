#include "frame/ProgramEntry.h"

#include "frame/About.h"
#include "frame/Main.h"
#include "frame/Paths.h"
#include "frame/Pictures.h"
#include "frame/Setup.h"
#include "frame/Splash.h"
#include "platform/dialogs/DialogService.h"
#include "platform/shell/TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>

namespace frame {

std::unique_ptr<TMainForm> startDesignProgram(const ProgramDescription& program, TSplashForm* entrySplash,
                                              const QStringList& arguments, QSize screenSize, const QString& exePath) {
    if (entrySplash) {
        for (const int percent : program.splash.atEntry) {
            entrySplash->SplashProgress->setValue(percent);
            entrySplash->repaint();
        }
    }
    auto mainForm = std::make_unique<TMainForm>(program, screenSize, exePath, entrySplash);
    mainForm->Arguments = arguments;
    mainForm->AboutForm = new TAboutForm(program, mainForm.get());
    // Created after the main window, whose creation set the report header it shows.
    mainForm->SetupForm = new TSetupForm(mainForm->State, mainForm.get(), mainForm.get());
    return mainForm;
}

int runDesignProgram(const ProgramDescription& program, const QStringList& arguments) {
    // A shutdown, Ctrl+C or a closed terminal ends the program the orderly way,
    // which clears its screening marks; caught before anything is marked.
    shell::TerminationSignals termination;
    QApplication::setApplicationName(program.applicationTitle);
    dialogs::setApplicationTitle(program.applicationTitle);

    // Before the main window makes the program's folder current.
    QStringList startArguments = arguments;
    if (!startArguments.isEmpty()) startArguments[0] = commandLineFile(startArguments[0]);
    const QString exePath = programFolder();
    const QSize screen = primaryScreenSize();
    TSplashForm* splash = nullptr;
    if (!program.splash.atEntry.empty()) {
        // The splash reads its picture from the program's folder.
        QDir::setCurrent(exePath);
        splash = new TSplashForm(screen, program.splashCaption, drawSplashPicture(program.splashTitle));
        splash->show();
        splash->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const std::unique_ptr<TMainForm> mainForm = startDesignProgram(program, splash, startArguments, screen, exePath);
    return runMainWindow(*mainForm, &termination);
}

}  // namespace frame
