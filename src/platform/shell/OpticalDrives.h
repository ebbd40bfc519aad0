#pragma once
// Mounted optical media (CD-ROM, DVD) found in the host's mount table. Tests
// point the reader at a fake table of their own.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

struct MountEntry {
    QString device;
    QString mountPoint;
    QString fsType;
};

// Parses mount-table text (device, mount point, type, options ... per line);
// the octal escapes of blanks and the like (\040) are decoded.
QList<MountEntry> parseMountTable(const QByteArray& text);

// An optical medium: a CD or DVD file system, or a CD/DVD device.
bool isOpticalMedium(const MountEntry& entry);

// The mount table read by opticalMountPoints(); an empty path restores the
// host's own (/proc/self/mounts).
void setMountTableFile(const QString& path);
QString mountTableFile();

// The existing mount points of optical media, sorted, each once. An unreadable
// mount table gives none.
QStringList opticalMountPoints();

}  // namespace shell
