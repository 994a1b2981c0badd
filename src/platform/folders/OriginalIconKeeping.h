#pragma once

#include "platform/folders/OriginalIconRecord.h"
#include "platform/folders/OriginalMetadataEntry.h"
#include "platform/folders/OriginalMetadataStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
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

// Keeps what carried a folder's icon before our first one (OriginalIconRecord) in two parts: the
// `.directory` part in the folder, as readable as that `.directory`, so whoever can put it back can
// read it; this account's metadata part in the account's own store (OriginalMetadataStore), since
// gvfs keeps metadata per account, privately. The folder's record carries the random id of that
// entry, so the entry is found wherever the folder goes (a drive mounted again, a move to another
// drive, a backup put back), whatever numbers the system gives it there; a copy under the folder's
// device and inode finds it while the folder keeps them at its path, also where the record was taken
// away or another account's stands in its place. Copies of a folder carry the same id: only the folder
// an entry was written for changes or drops it; a copy that gets a new look gets an entry of its own.
// Entries of earlier versions (by device and inode, at any path) and records of earlier versions
// (which held the metadata in the folder) are honoured where the record is this account's, and move
// to an id the next time this account changes the folder. Another account's record holds that
// account's metadata and id, never this one's.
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
    bool isFile = false;             // a regular file is there
    bool isOwn = false;              // that file is this account's
    std::optional<OriginalIconRecord> inFolder; // the folder's file, read as a record
    // This account's entry in the store, where there is one.
    struct Kept {
        OriginalMetadataStore::Key key; // found under the record's id, or under the folder's numbers
        QByteArray bytes;
        OriginalMetadataEntry entry;
        bool isThisFolders = false; // written for this folder, not for one it was copied from
    };
    std::optional<Kept> kept;
    // The id of this account's record, where its entry is this folder's or not written yet: the id
    // a change keeps.
    std::optional<QString> ownId;
    // What the store holds under the folder's numbers, where a file is there to read.
    std::optional<QByteArray> byNumbers;
};
FoundRecord find(const FolderDescriptor& folder, const OriginalMetadataStore& store);

// What the record was before a change: the folder's file (its bytes, or none when there was none)
// and the store's entries it changed, in order, each with what it held (none: no entry).
struct RecordBefore {
    bool changed = false;
    std::optional<QByteArray> json;
    QList<std::pair<OriginalMetadataStore::Key, std::optional<QByteArray>>> entries;
};

// Records what carries the folder's icon now, where it is not ours; what is ours already (a second
// look) keeps the record of what came before it. A record that cannot be read is kept as it is. The
// folder's part gets the permissions of the `.directory` it holds; the metadata part is kept in the
// store before the folder's file stops holding it or carries its id. None when the record cannot be
// written.
std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const FolderIconMetadata& metadata,
                                           const OriginalMetadataStore& store);
// Puts the record back as it was before recordOriginal() changed it.
void undoRecord(const FolderDescriptor& folder, const QString& temporary, const RecordBefore& before,
                const OriginalMetadataStore& store);
// Drops this account's metadata part, once the folder is as it was; a part copies of the folder
// may still need stays. Called while the folder's record is still there, which names the part.
void forgetMetadata(const FolderDescriptor& folder, const OriginalMetadataStore& store);

} // namespace OriginalIconKeeping
} // namespace qb
