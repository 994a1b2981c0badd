#pragma once

#include <QHashFunctions>
#include <optional>
#include <sys/stat.h>

namespace qb {

// Which file a path named when it was looked at. Compared later, it tells whether a path still
// leads to that very file, whatever was renamed or swapped in between.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    static FileIdentity of(const struct stat& status) { return {status.st_dev, status.st_ino}; }
    bool operator==(const FileIdentity&) const = default;
};

inline size_t qHash(const FileIdentity& identity, size_t seed = 0) {
    return qHashMulti(seed, quint64(identity.device), quint64(identity.inode));
}

} // namespace qb
