#pragma once
// Pictures on the installation media may be stored compressed in the old
// "SZDD" LZ format; an exported report gets them expanded.
#include <QByteArray>
#include <QString>

namespace frame {

// True when `bytes` start with the LZ format's signature.
bool isLzCompressed(const QByteArray& bytes);

// The expanded content of an LZ-compressed file; any other bytes come back
// unchanged. A file cut short gives what its data held.
QByteArray expandLz(const QByteArray& bytes);

// Copies `source` to `dest`, expanding an LZ-compressed source; false when
// either file cannot be used. `dest` is created, never overwritten, and a
// copy that cannot be written whole leaves no `dest` behind.
bool copyFileLZ(const QString& source, const QString& dest);

}  // namespace frame
