// Any template text, any tag, value, block parameter and choice: the text
// work of the report engine ends, loses nothing outside the blocks it
// reduces, and never crashes. The picture scan of the export and the LZ
// expansion of its pictures get the same bytes.
#include "frame/LzExpand.h"
#include "frame/ReportExport.h"
#include "frame/ReportText.h"

#include <QString>

#include <cstdint>

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // First byte: the choice k (-2 .. 13); second: length of the tag/param.
    const int k = int(data[0] % 16) - 2;
    const std::size_t keyLength = std::min<std::size_t>(data[1] % 12, size - 2);
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));
    const QString key = QString::fromLatin1(bytes.left(static_cast<qsizetype>(keyLength)));
    const QString text = frame::templateText(bytes.mid(static_cast<qsizetype>(keyLength)));

    const QString replaced = frame::replaceAll(key, QStringLiteral("<{v}>"), text);
    if (key.isEmpty() || !text.contains(key)) check(replaced == text);
    check(frame::replaceAll(key, key, text) == text);

    const QString reduced = frame::selectAlternativeAll(key, k, text);
    check(reduced.size() <= text.size());
    if (!text.contains(QLatin1Char('{') + key)) check(reduced == text);
    // What comes before the first block is kept as it is.
    const qsizetype first = text.indexOf(QLatin1Char('{') + key);
    if (first >= 0) check(reduced.left(first) == text.left(first));

    const QList<frame::PictureReference> references = frame::findPictureReferences(text);
    qsizetype last = 0;
    for (const frame::PictureReference& r : references) {
        check(r.start >= last && r.length >= 0 && r.start + r.length <= text.size());
        last = r.start + r.length;
    }
    const QString exported = frame::exportedReportText(text, references);
    if (references.isEmpty()) check(exported == text);

    const QByteArray expanded = frame::expandLz(bytes);
    if (!frame::isLzCompressed(bytes))
        check(expanded == bytes);
    else
        check(expanded.size() <= (bytes.size() - 14) * 9);
    return 0;
}
