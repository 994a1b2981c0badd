#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// What names a file system for as long as it lives, whatever device number it is mounted under
// this time (a replugged USB stick, a disk image attached to another loop device): its UUID, where
// it has one. Empty where it has none that can be read without privileges; such a file system is
// then known by its device number alone.
namespace qb::FileSystemName {

// Where udev names block devices by their file systems' UUIDs.
inline const QString kUdevNames = QStringLiteral("/dev/disk/by-uuid");

// The name of the file system `fd` (any open file, `device` its st_dev) is on: the id the kernel
// derives from the file system's UUID (ext2/3/4, btrfs, tmpfs), else the UUID udev names its
// block device by.
QByteArray of(int fd, dev_t device);
// The UUID `names` (as udev keeps them: links named by UUID to block devices) gives the block
// device `device`; empty where none.
QByteArray ofBlockDevice(dev_t device, const QString& names = kUdevNames);

} // namespace qb::FileSystemName
