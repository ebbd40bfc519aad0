#pragma once
// The open and save dialogs of the main window as settings plus Execute, so
// that the settings outlive one showing (the file name is the program's
// current file) and a test can confirm or cancel in place of the user.
#include <QString>

#include <functional>

class QWidget;

namespace frame {

class TFileDialog {
public:
    enum class Kind { Open, Save };
    explicit TFileDialog(Kind kind) : DialogKind(kind) {}

    Kind DialogKind;
    QString InitialDir;
    QString DefaultExt;  // "cfg" or ".htm": added when a typed name has none
    QString Filter;      // "Description|pattern" pairs joined by "|"
    QString FileName;
    QString Title;

    // Shows the dialog (or asks the installed runner); on confirmation
    // FileName holds the chosen file and the result is true.
    bool Execute(QWidget* parent = nullptr);
};

// The filter in the form the host's dialog takes: "Description (pattern)"
// entries joined by ";;".
QString hostFilter(const QString& filter);

// Replaces the real dialog for as long as the guard lives: the runner gets the
// dialog with its settings, may change FileName, and answers confirm/cancel.
using FileDialogRunner = std::function<bool(TFileDialog& dialog)>;

class ScopedFileDialogRunner {
public:
    explicit ScopedFileDialogRunner(FileDialogRunner runner);
    ~ScopedFileDialogRunner();
    ScopedFileDialogRunner(const ScopedFileDialogRunner&) = delete;
    ScopedFileDialogRunner& operator=(const ScopedFileDialogRunner&) = delete;

private:
    FileDialogRunner previous;
};

}  // namespace frame
