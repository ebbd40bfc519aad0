/*
 * Expands files in the LZ-compressed format and copies files through that expansion. expandLz
 * reads flag bytes after the 14-byte header. Each set bit copies one literal byte. Each clear bit
 * reads a two-byte reference into a 4096-byte ring window that every output byte also enters.
 * copyFileLZ reads the whole source, expands it and writes it to a newly created destination.
 */
#include "frame/LzExpand.h"

#include <QFile>

#include <array>

namespace frame {

namespace {

constexpr char kSignature[] = {'S', 'Z', 'D', 'D', '\x88', '\xF0', '\x27', '\x33'};
// Signature, method byte, last character of the name, expanded size.
constexpr qsizetype kHeaderSize = 14;
constexpr int kWindowSize = 4096;

}  // namespace

bool isLzCompressed(const QByteArray& bytes) {
    return bytes.size() >= kHeaderSize && bytes.startsWith(QByteArray(kSignature, sizeof kSignature));
}

QByteArray expandLz(const QByteArray& bytes) {
    if (!isLzCompressed(bytes)) return bytes;
    std::array<char, kWindowSize> window;
    window.fill(' ');
    // Writing starts 16 bytes before the window's end, over a window filled with spaces, so a
    // reference to a position not yet written gives spaces.
    int position = kWindowSize - 16;
    QByteArray out;
    out.reserve(bytes.size() * 2);
    const auto put = [&](char c) {
        out.append(c);
        window[position] = c;
        position = (position + 1) & (kWindowSize - 1);
    };
    qsizetype in = kHeaderSize;
    while (in < bytes.size()) {
        const auto flags = static_cast<unsigned char>(bytes[in++]);
        // The bit loop also stops at the input's end, so a last flag byte with fewer than eight
        // items is accepted.
        for (int bit = 0; bit < 8 && in < bytes.size(); ++bit) {
            if (flags & (1u << bit)) {
                put(bytes[in++]);
                continue;
            }
            // A reference needs two bytes; when only one is left, the output so far is returned.
            if (in + 1 >= bytes.size()) return out;
            const auto low = static_cast<unsigned char>(bytes[in]);
            const auto high = static_cast<unsigned char>(bytes[in + 1]);
            in += 2;
            // Example: low 0x34 and high 0x12 give from = 0x34 | 0x100 = 0x134 (308) and length 2
            // + 3 = 5 bytes.
            int from = low | ((high & 0xF0) << 4);
            const int length = (high & 0x0F) + 3;
            for (int i = 0; i < length; ++i) {
                put(window[from]);
                from = (from + 1) & (kWindowSize - 1);
            }
        }
    }
    return out;
}

bool copyFileLZ(const QString& source, const QString& dest) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    QFile out(dest);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const QByteArray expanded = expandLz(bytes);
    // Flushed here, so that a short write (a full disk) is seen and no cut
    // picture stays to be taken for a copy by the next export.
    if (out.write(expanded) != expanded.size() || !out.flush()) {
        out.close();
        out.remove();
        return false;
    }
    return true;
}

}  // namespace frame
