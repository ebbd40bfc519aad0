#pragma once
// What a tab form reaches of the main window that holds it: the status bar
// with its progress bar, the selected section's name on it, the save
// dialog's file name and Edit, Copy. The design programs' and the browser's
// main windows implement it, so their forms build without the window's class.
class QProgressBar;
class QString;

namespace frame {

class TStatusBar;

class WindowHooks {
public:
    WindowHooks() = default;
    virtual ~WindowHooks() = default;
    WindowHooks(const WindowHooks&) = delete;
    WindowHooks& operator=(const WindowHooks&) = delete;

    // Names the selected section in the status bar (empty: none).
    virtual void SetShapeName(const QString& name) = 0;
    // The status bar whose first panel shows what a long task is doing, and
    // the progress bar beside it; either may be null.
    virtual TStatusBar* windowStatusBar() const = 0;
    virtual QProgressBar* windowProgressBar() const = 0;
    // The file name the save dialog holds: the export's target once the
    // export dialog has run.
    virtual QString saveDialogFileName() const = 0;
    // Offers or withdraws Edit, Copy.
    virtual void enableCopy(bool enabled) = 0;
};

}  // namespace frame
