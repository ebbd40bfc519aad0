#pragma once
// Folder arithmetic of the install tree. Paths use the host's separator; "\"
// and "/" are both accepted in what is read.
#include <QString>

namespace frame {

// The folder `levels` levels above the folder `path` (which ends with a
// separator), ending with the separator `path` ends with. A drive colon
// ("X:") counts as a separator. A path without a trailing separator is taken
// as the folder it names.
QString UpDirs(const QString& path, int levels);

// A file named on the command line, made absolute against the current folder,
// so that it still names the same file after the main window has made the
// program's folder current. The empty text stays empty.
QString commandLineFile(const QString& argument);

// The working folder named by the CD configuration file at the top of the
// install tree `root`: [general] working=..., relative to `root` unless it is
// absolute; `root` itself when the file or the key is missing. Ends with a
// separator.
QString cdWorkingFolder(const QString& root);

}  // namespace frame
