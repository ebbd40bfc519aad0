/*
 * Routes open requests to a ShellService. By default this is HostShell, built on QDesktopServices
 * and QProcess; setService can install a replacement instead. open() tries the target first as a
 * URL, then as an executable file, and otherwise treats it as a document.
 */
#include "platform/shell/ShellService.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace shell {
namespace {

class HostShell final : public ShellService {
public:
    bool openDocument(const QString& path) override {
        // A missing path returns false without asking the desktop.
        if (!QFileInfo::exists(path)) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workDir) override {
        const QFileInfo info(program);
        if (!info.exists() || !info.isExecutable()) return false;
        // The program's own folder becomes the working folder when workDir is empty.
        return QProcess::startDetached(info.absoluteFilePath(), arguments,
                                       workDir.isEmpty() ? info.absolutePath() : workDir);
    }
};

// Not owned here; whoever installs it keeps it alive until setService(nullptr).
ShellService* replacement = nullptr;

bool looksLikeUrl(const QString& target) {
    const QUrl url(target);
    // A one-letter scheme is rejected, so "C:/notes.txt", which parses with scheme "c", is treated
    // as a path. file: URLs also go down the path branch.
    return url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1 && !url.isLocalFile();
}

}  // namespace

ShellService& service() {
    static HostShell host;
    return replacement ? *replacement : host;
}

void setService(ShellService* r) { replacement = r; }

bool open(const QString& target, const QString& workDir) {
    if (looksLikeUrl(target)) return service().openUrl(target);
    const QFileInfo info(target);
    // An executable file starts with no arguments; folders and other files fall through to
    // openDocument.
    if (info.isFile() && info.isExecutable()) return service().startProgram(target, {}, workDir);
    return service().openDocument(target);
}

}  // namespace shell
