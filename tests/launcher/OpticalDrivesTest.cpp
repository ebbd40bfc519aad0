/*
 * Tests how the optical-drive lookup reads a mount table, picks optical media from it and finds a
 * file on them. FakeMountTable writes a table into a temporary folder and points setMountTableFile
 * at it for its lifetime. Its destructor clears the setting, after which the host's own table is
 * read again. GetCDDrives lists the optical mount points, and FindOnCD joins a requested path to
 * each of them in turn.
 */
#include "platform/shell/OpticalDrives.h"

#include "common/TestSupport.h"
#include "launcher/kvStr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Points the optical-media lookup at a fake mount table for one test.
class FakeMountTable {
public:
    explicit FakeMountTable(const QByteArray& text) {
        shell::setMountTableFile(testsupport::writeFile(dir.filePath("mounts"), text));
    }
    ~FakeMountTable() { shell::setMountTableFile(QString()); }
    QTemporaryDir dir;
};

}  // namespace

TEST(OpticalDrives, ParsesTheMountTableAndDecodesEscapes) {
    // Blank lines and lines with too few fields are skipped, and octal escapes in the mount point
    // are decoded, so "\040" becomes a space.
    const auto entries = shell::parseMountTable(
        "/dev/sda1 / ext4 rw,relatime 0 0\n"
        "/dev/sr0 /media/user/MERLIX\\0402002 iso9660 ro,nosuid 0 0\n"
        "\n"
        "broken-line\n");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].device, "/dev/sr0");
    EXPECT_EQ(entries[1].mountPoint, "/media/user/MERLIX 2002");
    EXPECT_EQ(entries[1].fsType, "iso9660");
}

TEST(OpticalDrives, RecognisesOpticalFileSystemsAndDevices) {
    const struct {
        const char* device;
        const char* type;
        bool optical;
    } cases[] = {
        {"/dev/sr0", "iso9660", true}, {"/dev/sr1", "udf", true},    {"/dev/loop3", "iso9660", true},
        {"/dev/sr0", "auto", true},    {"/dev/cdrom", "vfat", true}, {"/dev/sda1", "ext4", false},
        {"tmpfs", "tmpfs", false},     {"/dev/sdb1", "vfat", false},
    };
    // A medium counts as optical by its file-system type or by a CD device name: "auto" on
    // /dev/sr0 and vfat on /dev/cdrom both count, while vfat on a disk partition does not.
    for (const auto& c : cases)
        EXPECT_EQ(shell::isOpticalMedium({c.device, "/m", c.type}), c.optical) << c.device << " " << c.type;
}

TEST(OpticalDrives, NoOpticalMediumGivesNoDrivesAndNoFile) {
    FakeMountTable table("/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n");
    EXPECT_TRUE(kv::GetCDDrives().isEmpty());
    // With no optical entry there is nowhere to search, so FindOnCD returns an empty string.
    EXPECT_EQ(kv::FindOnCD("\\media\\welcome.html"), QString());
}

TEST(OpticalDrives, UnreadableMountTableGivesNoDrives) {
    // An unreadable table yields an empty list rather than an error. The path is reset by hand
    // here because no FakeMountTable owns it.
    shell::setMountTableFile("/nonexistent/mounts");
    EXPECT_TRUE(kv::GetCDDrives().isEmpty());
    shell::setMountTableFile(QString());
}

TEST(OpticalDrives, FindOnCdSearchesTheDrivesInOrderAndTheFirstHolderWins) {
    QTemporaryDir media;
    const QString b = media.filePath("b-disc"), c = media.filePath("c-disc"), a = media.filePath("a-disc");
    QDir().mkpath(a);
    testsupport::writeFile(b + "/media/welcome.html", "b");
    testsupport::writeFile(c + "/media/welcome.html", "c");
    // Listed out of order, one of them twice, one missing folder, one hard disc holding the file.
    FakeMountTable table(QByteArray("/dev/sda1 ") + media.path().toUtf8() + " ext4 rw 0 0\n" + "/dev/sr1 " +
                         c.toUtf8() + " iso9660 ro 0 0\n" + "/dev/sr0 " + b.toUtf8() + " udf ro 0 0\n" + "/dev/sr0 " +
                         b.toUtf8() + " udf ro 0 0\n" + "/dev/sr2 " + media.filePath("gone").toUtf8() +
                         " iso9660 ro 0 0\n" + "/dev/sr3 " + a.toUtf8() + " iso9660 ro 0 0\n");
    // The hard-disk entry, the repeated /dev/sr0 line and the folder that doesn't exist are
    // dropped, and the rest come in mount-point order rather than table order.
    EXPECT_EQ(kv::GetCDDrives(), QStringList({a, b, c}));
    // The a disc is searched first but lacks the file, so b wins over c. Backslashes and slashes
    // in the request both work, and the result uses host separators.
    EXPECT_EQ(kv::FindOnCD("\\media\\welcome.html"), QDir::toNativeSeparators(b + "/media/welcome.html"));
    EXPECT_EQ(kv::FindOnCD("/media/welcome.html"), QDir::toNativeSeparators(b + "/media/welcome.html"));
    EXPECT_EQ(kv::FindOnCD("\\media"), QString());  // a folder is not a file
    EXPECT_EQ(kv::FindOnCD("\\missing.html"), QString());
    // An empty request finds nothing, even though each drive's root exists.
    EXPECT_EQ(kv::FindOnCD(""), QString());
}

TEST(OpticalDrives, TheHostMountTableIsReadable) {
    // Whatever the machine has mounted, reading the real table must work.
    EXPECT_NO_THROW(kv::GetCDDrives());
    EXPECT_EQ(shell::mountTableFile(), "/proc/self/mounts");
}
