#include "platform/shell/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <unistd.h>

namespace shell {
namespace {

const QByteArray activateRequest = QByteArrayLiteral("activate\n");

struct Registration {
    std::unique_ptr<QLockFile> lock;
    QPointer<QLocalServer> server;
};

std::map<QString, Registration>& registrations() {
    static std::map<QString, Registration> held;
    return held;
}

QString lockPath(const QString& name) { return QDir(instanceFolder()).filePath(name + QStringLiteral(".lock")); }
QString socketPath(const QString& name) { return QDir(instanceFolder()).filePath(name + QStringLiteral(".sock")); }

// The runtime folder exists already; a folder of our own in the temporary
// folder is made private to the user.
bool makeInstanceFolder() {
    const QString folder = instanceFolder();
    if (!QDir().mkpath(folder)) return false;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return true;
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void askToActivate(const QString& name) {
    // A running instance that does not answer is left alone, as is one
    // that has not yet opened its socket.
    QLocalSocket socket;
    socket.connectToServer(socketPath(name));
    if (!socket.waitForConnected(2000)) return;
    socket.write(activateRequest);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(500);
}

QLocalServer* listen(const QString& name) {
    auto* server = new QLocalServer(QCoreApplication::instance());
    // The lock is ours, so a socket left by a crashed instance is stale. The
    // folder is the user's own, which keeps other users off the socket.
    QLocalServer::removeServer(socketPath(name));
    if (!server->listen(socketPath(name))) {
        const QString reason = server->errorString();
        delete server;
        throw InstanceError(InstanceError::Step::Listen, reason);
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* client = server->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [client] {
                if (client->readAll().contains(activateRequest)) raiseApplicationWindow();
            });
        }
    });
    return server;
}

}  // namespace

QString instanceFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) return runtime;
    return QDir::tempPath() + QStringLiteral("/steel-suite-") + QString::number(getuid());
}

bool checkAlreadyRunning(const QString& name, bool activate, bool keepRegistration) {
    auto& held = registrations();
    bool existed = held.count(name) > 0;
    if (!existed) {
        if (!makeInstanceFolder())
            throw InstanceError(InstanceError::Step::Register, QStringLiteral("cannot create ") + instanceFolder());
        auto lock = std::make_unique<QLockFile>(lockPath(name));
        // A lock is stale only when its process has gone, never by age.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            // Without keeping the name the lock goes again at once.
            if (keepRegistration) {
                Registration registration;
                registration.lock = std::move(lock);
                registration.server = listen(name);
                held.emplace(name, std::move(registration));
            }
        } else if (lock->error() == QLockFile::LockFailedError) {
            existed = true;
        } else {
            throw InstanceError(InstanceError::Step::Register,
                                QStringLiteral("cannot create lock file ") + lockPath(name));
        }
    }
    if (existed && activate) askToActivate(name);
    return existed;
}

void releaseInstance(const QString& name) {
    auto& held = registrations();
    const auto it = held.find(name);
    if (it == held.end()) return;
    delete it->second.server;
    held.erase(it);
}

void raiseApplicationWindow() {
    QWidget* target = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isHidden() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) continue;
        if (window->isMinimized()) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
        }
        if (!target && window->isEnabled()) target = window;
    }
    if (!target) return;
    target->raise();
    target->activateWindow();
}

}  // namespace shell
