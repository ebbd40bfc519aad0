/*
 * Does folder arithmetic for the install tree. It walks up a folder path by counting separators
 * from its end, makes a command-line file absolute, and reads the working folder from the CD
 * configuration file. Input may use "/" or "\" as separators. A colon at index 1 after a letter
 * also counts as one.
 */
#include "frame/Paths.h"

#include "platform/text/IniFile.h"

#include <QDir>

namespace frame {
namespace {

bool isDriveColon(const QString& path, int index) {
    return index == 1 && path[1] == QLatin1Char(':') && path[0].isLetter();
}

bool isSeparator(const QString& path, int index) {
    const QChar c = path[index];
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || isDriveColon(path, index);
}

}  // namespace

QString UpDirs(const QString& path, int levels) {
    if (path.isEmpty()) return path;
    QString folder = path;
    // Appending a separator guarantees there is a trailing separator at `last`, which the loop
    // skips and the result reuses.
    if (!isSeparator(folder, folder.size() - 1)) folder += QDir::separator();

    int last = folder.size() - 1;  // the trailing separator
    int cut = last;
    int found = 0;
    // Scans leftward from just before the trailing separator and stops at the `levels`-th
    // separator found. For example, "C:\a\b\c\" with levels 2 finds separators at 6 and then 4.
    // The cut is at 4, and "C:\a" plus the trailing "\" gives "C:\a\". With fewer separators than
    // levels, the cut stays at the leftmost separator found.
    for (int i = last - 1; i >= 0 && found < levels; --i) {
        if (isSeparator(folder, i)) {
            cut = i;
            ++found;
        }
    }
    return folder.left(cut) + folder.back();
}

QString commandLineFile(const QString& argument) {
    if (argument.isEmpty()) return argument;
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(argument));
}

QString cdWorkingFolder(const QString& root) {
    QString working = text::readIniString(root + QStringLiteral("cd_vesk.ini"), QStringLiteral("general"),
                                          QStringLiteral("working"), QString());
    working.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty or relative entry is joined to `root`, so a missing file or key yields `root`
    // itself.
    QString folder = QDir::isAbsolutePath(working) ? working : root + working;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return QDir::toNativeSeparators(folder);
}

}  // namespace frame
