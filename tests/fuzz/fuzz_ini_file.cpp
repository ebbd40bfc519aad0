/*
 * Writes the fuzz bytes to an ini file in a temporary folder that is reused across runs, then
 * reads one key from it. The reader therefore parses arbitrary file content, and its result is
 * ignored.
 */
#include "platform/text/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath("fuzz.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    text::readIniString(path, "general", "working", "x");
    return 0;
}
