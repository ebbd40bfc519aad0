/*
 * Reads a mount table, by default /proc/self/mounts or else the path given to setMountTableFile,
 * and lists where CDs and DVDs are mounted. parseMountTable splits each line into device, mount
 * point and type, decoding octal escapes. isOpticalMedium keeps an entry whose file-system type or
 * device name marks an optical medium. opticalMountPoints joins the two steps and keeps only mount
 * points that exist as folders, each once and sorted.
 */
#include "platform/shell/OpticalDrives.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace shell {
namespace {

// An empty path means the host's own table; setMountTableFile and mountTableFile share this value.
QString customTable;

// Mount tables escape blank, tab, newline and backslash as \ooo.
QString decodeField(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // A backslash needs three characters after it, all octal digits, to be decoded: "a\040b"
        // becomes "a b". A shorter or non-octal sequence is copied as it stands.
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = digits.size() == 3;
            for (char d : digits) ok = ok && d >= '0' && d <= '7';
            if (ok) {
                out.append(static_cast<char>(digits.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    // The decoded bytes are read as UTF-8, so an escaped name keeps its non-ASCII letters.
    return QString::fromUtf8(out);
}

}  // namespace

QList<MountEntry> parseMountTable(const QByteArray& text) {
    QList<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        // simplified() trims the line and collapses runs of blanks and tabs, so the fields split
        // on single spaces. Blanks inside names survive only because the table writes them as
        // \040.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Empty lines, lines with fewer than three fields and '#' comments are skipped. The
        // options and any later fields are ignored.
        if (fields.size() < 3 || fields[0].startsWith('#')) continue;
        entries.append(MountEntry{decodeField(fields[0]), decodeField(fields[1]), decodeField(fields[2])});
    }
    return entries;
}

bool isOpticalMedium(const MountEntry& entry) {
    // The pattern must match the whole device path: "/dev/sr0" and "/dev/cdrom" match, but
    // "/dev/sr0p1" does not.
    static const QRegularExpression device(
        QStringLiteral("^/dev/(sr\\d+|scd\\d+|cdrom\\d*|dvd\\d*|cdrw\\d*|dvdrw\\d*)$"));
    // Only the type is compared without regard to case; the device pattern is case-sensitive.
    const QString type = entry.fsType.toLower();
    return type == QLatin1String("iso9660") || type == QLatin1String("udf") || device.match(entry.device).hasMatch();
}

void setMountTableFile(const QString& path) { customTable = path; }

QString mountTableFile() { return customTable.isEmpty() ? QStringLiteral("/proc/self/mounts") : customTable; }

QStringList opticalMountPoints() {
    QFile table(mountTableFile());
    // An unreadable table yields an empty list rather than an error.
    if (!table.open(QIODevice::ReadOnly)) return {};
    QStringList points;
    for (const MountEntry& entry : parseMountTable(table.readAll()))
        if (isOpticalMedium(entry) && QFileInfo(entry.mountPoint).isDir() && !points.contains(entry.mountPoint))
            points.append(entry.mountPoint);
    points.sort();
    return points;
}

}  // namespace shell
