#pragma once
// What every main window of the suite uses beside its own class: where it
// starts on the screen, the program's folder, ending the program, showing a
// modeless form, and asking the shell for a program.
#include <functional>

class QRect;
class QSize;
class QString;
class QWidget;

namespace frame {

// Where the 640 x 452 main window starts on a screen of the given size. The
// top is centred as for a window 481 high; fractions are dropped.
QRect mainWindowPlacement(QSize screenSize);
QSize primaryScreenSize();
// The folder of the running program, ending with a separator.
QString programFolder();
// Ends the program once control is back in the message loop. The windows are
// not asked to close first, so no close handler runs on this path.
void endApplication();
// `fileName` with its extension (after the last "." of the name) replaced by
// `extension` (".htm"), or `extension` appended when it has none.
QString changeFileExt(const QString& fileName, const QString& extension);
// Shows a form without blocking the main window and brings it to the front.
void showModeless(QWidget* form);
// Asks the shell for something; a refusal or an error raised by the call
// shows `failure` in the error box.
void askShell(const std::function<bool()>& request, const QString& failure);
// Starts the suite's launcher from "tbk" two folders above `exePath`.
void startLauncher(const QString& exePath);

}  // namespace frame
