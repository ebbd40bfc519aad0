#include "frame/ConfigFile.h"

#include "platform/dialogs/DialogService.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace frame {

namespace {

// Up to `count` bytes from the start of an open file; fewer when the file is
// shorter or a read fails.
QByteArray readUpTo(QFile& file, qint64 count) {
    QByteArray bytes;
    while (bytes.size() < count) {
        const QByteArray chunk = file.read(count - bytes.size());
        if (chunk.isEmpty()) break;
        bytes.append(chunk);
    }
    return bytes;
}

std::int32_t versionOf(const QByteArray& bytes) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4 && i < bytes.size(); ++i) {
        bits |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

void showOpenError(const QString& fileName) {
    dialogs::showError(QStringLiteral("Error opening file ") + fileName);
}

QString moduleText(const QString& module) {
    return QStringLiteral("This file was created using the ") + module + QStringLiteral(" ") +
           QStringLiteral("Module. Use the ") + module + QStringLiteral(" Module to view this file.");
}

std::string utf8(const QString& text) { return text.toStdString(); }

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

QString foreignRecordMessage(ProgramKind thisProgram, std::uint8_t kindInFile) {
    if (kindInFile == thisProgram) return {};
    switch (kindInFile) {
    case pkCompression: return moduleText(QStringLiteral("Compression"));
    case pkBending: return moduleText(QStringLiteral("Beam Design"));
    case pkCombined: return moduleText(QStringLiteral("Beam-Column"));
    default:
        // An unknown kind is answered with the text of the other program that
        // reads most of the same fields.
        return moduleText(thisProgram == pkCombined ? QStringLiteral("Beam Design")
                                                    : QStringLiteral("Beam-Column"));
    }
}

ConfigFileRead readConfigFile(const QString& fileName, ProgramKind thisProgram) {
    // A current record; a failure here is not reported, the old-version read
    // below reports it.
    if (!fileName.isEmpty()) {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = readUpTo(file, kConfigRecordSize);
            if (bytes.size() == kConfigRecordSize && versionOf(bytes) == kCurrentVersion) {
                const auto kind = static_cast<std::uint8_t>(bytes[offsets::ProgramKind]);
                if (kind == thisProgram) return {ConfigFileKind::Current, bytes};
                dialogs::showError(foreignRecordMessage(thisProgram, kind));
            }
        }
    }

    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        showOpenError(fileName);
        return {};
    }
    const QByteArray old = readUpTo(file, kOldConfigRecordSize);
    if (old.size() < kOldConfigRecordSize) {
        dialogs::showError(QStringLiteral("Error reading file ") + fileName);
        showOpenError(fileName);
        return {};
    }
    if (versionOf(old) != kOldVersion) {
        showOpenError(fileName);
        return {};
    }
    return {ConfigFileKind::Old, old};
}

void ApplyConfig(DesignState& state, const TConfigRecord& record) {
    state.Config = record;
    setUseMetric(state, record.MetricDesignations != 0);
    repairMissingFactors(state.Config);
    copyWorkingVariables(state, state.Config);
    copyReportHeader(state, state.Config);
}

void ApplyOldConfig(DesignState& state, const QByteArray& oldBytes) {
    TConfigRecord old = fromBytes(oldBytes.left(kOldConfigRecordSize));
    TConfigRecord config = overlayOldRecord(state.Config, oldBytes);
    repairMissingFactors(config);
    completeOldValues(old);
    config.ShapeTableIndex = mapOldShapeTableIndex(old.ShapeTableIndex);
    config.Version = kCurrentVersion;  // a later save writes a current record
    state.Config = config;

    setUseMetric(state, config.MetricDesignations != 0);
    copyWorkingVariables(state, old);
    // An old record carries no report header; the bottom margin of a
    // converted case is 2.0 cm.
    TConfigRecord header = beamColumnDefaults();
    header.PrintMargins = {3.8, 2.0, 2.0, 2.0};
    copyReportHeader(state, header);
}

bool openConfigFile(DesignState& state, const QString& fileName, const std::function<void()>& applied) {
    const ConfigFileRead read = readConfigFile(fileName, pkCombined);
    switch (read.kind) {
    case ConfigFileKind::Refused: return false;
    case ConfigFileKind::Current: ApplyConfig(state, fromBytes(read.bytes)); break;
    case ConfigFileKind::Old: ApplyOldConfig(state, read.bytes); break;
    }
    if (applied) applied();
    state.IsUntitled = false;
    state.WorkDir = folderOf(fileName);
    return true;
}

QString untitledCaption() { return QStringLiteral("Beam-Column Design - Default"); }

QString configCaption(const QString& fileName) {
    return QStringLiteral("Beam-Column Design - ") + QFileInfo(fileName).completeBaseName();
}

QString folderOf(const QString& fileName) {
    QString folder = QFileInfo(fileName).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

void writeConfigFile(const QString& fileName, const TConfigRecord& record) {
    const QByteArray bytes = toBytes(record);
    const auto fail = [&](const char* what, const QString& cause) {
        throw ConfigWriteError(utf8(QString::fromLatin1(what) + fileName + QStringLiteral(": ") + cause));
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

    // The new file gets the permissions of the file it replaces, or those of
    // any new file.
    ::fchmod(fd, targetInfo.exists() ? modeOf(target) : newFileMode());
    const QString temporaryName = temporary.fileName();
    temporary.close();
    if (::rename(QFile::encodeName(temporaryName).constData(), QFile::encodeName(target).constData()) != 0) {
        fail("Cannot write file ", systemError(errno));
    }
    temporary.setAutoRemove(false);
}

void saveConfigFile(DesignState& state, const QString& fileName, const std::function<void()>& saveState) {
    state.Config.MetricDesignations = state.UseMetric ? 1 : 0;
    if (saveState) saveState();
    writeConfigFile(fileName, state.Config);
    state.WorkDir = folderOf(fileName);
    state.IsUntitled = false;
}

}  // namespace frame
