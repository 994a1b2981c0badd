#pragma once

#include "platform/folders/OriginalIconRecord.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qb {

class FolderDescriptor;
class OriginalMetadataStore;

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
// gvfs keeps metadata per account, privately. Records of earlier versions hold the metadata in the
// folder: it is honoured where the record is this account's, and moves to the store the next time
// this account changes the folder. Another account's record holds that account's metadata, never
// this one's.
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
    std::optional<QByteArray> kept;             // this account's entry in the store, where there is one
};
FoundRecord find(const FolderDescriptor& folder, const OriginalMetadataStore& store);

// What the record was before a change: the folder's file (its bytes, or none when there was none)
// and this account's entry.
struct RecordBefore {
    bool changed = false;
    std::optional<QByteArray> json;
    bool keptChanged = false;
    std::optional<QByteArray> kept;
};

// Records what carries the folder's icon now, where it is not ours; what is ours already (a second
// look) keeps the record of what came before it. A record that cannot be read is kept as it is. The
// folder's part gets the permissions of the `.directory` it holds; the metadata part is kept in the
// store before the folder's file stops holding it. None when the record cannot be written.
std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const FolderIconMetadata& metadata,
                                           const OriginalMetadataStore& store);
// Puts the record back as it was before recordOriginal() changed it.
void undoRecord(const FolderDescriptor& folder, const QString& temporary, const RecordBefore& before,
                const OriginalMetadataStore& store);
// Drops this account's metadata part, once the folder is as it was.
void forgetMetadata(const FolderDescriptor& folder, const OriginalMetadataStore& store);

} // namespace OriginalIconKeeping
} // namespace qb
