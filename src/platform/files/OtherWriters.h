#pragma once

#include <sys/types.h>

namespace qb {

// Whether an account other than the one running may write a file of its own with these permission
// bits and group. A group-writable file is written by no one else where its group is the account's
// private one (named after it, no other members), as most systems give every account and a umask of
// 002 then leaves its files.
bool othersMayWrite(mode_t mode, gid_t group);

} // namespace qb
