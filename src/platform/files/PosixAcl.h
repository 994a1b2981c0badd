#pragma once

#include <QByteArrayView>
#include <QList>
#include <optional>
#include <sys/types.h>

namespace qb::PosixAcl {

// One entry of a file's POSIX access ACL.
struct Entry {
    enum class Tag { owner, user, owningGroup, group, mask, other, unknown };
    Tag tag = Tag::unknown;
    bool writes = false;
    quint32 id = 0; // the account or group of a `user` or `group` entry
};

// The entries of the open file's access ACL, as the kernel keeps them in the
// `system.posix_acl_access` attribute: none where the file has no ACL beyond its permission bits or
// its file system keeps none. Nullopt where it cannot be read.
std::optional<QList<Entry>> accessEntries(int fd);
// The attribute's value; nullopt for one in no form this knows.
std::optional<QList<Entry>> parse(QByteArrayView value);

} // namespace qb::PosixAcl
