/*
 * Implements the shared test helpers: paths come from the SUITE_TEST_DATA and SUITE_STAGE
 * variables, writes create missing folders, and waitUntil polls every 5 ms.
 */
#include "common/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace testsupport {

QString fixturePath(const QString& name) {
    const QByteArray root = qgetenv("SUITE_TEST_DATA");
    return QDir(QString::fromLocal8Bit(root)).filePath(name);
}

QString stagedPath(const QString& relative) { return QDir(qEnvironmentVariable("SUITE_STAGE")).filePath(relative); }

QString writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A file that cannot be opened is left unwritten, and the path is returned all the same.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    // done is checked before the deadline, so a condition already true returns at once, even with
    // 0 ms.
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(5);
    }
    return true;
}

}  // namespace testsupport
