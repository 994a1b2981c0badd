#pragma once

#include "platform/folders/OriginalIconRecord.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qb {

class FolderDescriptor;

// The icon metadata of a folder now; nothing read where gvfs is not there, or by a path that now
// names something else.
struct FolderIconMetadata {
    bool read = false;
    std::optional<QString> customIcon;
    std::optional<QString> customIconName;
};

// Keeps what carried a folder's icon before our first one (OriginalIconRecord), in the folder.
namespace OriginalIconKeeping {

// The record file in a folder, as found.
struct FoundRecord {
    enum class State {
        none,       // no record, or something else under its name (never ours: a link, a folder)
        read,       // ours, read
        unreadable, // a regular file that cannot be read, or not as a record of this version: kept
    };
    State state = State::none;
    std::optional<OriginalIconRecord> record; // for State::read
    std::optional<QByteArray> bytes;          // what the file held, where it is a file we could read
    bool isFile = false;                      // a regular file is there
};
FoundRecord find(const FolderDescriptor& folder);

// What the record file held before a change: its bytes, or none when there was none.
struct RecordBefore {
    bool changed = false;
    std::optional<QByteArray> json;
};

// Records what carries the folder's icon now, where it is not ours; what is ours already (a second
// look) keeps the record of what came before it. A record that cannot be read is kept as it is. The
// record gets the permissions of the `.directory` it holds. None when the record cannot be written.
std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const FolderIconMetadata& metadata);
// Puts the record back as it was before recordOriginal() changed it.
void undoRecord(const FolderDescriptor& folder, const QString& temporary, const RecordBefore& before);

} // namespace OriginalIconKeeping
} // namespace qb
