#pragma once

#include "platform/folders/OriginalIconRecord.h"
#include "platform/folders/OriginalMetadataEntry.h"
#include "platform/folders/OriginalMetadataStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <sys/types.h>
#include <utility>

namespace qb {

class FolderDescriptor;

// The icon metadata of a folder now; nothing read where gvfs is not there, or by a path that now
// names something else.
struct FolderIconMetadata {
    bool read = false;
    std::optional<QString> customIcon;
    std::optional<QString> customIconName;
};

// Keeps what carried a folder's icon before our first one (OriginalIconRecord) in this account's own
// store (OriginalMetadataStore): the `.directory` bytes and this account's metadata, which gvfs keeps
// per account, privately. The folder's record carries the random id of that entry, so the entry is
// found wherever the folder goes (a drive mounted again, a move to another drive, a backup put back),
// whatever numbers the system gives it there; a copy under the folder's device and inode finds it
// while the folder keeps them at its path, also where the record was taken away or another account's
// stands in its place. The record holds the `.directory` part too, for copies of the folder: only the
// folder an entry was written for changes or drops it, and a copy that gets a new look gets an entry
// of its own. A record decides something only where this account wrote it, nobody else may write
// it (shared folders let others replace files, a umask or an ACL may let them rewrite one) and it has
// one name (a hard link may make it another folder's): any other is
// neither read nor removed, and the store alone says what the folder goes back to. Entries of earlier
// versions (by device and inode, at any path, the metadata alone) and records of earlier versions
// (which held the metadata in the folder) are honoured where such a record is there, and move to an
// id the next time this account changes the folder.
namespace OriginalIconKeeping {

// The record as found.
struct FoundRecord {
    enum class State {
        none,       // no record, or something else under its name (never ours: a link, a folder)
        read,       // ours, read
        unreadable, // a regular file that cannot be read, or not as a record of this version: kept
    };
    State state = State::none;
    // For State::read, what to put back: the folder's `.directory` part with this account's metadata.
    std::optional<OriginalIconRecord> record;
    std::optional<QByteArray> bytes; // what the folder's file held, where it is a file we could read
    mode_t mode = 0;                 // its permission bits
    bool isFile = false;             // a regular file is there
    bool isOwn = false;              // that file is this account's
    // ... nobody else may write it (its bits, its ACL) and it has no other name: the only one read
    bool isTrusted = false;
    std::optional<OriginalIconRecord> inFolder; // the folder's file, read as a record, where trusted
    // This account's entry in the store, where there is one.
    struct Kept {
        OriginalMetadataStore::Key key; // found under the record's id, or under the folder's numbers
        QByteArray bytes;
        OriginalMetadataEntry entry;
        bool isThisFolders = false; // written for this folder, not for one it was copied from
    };
    std::optional<Kept> kept;
    // The folder's record names an entry of this account's store that is not there (the store was
    // removed, say): what the folder's metadata was before our first icon is not known.
    bool keptIsMissing = false;
    // The id of this account's record, where its entry is this folder's or not written yet, else
    // that of the folder's entry under its numbers: the id a change keeps.
    std::optional<QString> ownId;
    // What the store holds under the folder's numbers, where a file is there to read.
    std::optional<QByteArray> byNumbers;
};
FoundRecord find(const FolderDescriptor& folder, const OriginalMetadataStore& store);

// What the record was before a change: the folder's file (its bytes and mode, or none when there was
// none) and the store's entries it changed, in order, each with what it held (none: no entry).
struct RecordBefore {
    bool changed = false;
    std::optional<QByteArray> json;
    mode_t mode = 0;
    QList<std::pair<OriginalMetadataStore::Key, std::optional<QByteArray>>> entries;
};

// Records what carries the folder's icon now, where it is not ours; what is ours already (a second
// look) keeps the record of what came before it. A record that cannot be read is kept as it is. The
// store keeps the record before the folder's file stops holding the metadata or carries its id; the
// folder's file is writable by this account alone, and no more readable than the `.directory` it
// holds. None when the record cannot be written, with errno telling why.
std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const FolderIconMetadata& metadata,
                                           const OriginalMetadataStore& store);
// Puts the record back as it was before recordOriginal() changed it.
void undoRecord(const FolderDescriptor& folder, const QString& temporary, const RecordBefore& before,
                const OriginalMetadataStore& store);
// Drops this account's entry, once the folder is as it was; an entry copies of the folder may still
// need stays. Called while the folder's record is still there, which names the entry.
void forget(const FolderDescriptor& folder, const OriginalMetadataStore& store);

} // namespace OriginalIconKeeping
} // namespace qb
