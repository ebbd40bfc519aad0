#pragma once
// Replacing a file's contents so that it is never left half written: the
// bytes go to a temporary file beside the target, which is renamed over the
// target only when every byte is written and synced.
#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace files {

// The file could not be created, written or put in place. The message is
// "Cannot create file <name>: <cause>" or "Cannot write file <name>: <cause>".
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `bytes` as the new contents of `fileName`. A symbolic link is
// replaced through its target; the new file keeps the permissions of the file
// it replaces; a file that may not be written (read-only) is refused rather
// than replaced. On any error the target is as it was.
void writeAtomically(const QString& fileName, const QByteArray& bytes);

}  // namespace files
