/*
 * Reads the access ACL of an open file from its extended attribute and decodes it into entries of
 * tag, write permission and id. accessEntries fetches the raw value and parse checks and splits
 * it. An empty list means there is no ACL to heed, whereas no value means it could not be read or
 * understood, and callers must keep the two apart.
 */
#include "platform/files/PosixAcl.h"

#include <QByteArray>
#include <QtEndian>
#include <cerrno>
#include <sys/xattr.h>

namespace qb::PosixAcl {
namespace {

// The kernel's form (linux/posix_acl_xattr.h): a little-endian version, then entries of a tag, the
// permissions and an id.
constexpr quint32 kVersion = 2;
constexpr qsizetype kHeaderSize = 4;
constexpr qsizetype kEntrySize = 8;
constexpr quint16 kWrite = 0x02;
constexpr char kAccessAttribute[] = "system.posix_acl_access";

// A tag not listed here is kept as unknown instead of failing the parse, so the caller decides
// what it means.
Entry::Tag tagOf(quint16 tag) {
    switch (tag) {
    case 0x01:
        return Entry::Tag::owner;
    case 0x02:
        return Entry::Tag::user;
    case 0x04:
        return Entry::Tag::owningGroup;
    case 0x08:
        return Entry::Tag::group;
    case 0x10:
        return Entry::Tag::mask;
    case 0x20:
        return Entry::Tag::other;
    default:
        return Entry::Tag::unknown;
    }
}

} // namespace

std::optional<QList<Entry>> parse(QByteArrayView value) {
    // The size is checked before the version is read from the first four bytes. A value of 28
    // bytes holds three entries; one of 30 is refused.
    if (value.size() < kHeaderSize || (value.size() - kHeaderSize) % kEntrySize != 0 ||
        qFromLittleEndian<quint32>(value.data()) != kVersion) {
        return std::nullopt;
    }
    QList<Entry> entries;
    for (qsizetype at = kHeaderSize; at < value.size(); at += kEntrySize) {
        const char* entry = value.data() + at;
        // Permissions of 6 include the write bit, 5 do not.
        entries << Entry{tagOf(qFromLittleEndian<quint16>(entry)),
                         (qFromLittleEndian<quint16>(entry + 2) & kWrite) != 0,
                         qFromLittleEndian<quint32>(entry + 4)};
    }
    return entries;
}

std::optional<QList<Entry>> accessEntries(int fd) {
    // Asked for its size first; one that grew in between is read again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, kAccessAttribute, nullptr, 0);
        if (size < 0) {
            return errno == ENODATA || errno == EOPNOTSUPP ? std::optional(QList<Entry>()) : std::nullopt;
        }
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got = ::fgetxattr(fd, kAccessAttribute, value.data(), size_t(value.size()));
        if (got >= 0) {
            // Only the `got` bytes are parsed, since the value may have shrunk after its size was
            // asked.
            return parse(QByteArrayView(value.constData(), got));
        }
        if (errno != ERANGE) {
            return errno == ENODATA ? std::optional(QList<Entry>()) : std::nullopt;
        }
    }
    // Reached when the value outgrew its buffer both times.
    return std::nullopt;
}

} // namespace qb::PosixAcl
