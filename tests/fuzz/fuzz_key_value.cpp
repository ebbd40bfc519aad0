// Key=value files as the launcher and the alias utility read them, and the
// path and field helpers on every pair read.
#include "launcher/OInfo.h"
#include "launcher/kvStr.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kv::TInfo info;
    try {
        info.LoadFromBytes(bytes, QStringLiteral("fuzz.dat"));
    } catch (const kv::InfoFileError&) {
        if (info.Count() != kv::TInfo::Capacity) std::abort();
    }
    if (info.Count() < 0 || info.Count() > kv::TInfo::Capacity) std::abort();
    for (int i = 0; i < info.Count(); ++i) {
        const QString& key = info.keyAt(i);
        const QString found = info.GetValue(key);
        // The first pair of an equal key answers; it may be an earlier one.
        int first = 0;
        while (!kv::TInfo::sameKey(info.keyAt(first), key)) ++first;
        if (found != info.valueAt(first)) std::abort();
        if (key.contains(QLatin1Char('=')) || info.valueAt(i).contains(QLatin1Char('='))) std::abort();

        const QString path = kv::CleanPath(info.valueAt(i));
        const QString sep(QDir::separator());
        if (path.indexOf(sep + sep, 1) >= 0) std::abort();
        (void)kv::ExtractDir(path);
        const int tokens = kv::CountTokens(key, QLatin1Char(';'));
        for (int n = 0; n <= tokens + 1; ++n) (void)kv::GetToken(key, n, QLatin1Char(';'));
    }
    return 0;
}
