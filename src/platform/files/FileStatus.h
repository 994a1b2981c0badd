#pragma once

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace qb {

// The status of `name` in the open folder `folderFd`, not following a symlink there; none when
// nothing is there.
inline std::optional<struct stat> fileStatus(int folderFd, const QString& name) {
    struct stat status {};
    if (::fstatat(folderFd, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return status;
}

} // namespace qb
