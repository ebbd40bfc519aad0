// Any bytes given as a configuration file are either accepted as a design case
// or refused with the file messages, leaving the case as it was; never a crash.
// An accepted case holds only numbers the program can work with.
#include "beam_column/TarvoxProgram.h"
#include "beam_column/TarvoxRecord.h"
#include "frame/ConfigFile.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    static dialogs::RecordingDialogs boxes;
    static const frame::ProgramDescription program = beam_column::tarvoxProgram();
    const QString path = dir.filePath(QStringLiteral("fuzz.cfg"));
    if (size == 0) return 0;
    // The first byte chooses the file: the other bytes as they are, or laid
    // over a current or an old record after its version word, so that the
    // accepting paths are reached without a seed corpus.
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QByteArray bytes = input;
    if (data[0] % 3 != 0) {
        frame::TConfigRecord base = beam_column::beamColumnDefaults();
        if (data[0] % 3 == 2) base.Version = frame::kOldVersion;
        bytes = frame::toBytes(base);
        if (data[0] % 3 == 2) bytes.truncate(frame::kOldConfigRecordSize);
        if (bytes.size() < 4 + input.size()) bytes.resize(4 + input.size());
        bytes.replace(4, input.size(), input);
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(bytes);
    }

    // Decoding and encoding settle after one pass.
    const QByteArray once = frame::toBytes(frame::fromBytes(bytes));
    check(once.size() == frame::kConfigRecordSize);
    check(frame::toBytes(frame::fromBytes(once)) == once);

    boxes.clear();
    frame::DesignState state(program);
    const QByteArray before = frame::toBytes(state.Config);
    bool applied = false;
    const bool accepted = frame::openConfigFile(state, program, path, [&] { applied = true; });

    if (accepted) {
        check(applied && boxes.boxes.isEmpty());
        check(!state.IsUntitled && state.Config.Version == frame::kCurrentVersion);
        check(frame::toBytes(state.Config).size() == frame::kConfigRecordSize);
        // Only numbers the program can work with reach the design case.
        check(frame::recordFault(program, state.Config).isEmpty());
        for (const frame::DesignInput& input : program.inputs)
            if (input.member) check(std::isfinite(state.*input.member));
        return 0;
    }
    const QStringList allowed = {
        frame::foreignRecordMessage(frame::pkCombined, frame::pkCompression),
        frame::foreignRecordMessage(frame::pkCombined, frame::pkBending),
        QStringLiteral("Error reading file ") + path,
    };
    const QStringList texts = boxes.texts();
    check(!applied && state.IsUntitled && frame::toBytes(state.Config) == before);
    check(!texts.isEmpty() && texts.size() <= 2);
    const QString openError = QStringLiteral("Error opening file ") + path;
    // A record holding an impossible number: one message that says which.
    if (texts.size() == 1 && texts.first().startsWith(openError + QStringLiteral(": "))) return 0;
    check(texts.last() == openError);
    if (texts.size() == 2) check(allowed.contains(texts.first()));
    return 0;
}
