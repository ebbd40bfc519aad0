// The engine configuration text from arbitrary bytes: parsed or refused with
// the database error; what parses is written and read back unchanged.
#include "platform/db/DatabaseError.h"
#include "platform/db/EngineConfig.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const db::EngineConfig config = db::EngineConfig::parse(text, "fuzz");
        const db::EngineConfig again = db::EngineConfig::parse(config.toText(), "fuzz");
        if (again.toText() != config.toText()) __builtin_trap();
        for (const QString& alias : config.aliasNames()) (void)config.aliasParameter(alias, "PATH");
    } catch (const db::DatabaseError&) {
    }
    return 0;
}
