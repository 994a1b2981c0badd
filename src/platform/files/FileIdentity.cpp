/*
 * Identifies an entry by a single fstatat(), a symlink as itself; fileSystem stays empty, so
 * comparisons go by device number.
 */
#include "platform/files/FileIdentity.h"

#include <fcntl.h>

namespace qb {

std::optional<FileIdentity> identityAt(int folderFd, const char* name) {
    struct stat status {};
    if (::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return FileIdentity::of(status);
}

} // namespace qb
