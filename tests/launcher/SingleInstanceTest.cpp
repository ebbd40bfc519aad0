/*
 * Tests CheckAppAlreadyRunning. It registers a name for this process, or reports true when a live
 * process already holds the name, and that holder's minimized window comes back to the front.
 * Registration keeps a lock file and a socket for the name in instanceFolder, and releaseInstance
 * gives the name up. The helpers run a second process to its end while this one keeps serving
 * events, so the registered process can answer it. Each test uses a fresh unique name so that runs
 * never meet.
 */
#include "platform/shell/SingleInstance.h"

#include "common/TestSupport.h"
#include "launcher/kvStr.h"
#include "launcher/mainUnit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QUuid>
#include <QWidget>

#include <functional>

namespace {

QString uniqueName() { return "SuiteTest" + QUuid::createUuid().toString(QUuid::Id128); }

// Runs a program to its end while this process keeps serving its events.
int runToEnd(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The result is -1 for a process that didn't start, had to be killed after 20 seconds, or
    // crashed; otherwise it is the exit code.
    if (!process.waitForStarted(10000)) return -1;
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 20000) {
        // Serving events here is what lets this process answer the child's query; waiting on the
        // child alone would block that.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(20);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool waitUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

}  // namespace

TEST(SingleInstance, FirstCheckRegistersAndASecondFindsItAndRestoresItsWindow) {
    const QString name = uniqueName();
    QWidget window;
    window.setWindowTitle("first instance");
    window.showMinimized();
    // The window must really be minimized first, or seeing it restored would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return window.isMinimized(); }));

    // The first check registers and finds no one. The second, from this same process, finds that
    // registration, and the minimized window comes back.
    EXPECT_FALSE(kv::CheckAppAlreadyRunning(name, true, false));
    EXPECT_TRUE(kv::CheckAppAlreadyRunning(name, true, false));
    EXPECT_TRUE(waitUntil([&] { return !window.isMinimized(); }));
    EXPECT_TRUE(window.isVisible());
    shell::releaseInstance(name);
    EXPECT_FALSE(kv::CheckAppAlreadyRunning(name, false, true));
}

TEST(SingleInstance, CloseMappingGivesTheNameUpAtOnce) {
    const QString name = uniqueName();
    // With the third argument true, the name is given up before the check returns, so the repeated
    // check still finds it free and no lock file remains.
    EXPECT_FALSE(kv::CheckAppAlreadyRunning(name, false, true));
    EXPECT_FALSE(kv::CheckAppAlreadyRunning(name, false, true));
    EXPECT_FALSE(QFile::exists(QDir(shell::instanceFolder()).filePath(name + ".lock")));
}

TEST(SingleInstance, AnotherProcessFindsThisOneAndBringsItsWindowToTheFront) {
    const QString name = uniqueName();
    QWidget window;
    window.showMinimized();
    ASSERT_TRUE(waitUntil([&] { return window.isMinimized(); }));
    // No instance yet: the probe registers, ends, and leaves the name free.
    EXPECT_EQ(runToEnd(INSTANCE_PROBE, {name}), 0);
    ASSERT_FALSE(kv::CheckAppAlreadyRunning(name, false, false));
    EXPECT_EQ(runToEnd(INSTANCE_PROBE, {name}), 1);
    EXPECT_TRUE(waitUntil([&] { return !window.isMinimized(); }));
    shell::releaseInstance(name);
}

TEST(SingleInstance, AnInstanceThatDiedLeavesNothingBehind) {
    const QString name = uniqueName();
    // A crashed instance leaves its lock file and socket; neither holds the name.
    QProcess sleeper;
    sleeper.start("sleep", {"0.1"});
    ASSERT_TRUE(sleeper.waitForStarted());
    // The id of a process that has already ended, so the lock file written below names no living
    // process.
    const qint64 deadPid = sleeper.processId();
    ASSERT_TRUE(sleeper.waitForFinished());
    const QString folder = shell::instanceFolder();
    QDir().mkpath(folder);
    QFile lock(QDir(folder).filePath(name + ".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\nprobe\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(QDir(folder).filePath(name + ".sock"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    // The stale lock and socket are taken over: this check registers, and the next check finds the
    // live registration.
    EXPECT_FALSE(kv::CheckAppAlreadyRunning(name, true, false));
    EXPECT_TRUE(kv::CheckAppAlreadyRunning(name, false, true));
    shell::releaseInstance(name);
    // Releasing the name removes its socket file.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(name + ".sock")));
}

TEST(SingleInstance, AnUnusableFolderRaisesTheRegistrationError) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // The instance folder follows XDG_RUNTIME_DIR, so a path under /proc makes registration fail
    // with runtime_error. The variable is restored afterwards either way.
    qputenv("XDG_RUNTIME_DIR", "/proc/no-such-folder");
    try {
        kv::CheckAppAlreadyRunning(uniqueName(), false, true);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "CheckAppAlreadyRunning: can't create file mapping");
    }
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(SingleInstance, TheLauncherStartedAgainEndsAndRaisesTheRunningOne) {
    const QString browser = testsupport::stagedPath("tbk/browser");
    ASSERT_TRUE(QFile::exists(browser)) << browser.toStdString();
    const QString name = QString::fromLatin1(launcher::instanceName);
    // Uses the launcher's real instance name, so the test is skipped when a launcher holds it.
    // Otherwise this check registers this process under that name.
    if (kv::CheckAppAlreadyRunning(name, false, false)) GTEST_SKIP() << "a launcher runs on this machine";
    QWidget window;
    window.showMinimized();
    ASSERT_TRUE(waitUntil([&] { return window.isMinimized(); }));
    // A launcher started now finds this process, exits with 0 and brings the window back.
    EXPECT_EQ(runToEnd(browser, {}), 0);
    EXPECT_TRUE(waitUntil([&] { return !window.isMinimized(); }));
    shell::releaseInstance(name);

    // After the release no socket remains, so the wait below can only be satisfied by the
    // launcher's own.
    ASSERT_FALSE(QFile::exists(QDir(shell::instanceFolder()).filePath(name + ".sock")));
    // Started alone, the launcher registers the name for as long as it runs.
    QProcess first;
    first.start(browser, {});
    ASSERT_TRUE(first.waitForStarted());
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(QDir(shell::instanceFolder()).filePath(name + ".sock")); }));
    // While the launcher runs, a check from here finds it.
    EXPECT_TRUE(kv::CheckAppAlreadyRunning(name, false, true));
    first.kill();
    first.waitForFinished();
    // A killed launcher leaves its lock and socket; the next start would take them over.
    QFile::remove(QDir(shell::instanceFolder()).filePath(name + ".lock"));
    QFile::remove(QDir(shell::instanceFolder()).filePath(name + ".sock"));
}
