#include "frame/ConfigFile.h"

#include "frame/RecordCheck.h"
#include "platform/dialogs/DialogService.h"
#include "platform/files/AtomicWrite.h"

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

// "Error opening file <name>", with what is wrong when it is known.
void showOpenError(const QString& fileName, const QString& fault = {}) {
    const QString text = QStringLiteral("Error opening file ") + fileName;
    dialogs::showError(fault.isEmpty() ? text : text + QStringLiteral(": ") + fault);
}

QString moduleText(const QString& module) {
    return QStringLiteral("This file was created using the ") + module + QStringLiteral(" ") +
           QStringLiteral("Module. Use the ") + module + QStringLiteral(" Module to view this file.");
}

}  // namespace

QString foreignRecordMessage(ProgramKind thisProgram, std::uint8_t kindInFile) {
    if (kindInFile == thisProgram) return {};
    switch (kindInFile) {
    case pkCompression:
        return moduleText(QStringLiteral("Compression"));
    case pkBending:
        return moduleText(QStringLiteral("Beam Design"));
    case pkCombined:
        return moduleText(QStringLiteral("Beam-Column"));
    default:
        // An unknown kind is answered with the text of the other program that
        // reads most of the same fields.
        return moduleText(thisProgram == pkCombined ? QStringLiteral("Beam Design") : QStringLiteral("Beam-Column"));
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

namespace {

// An accepted record made ready to apply: the design record it becomes and
// the record the working variables are taken from (for a version-202 file
// the old block's own values, completed by the program).
struct PreparedCase {
    TConfigRecord config;
    TConfigRecord values;
    bool fromOld = false;
};

PreparedCase prepareCurrentRecord(const ProgramDescription& program, const TConfigRecord& record) {
    PreparedCase prepared{record, {}, false};
    if (program.repairRecord) program.repairRecord(prepared.config);
    prepared.values = prepared.config;
    return prepared;
}

PreparedCase prepareOldRecord(const ProgramDescription& program, const TConfigRecord& current,
                              const QByteArray& oldBytes) {
    TConfigRecord old = fromBytes(oldBytes.left(kOldConfigRecordSize));
    TConfigRecord config = overlayOldRecord(current, oldBytes);
    if (program.repairOldRecord) program.repairOldRecord(config, old);
    config.ShapeTableIndex = mapOldShapeTableIndex(old.ShapeTableIndex);
    config.Version = kCurrentVersion;  // a later save writes a current record
    return {config, old, true};
}

// An old file's working variables come from its own completed values, so
// they are checked as well; its table position only once renumbered.
QString preparedCaseFault(const ProgramDescription& program, const PreparedCase& prepared, const RecordLists& lists) {
    QString fault = recordFault(program, prepared.config, lists);
    if (fault.isEmpty() && prepared.fromOld) fault = valuesFault(program, prepared.values);
    return fault;
}

void applyPreparedCase(DesignState& state, const ProgramDescription& program, const PreparedCase& prepared) {
    state.Config = prepared.config;
    setUseMetric(state, prepared.config.MetricDesignations != 0);
    copyWorkingVariables(state, program, prepared.values, prepared.fromOld);
    if (!prepared.fromOld) {
        copyReportHeader(state, state.Config);
        return;
    }
    // An old record carries no report header; the bottom margin of a
    // converted case is 2.0 cm.
    TConfigRecord header = commonDefaults(program.programKind);
    header.PrintMargins = {3.8, 2.0, 2.0, 2.0};
    copyReportHeader(state, header);
}

}  // namespace

void ApplyConfig(DesignState& state, const ProgramDescription& program, const TConfigRecord& record) {
    applyPreparedCase(state, program, prepareCurrentRecord(program, record));
}

bool openConfigFile(DesignState& state, const ProgramDescription& program, const QString& fileName,
                    const std::function<void()>& applied, const RecordLists& lists, const CaseRollback& rollback) {
    const ConfigFileRead read = readConfigFile(fileName, program.programKind);
    const auto refuse = [&](const QString& fault) {
        showOpenError(fileName, fault);
        return false;
    };
    if (const QString fault = textLengthFault(read.bytes); !fault.isEmpty()) return refuse(fault);
    PreparedCase prepared;
    switch (read.kind) {
    case ConfigFileKind::Refused:
        return false;
    case ConfigFileKind::Current:
        prepared = prepareCurrentRecord(program, fromBytes(read.bytes));
        break;
    case ConfigFileKind::Old:
        prepared = prepareOldRecord(program, state.Config, read.bytes);
        break;
    }
    // Applied whole or not at all: one impossible number refuses the file
    // before anything of it reaches the design case.
    if (const QString fault = preparedCaseFault(program, prepared, lists); !fault.isEmpty()) return refuse(fault);
    const DesignState held = state;
    if (rollback.keep) rollback.keep();
    applyPreparedCase(state, program, prepared);
    if (applied) {
        // The first computation of the new case failed: the case held before
        // comes back whole, so nothing of the new one stays under its name.
        const auto fallBack = [&](const QString& failure) {
            state = held;
            if (rollback.restore) rollback.restore();
            return refuse(dialogs::defaultErrorText(failure));
        };
        try {
            applied();
        } catch (const std::exception& e) {
            return fallBack(QString::fromUtf8(e.what()));
        } catch (...) {
            return fallBack(QStringLiteral("Unknown error"));
        }
    }
    state.IsUntitled = false;
    state.WorkDir = folderOf(fileName);
    return true;
}

QString untitledCaption(const ProgramDescription& program) {
    return program.captionTitle + QStringLiteral(" - Default");
}

QString configCaption(const ProgramDescription& program, const QString& fileName) {
    return program.captionTitle + QStringLiteral(" - ") + QFileInfo(fileName).completeBaseName();
}

QString folderOf(const QString& fileName) {
    QString folder = QFileInfo(fileName).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

void writeConfigFile(const QString& fileName, const TConfigRecord& record) {
    files::writeAtomically(fileName, toBytes(record));
}

void saveConfigFile(DesignState& state, const ProgramDescription& program, const QString& fileName,
                    const std::function<void()>& saveState) {
    state.Config.MetricDesignations = state.UseMetric ? 1 : 0;
    if (saveState) saveState();
    // What the program would refuse to open is not written.
    if (const QString fault = recordFault(program, state.Config); !fault.isEmpty())
        throw ConfigWriteError(
            (QStringLiteral("Error saving file ") + fileName + QStringLiteral(": ") + fault).toStdString());
    writeConfigFile(fileName, state.Config);
    state.WorkDir = folderOf(fileName);
    state.IsUntitled = false;
}

}  // namespace frame
