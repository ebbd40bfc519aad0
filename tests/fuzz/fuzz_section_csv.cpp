// The shapes file reader and the table builder on arbitrary bytes: any input
// either builds tables or raises ImportError, never anything worse.
#include "sections/CsvReader.h"
#include "sections/ImportError.h"
#include "sections/ShapeTables.h"
#include "sections/SourceTable.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const sections::SourceTable source(sections::parseCsv(bytes, "fuzz.csv"));
        sections::buildShapeTables(source);
    } catch (const sections::ImportError&) {
    }
    return 0;
}
