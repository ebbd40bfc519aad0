#pragma once
// The entry of a design program: the application's titles, the command-line
// file, the splash a program shows from its entry, the main window with its
// about box and report set-up form, and the message loop.
#include "frame/ProgramDescription.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace frame {

class TMainForm;
class TSplashForm;

// Creates the main window of `program` with its about box and report set-up
// form; `entrySplash` (may be null) is the splash the entry shows, advanced
// through the program's entry steps before the window takes it over.
std::unique_ptr<TMainForm> startDesignProgram(const ProgramDescription& program, TSplashForm* entrySplash,
                                              const QStringList& arguments, QSize screenSize, const QString& exePath);

// Runs `program` with the command line's arguments (the program's own name
// removed): the whole life of the program; returns its exit code.
int runDesignProgram(const ProgramDescription& program, const QStringList& arguments);

}  // namespace frame
