#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <optional>
#include <sys/stat.h>

namespace qb {

// Which file a path named when it was looked at. Compared later, it tells whether a path still
// leads to that very file, whatever was renamed or swapped in between.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    // What names its file system for as long as that lives (FileSystemName), where it was asked and
    // the file system has such a name: a drive back under another device number is the same drive.
    QByteArray fileSystem = {};

    static FileIdentity of(const struct stat& status) { return {status.st_dev, status.st_ino, {}}; }
    // By the file systems' lasting names where both have one, else by the device numbers (an
    // identity an earlier version noted, or one asked without it).
    static bool onSameFileSystem(const FileIdentity& one, const FileIdentity& other) {
        return one.fileSystem.isEmpty() || other.fileSystem.isEmpty() ? one.device == other.device
                                                                      : one.fileSystem == other.fileSystem;
    }
    bool operator==(const FileIdentity& other) const {
        return inode == other.inode && onSameFileSystem(*this, other);
    }
};

// By the inode alone: equal identities may differ in their device numbers.
inline size_t qHash(const FileIdentity& identity, size_t seed = 0) {
    return qHashMulti(seed, quint64(identity.inode));
}

} // namespace qb
