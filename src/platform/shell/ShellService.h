#pragma once
// Starting programs and opening documents or web addresses, behind a service
// that tests replace to see what would have been started.
#include <QString>
#include <QStringList>

namespace shell {

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a document (or folder) with the host's associated program.
    virtual bool openDocument(const QString& path) = 0;
    // Opens a web address in the host's browser.
    virtual bool openUrl(const QString& url) = 0;
    // Starts a program detached, with its folder as the working folder when
    // `workDir` is empty.
    virtual bool startProgram(const QString& program, const QStringList& arguments, const QString& workDir) = 0;
};

ShellService& service();
void setService(ShellService* replacement);  // nullptr restores the real one

// Opens `target` the way the host's shell would: a URL in the browser, an
// executable file as a program, anything else as a document.
bool open(const QString& target, const QString& workDir = QString());

}  // namespace shell
