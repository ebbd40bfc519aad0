#pragma once
// One running instance of a program per user: the first start registers a
// name (a lock file held for its life, so a crashed instance leaves nothing
// that blocks the next start) and listens on a local socket of that name; a
// later start finds the lock taken and, when asked, tells the first one to
// restore and raise its window.
#include <QString>

#include <stdexcept>

namespace shell {

class InstanceError : public std::runtime_error {
public:
    enum class Step { Register, Listen };
    InstanceError(Step step, const QString& reason) : std::runtime_error(reason.toStdString()), step_(step) {}
    Step step() const { return step_; }

private:
    Step step_;
};

// True when an instance registered under `name` runs (this process included,
// when it registered the name before). With `activate`, that instance is asked
// to restore and raise its window. When no instance runs this process
// registers the name, and keeps it until it ends unless `keepRegistration` is
// false. Failures raise InstanceError.
bool checkAlreadyRunning(const QString& name, bool activate, bool keepRegistration);

// Gives up this process's registration of `name`, if any.
void releaseInstance(const QString& name);

// The folder holding the lock files and sockets: the user's runtime folder
// ($XDG_RUNTIME_DIR), else a folder of the user's own in the temporary folder.
QString instanceFolder();

// What a registered instance does when a later start asks: restores its
// minimised windows and raises the active one (a modal dialog before its
// owner) to the front.
void raiseApplicationWindow();

}  // namespace shell
