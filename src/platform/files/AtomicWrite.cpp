#include "platform/files/AtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

mode_t modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0644;
    return st.st_mode & 07777;
}

// What a newly created file would get: read and write for all, less the
// process's mask.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void writeAtomically(const QString& fileName, const QByteArray& bytes) {
    const auto fail = [&](const char* what, const QString& cause) {
        throw WriteError((QString::fromLatin1(what) + fileName + QStringLiteral(": ") + cause).toStdString());
    };
    if (fileName.isEmpty()) fail("Cannot create file ", QStringLiteral("No file name"));

    // A link is replaced through its target, so the link stays.
    QString target = fileName;
    const QFileInfo info(fileName);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty()) target = info.canonicalFilePath();
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir()) fail("Cannot create file ", systemError(EISDIR));
    // The rename below needs only the folder to be writable; a file that could
    // not be opened for writing in place is refused as such an open would be.
    if (::access(QFile::encodeName(target).constData(), W_OK) != 0 && errno != ENOENT)
        fail("Cannot create file ", systemError(errno));

    QTemporaryFile temporary(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) fail("Cannot create file ", temporary.errorString());

    // Written with plain system calls: a short write (a full disk, a size
    // limit) must be seen, and the buffered Qt devices can let one pass.
    const int fd = temporary.handle();
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("Cannot write file ", systemError(n < 0 ? errno : ENOSPC));
        written += n;
    }
    // File systems that cannot sync say so with EINVAL; that is no write error.
    if (::fsync(fd) != 0 && errno != EINVAL) fail("Cannot write file ", systemError(errno));

    ::fchmod(fd, targetInfo.exists() ? modeOf(target) : newFileMode());
    const QString temporaryName = temporary.fileName();
    temporary.close();
    if (::rename(QFile::encodeName(temporaryName).constData(), QFile::encodeName(target).constData()) != 0)
        fail("Cannot write file ", systemError(errno));
    temporary.setAutoRemove(false);
}

}  // namespace files
