#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace qb {

// Whether an account other than the one running may write a file of its own with these permission
// bits and group. A group-writable file is written by no one else where its group is the account's
// private one (named after it, no other members), as most systems give every account and a umask of
// 002 then leaves its files.
bool othersMayWrite(mode_t mode, gid_t group);
// The same for an open file, its POSIX access ACL too: a named account, or a group other than the
// account's private one, whose write the ACL's mask lets through. One whose ACL cannot be read may.
bool othersMayWrite(int fd, const struct stat& status);

} // namespace qb
