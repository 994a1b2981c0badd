/*
 * Decides whether an account other than the effective user could write a file, from its mode bits,
 * its group and, for an open file, its POSIX access ACL. The descriptor form asks the bits-only
 * form first and reads the ACL only when the bits alone give no yes. Both excuse a group only when
 * isPrivateGroup finds proof in the account and group databases, so a failed lookup counts as
 * others being able to write.
 */
#include "platform/files/OtherWriters.h"

#include "platform/files/PosixAcl.h"

#include <algorithm>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qb {
namespace {

// sysconf gives -1 where the system states no limit, and 16384 bytes serve then.
std::vector<char> entryBuffer() {
    const long size = std::max(::sysconf(_SC_GETPW_R_SIZE_MAX), ::sysconf(_SC_GETGR_R_SIZE_MAX));
    return std::vector<char>(size > 0 ? size_t(size) : size_t(16384));
}

// A group too large for the buffer is no private one.
bool isPrivateGroup(gid_t gid) {
    if (gid != ::getegid()) {
        return false;
    }
    // The entries' strings lie in these buffers, so each lookup needs its own until the names are
    // compared.
    std::vector<char> accountBuffer = entryBuffer();
    std::vector<char> groupBuffer = entryBuffer();
    passwd account{};
    passwd* foundAccount = nullptr;
    group entry{};
    group* foundGroup = nullptr;
    if (::getpwuid_r(::geteuid(), &account, accountBuffer.data(), accountBuffer.size(), &foundAccount) != 0 ||
        !foundAccount ||
        ::getgrgid_r(gid, &entry, groupBuffer.data(), groupBuffer.size(), &foundGroup) != 0 || !foundGroup) {
        return false;
    }
    return std::strcmp(foundGroup->gr_name, foundAccount->pw_name) == 0 &&
           (!foundGroup->gr_mem || !foundGroup->gr_mem[0]);
}

} // namespace

bool othersMayWrite(mode_t mode, gid_t group) {
    // With mode 0664 the answer hangs on the group; with 0666 it is true whatever the group.
    return (mode & S_IWOTH) || ((mode & S_IWGRP) && !isPrivateGroup(group));
}

bool othersMayWrite(int fd, const struct stat& status) {
    if (othersMayWrite(status.st_mode, status.st_gid)) {
        return true;
    }
    const auto acl = PosixAcl::accessEntries(fd);
    if (!acl) {
        return true;
    }
    using Tag = PosixAcl::Entry::Tag;
    // The mask bounds every named entry; the owner, the owning group and others are in the bits.
    const bool maskLetsWrite = std::none_of(acl->cbegin(), acl->cend(), [](const PosixAcl::Entry& entry) {
        // An ACL without a mask entry limits nothing, so none_of leaves this true.
        return entry.tag == Tag::mask && !entry.writes;
    });
    return std::any_of(acl->cbegin(), acl->cend(), [&](const PosixAcl::Entry& entry) {
        switch (entry.tag) {
        case Tag::user:
            return maskLetsWrite && entry.writes && uid_t(entry.id) != ::geteuid();
        case Tag::group:
            return maskLetsWrite && entry.writes && !isPrivateGroup(gid_t(entry.id));
        case Tag::unknown:
            return true;
        default:
            return false;
        }
    });
}

} // namespace qb
