/*
 * Any text that tryToDouble accepts is written back with formatGeneral to 8 digits and must parse
 * again. The two formatFloat calls run only so that a crash would show; their results are unused.
 */
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto value = text::tryToDouble(input)) {
        // What the general format writes must read back.
        const QString written = text::formatGeneral(*value, 8);
        if (!text::tryToDouble(written)) __builtin_trap();
        text::formatFloat(*value, text::FloatFormat::Exponent, 3, 1);
        text::formatFloat(*value, text::FloatFormat::Fixed, 7, 3);
    }
    return 0;
}
