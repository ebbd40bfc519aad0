#pragma once
// Configuration files (".cfg"): one design record written as one block. The
// reading shows its messages through the dialog service and changes nothing
// unless the file is accepted; the writing goes through a temporary file
// beside the target, so a failed save never leaves a truncated file.
#include "frame/ConfigRecord.h"
#include "frame/DesignState.h"
#include "frame/ProgramDescription.h"
#include "frame/RecordCheck.h"
#include "platform/files/AtomicWrite.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

namespace frame {

enum class ConfigFileKind { Refused, Current, Old };

struct ConfigFileRead {
    ConfigFileKind kind = ConfigFileKind::Refused;
    // Current: the 1296 bytes read; Old: the 768 bytes read; Refused: empty.
    QByteArray bytes;
};

// Reads `fileName` for the program `thisProgram` and shows every message of a
// refusal ("Error" caption, error icon): the text for another program's
// current record, "Error reading file " + name, "Error opening file " + name.
// A current record of this program is accepted; otherwise the first 768 bytes
// are accepted when they hold version 202. Names are shown whole.
ConfigFileRead readConfigFile(const QString& fileName, ProgramKind thisProgram);

// The message for a current record written by another program; empty when
// `kindInFile` is `thisProgram`.
QString foreignRecordMessage(ProgramKind thisProgram, std::uint8_t kindInFile);

// Makes an accepted current record the design case: Config := record,
// UseMetric and NameField from it, the program's repairs, the working
// variables and the report header and margins.
void ApplyConfig(DesignState& state, const ProgramDescription& program, const TConfigRecord& record);

// What the window does to put back the case it held when the first
// computation of an opened case fails.
struct CaseRollback {
    std::function<void()> keep;
    std::function<void()> restore;
};

// Open: reads the file for the program's kind; when it is accepted, applies
// it to `state`, calls `applied` (the main window sets its metric menu check
// and sends the load messages, which compute the case for the first time),
// then marks it as the open file: IsUntitled false, WorkDir its folder.
// Returns true when accepted. A refused file leaves `state` untouched and
// does not call `applied`.
// A case is taken whole or not at all: `rollback.keep` runs just before an
// accepted record is applied (the window keeps what its forms show); when
// `applied` throws, `state` is put back as it was, `rollback.restore` brings
// the forms back onto that case, and the one message "Error opening file " +
// name + ": " + what failed is shown; the result is false and the file is not
// the open file.
// An accepted current record makes Config, UseMetric, NameField, the
// working variables and the report header and margins, after the program's
// repairs. An accepted version-202 record replaces the first 768 bytes of
// Config; the program repairs the record and completes the old values, the
// shape-table position is renumbered, the report header and margins reset
// (bottom margin 2.0), and Config is marked version 300.
// A record the program cannot apply (a text longer than its field, or see
// recordFault; `lists` are the lists the open window knows) is refused with
// the one message "Error opening file " + name + ": " + what is wrong.
bool openConfigFile(DesignState& state, const ProgramDescription& program, const QString& fileName,
                    const std::function<void()>& applied = {}, const RecordLists& lists = {},
                    const CaseRollback& rollback = {});

// The main window's caption: untitled, and for an opened or saved file (its
// name without folder and extension).
QString untitledCaption(const ProgramDescription& program);
QString configCaption(const ProgramDescription& program, const QString& fileName);
// The folder of a file, ending with a separator.
QString folderOf(const QString& fileName);

// A configuration file could not be created, written or put in place. The
// message names the file and the cause.
using ConfigWriteError = files::WriteError;

// Writes the 1296 bytes of `record` to a temporary file beside `fileName` and
// renames it over `fileName` once complete. Throws ConfigWriteError (or
// std::overflow_error for a margin too large to store); the target is then
// as it was.
void writeConfigFile(const QString& fileName, const TConfigRecord& record);

// SaveConfigFile after the caption has been set: MetricDesignations :=
// UseMetric; `saveState` (the main window sends the save messages, so that
// the forms write into Config); the file is written; then WorkDir := its
// folder and IsUntitled := false. A write error propagates and leaves WorkDir
// and IsUntitled as they were. So does a record that `program` would refuse
// to open (ConfigWriteError "Error saving file <name>: <what is wrong>"):
// nothing is written then.
void saveConfigFile(DesignState& state, const ProgramDescription& program, const QString& fileName,
                    const std::function<void()>& saveState = {});

}  // namespace frame
