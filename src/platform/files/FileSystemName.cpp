#include "platform/files/FileSystemName.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace qb::FileSystemName {
namespace {

// File systems whose statfs id the kernel derives from their UUID, not from the device they are on
// (which changes with the device number). Others may give the device's, or nothing.
constexpr std::array<__fsword_t, 3> kIdFromUuid{
    0xEF53,     // ext2, ext3, ext4
    0x9123683E, // btrfs (each subvolume its own, as its inode numbers are)
    0x01021994, // tmpfs: a new one each mount, as its files are
};

QByteArray kernelIdOf(int fd) {
    struct statfs status {};
    if (::fstatfs(fd, &status) != 0 ||
        std::find(kIdFromUuid.cbegin(), kIdFromUuid.cend(), status.f_type) == kIdFromUuid.cend()) {
        return {};
    }
    const quint64 id = quint64(quint32(status.f_fsid.__val[0])) | quint64(quint32(status.f_fsid.__val[1]))
                                                                      << 32;
    return id == 0 ? QByteArray() : "fsid:" + QByteArray::number(id, 16);
}

} // namespace

QByteArray of(int fd, dev_t device) {
    const QByteArray kernelId = kernelIdOf(fd);
    return kernelId.isEmpty() ? ofBlockDevice(device) : kernelId;
}

QByteArray ofBlockDevice(dev_t device, const QString& names) {
    // Anonymous devices (major 0) are no block devices: network and FUSE file systems, btrfs.
    if (major(device) == 0) {
        return {};
    }
    const QDir folder(names);
    for (const QString& uuid : folder.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        struct stat status {};
        if (::stat(QFile::encodeName(folder.filePath(uuid)).constData(), &status) == 0 &&
            S_ISBLK(status.st_mode) && status.st_rdev == device) {
            return "uuid:" + uuid.toUtf8();
        }
    }
    return {};
}

} // namespace qb::FileSystemName
