#pragma once
// Reading one value of an INI file: section and key compared without regard
// to letter case, blanks around keys and values trimmed, the default returned
// when the file, the section or the key is missing.
#include <QString>

namespace text {

QString readIniString(const QString& path, const QString& section, const QString& key, const QString& defaultValue);

}  // namespace text
