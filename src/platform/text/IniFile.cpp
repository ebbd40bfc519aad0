/*
 * Scans the file line by line and remembers whether the current section header matches. It returns
 * the value of the first matching key in a matching section, or the default if none is found.
 */
#include "platform/text/IniFile.h"

#include <QFile>
#include <QTextStream>

namespace text {

QString readIniString(const QString& path, const QString& section, const QString& key, const QString& defaultValue) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return defaultValue;
    QTextStream in(&file);
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Only ';' starts a comment here; a '#' line is read as an ordinary line.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            // A header with no ']' uses the rest of the line, so "[Main" names the section "Main".
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            // A section may occur more than once; each header re-evaluates the match.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection) continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        // The first matching key wins and ends the scan.
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) continue;
        QString value = line.mid(eq + 1).trimmed();
        // Only a matching pair of quotes is stripped: "'abc'" gives abc, while "'abc\"" stays as
        // written.
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return defaultValue;
}

}  // namespace text
