/*
 * Shows an open or save dialog built from a TFileDialog's settings, or hands those settings to a
 * runner that a ScopedFileDialogRunner has installed. The runner lives in one function-local
 * static. Execute asks the runner first and builds a QFileDialog only when no runner is set. Each
 * guard swaps its runner in and puts the previous one back when it is destroyed, so guards nest.
 * hostFilter turns the "Description|pattern" filter into the ";;"-joined form the QFileDialog
 * takes.
 */
#include "frame/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace frame {
namespace {

// One runner is shared by every TFileDialog. An empty std::function means no runner is installed,
// and Execute then shows the real dialog.
FileDialogRunner& installedRunner() {
    static FileDialogRunner runner;
    return runner;
}

bool runHostDialog(TFileDialog& settings, QWidget* parent) {
    QFileDialog dialog(parent, settings.Title, settings.InitialDir, hostFilter(settings.Filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (settings.DialogKind == TFileDialog::Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    QString suffix = settings.DefaultExt;
    // QFileDialog takes the default suffix without its dot, so ".htm" becomes "htm" while "cfg"
    // passes unchanged.
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!settings.FileName.isEmpty()) {
        const QFileInfo current(settings.FileName);
        // An absolute current file opens in its own folder. A relative one keeps InitialDir and
        // only preselects the name.
        if (current.isAbsolute()) dialog.setDirectory(current.absolutePath());
        dialog.selectFile(current.fileName());
    }
    // Cancelling, or accepting with nothing selected, leaves FileName as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    settings.FileName = dialog.selectedFiles().constFirst();
    return true;
}

}  // namespace

bool TFileDialog::Execute(QWidget* parent) {
    if (const FileDialogRunner& runner = installedRunner()) return runner(*this);
    return runHostDialog(*this, parent);
}

QString hostFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are taken in pairs, and a trailing description without a pattern is dropped. Example:
    // "Configs|*.cfg;*.bak|All|*.*" gives "Configs (*.cfg *.bak);;All (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already contains "(" is kept as it stands, so its pattern is not
        // shown twice.
        entries << (description.contains(QLatin1Char('('))
                        ? description
                        : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

// The outer runner is copied into previous before the new one is moved in. The destructor can then
// restore exactly what was installed before, even an outer guard's runner.
ScopedFileDialogRunner::ScopedFileDialogRunner(FileDialogRunner runner) : previous(installedRunner()) {
    installedRunner() = std::move(runner);
}

ScopedFileDialogRunner::~ScopedFileDialogRunner() { installedRunner() = std::move(previous); }

}  // namespace frame
