#include "platform/folders/OriginalIconKeeping.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileStatus.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/OtherWriters.h"
#include "platform/files/OwnFileNames.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/OwnIconValues.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::OriginalIconKeeping {
namespace {

using Key = OriginalMetadataStore::Key;

const QString kDirectoryFileName = QStringLiteral(".directory");

constexpr mode_t kRecordMode = 0644;

// Nobody else may write the record, whatever the umask: one that others may write decides nothing.
// It holds the bytes of `.directory`, so nobody who may not read that may read it either.
mode_t recordMode(const FolderDescriptor& folder, const OriginalIconRecord& record) {
    if (!record.directoryFile) {
        return kRecordMode; // an id, which tells nothing
    }
    const auto status = fileStatus(folder.fd(), kDirectoryFileName);
    return status && S_ISREG(status->st_mode) ? mode_t(status->st_mode & kRecordMode) : mode_t(0600);
}

OriginalIconRecord directoryPart(const OriginalIconRecord& record) {
    return {record.directoryFile, std::nullopt, std::nullopt, std::nullopt};
}

OriginalIconRecord metadataPart(const OriginalIconRecord& record) {
    return {std::nullopt, record.customIcon, record.customIconName, std::nullopt};
}

// A folder's file with nothing to put back and no id to carry is no file at all.
bool holdsNothing(const OriginalIconRecord& part) {
    return part.isEmpty() && !part.id;
}

// The record file in the folder, as found; one another account wrote, or may write, is not read.
FoundRecord findInFolder(const FolderDescriptor& folder) {
    // Judged on the very file read. Another name for it (a hard link, perhaps in another folder)
    // may make it stand for another folder, or change under this one.
    bool aloneToWrite = false;
    const auto file = NoFollowFile::readEntryAt(
        folder.fd(), OwnFileNames::originalRecordName, [&aloneToWrite](int fd, const struct stat& status) {
            aloneToWrite = status.st_nlink == 1 && !othersMayWrite(fd, status);
        });
    FoundRecord found;
    found.isFile = file.isRegular;
    found.isOwn = file.isRegular && file.owner == ::geteuid();
    found.isTrusted = found.isOwn && aloneToWrite;
    found.mode = file.mode;
    if (file.status == regular_file::ReadStatus::read) {
        found.bytes = file.bytes;
    }
    if (!found.isTrusted) {
        return found;
    }
    if (file.status == regular_file::ReadStatus::unreadable) {
        found.state = FoundRecord::State::unreadable;
        return found;
    }
    // An empty file holds nothing to put back (no write of ours leaves one).
    if (file.bytes.isEmpty()) {
        return found;
    }
    found.inFolder = OriginalIconRecord::fromJson(file.bytes);
    if (!found.inFolder) {
        found.state = FoundRecord::State::unreadable;
    }
    return found;
}

// Changes the entry under `key` and notes what it held, for undoRecord().
bool changeEntry(const OriginalMetadataStore& store, const Key& key, const std::optional<QByteArray>& held,
                 const std::optional<QByteArray>& bytes, bool folderLocked, RecordBefore& before) {
    if (held == bytes) {
        return true;
    }
    if (!(bytes ? store.write(key, *bytes, folderLocked) : store.remove(key))) {
        return false;
    }
    before.entries.append({key, held});
    return true;
}

// What the store holds under `key`; none where nothing readable is there.
std::optional<QByteArray> heldUnder(const OriginalMetadataStore& store, const Key& key) {
    const auto file = store.read(key);
    return file.status == regular_file::ReadStatus::read ? std::optional(file.bytes) : std::nullopt;
}

// The copy the folder's entry has under the numbers the folder had when it was written, where they
// are not its numbers now (a drive mounted again) and still name that entry: it goes with the entry.
bool dropEarlierNumbers(const FolderDescriptor& folder, const OriginalMetadataStore& store,
                        const FoundRecord::Kept& kept, bool folderLocked, RecordBefore& before) {
    if (!kept.key.isId() || !kept.entry.folder || kept.entry.folder == folder.identity()) {
        return true;
    }
    const Key earlier = Key::ofFolder(*kept.entry.folder);
    const auto held = heldUnder(store, earlier);
    return held != kept.bytes || changeEntry(store, earlier, held, std::nullopt, folderLocked, before);
}

// Drops the folder's own entry, under its id and its numbers, each where it still holds that entry;
// an entry a copy found is left to the folder it was written for.
bool dropOwnEntry(const FolderDescriptor& folder, const OriginalMetadataStore& store,
                  const FoundRecord& found, bool folderLocked, RecordBefore& before) {
    if (!found.kept || !found.kept->isThisFolders) {
        return true;
    }
    const FoundRecord::Kept& kept = *found.kept;
    if (!changeEntry(store, kept.key, kept.bytes, std::nullopt, folderLocked, before)) {
        return false;
    }
    // The other copy: under the folder's numbers, or under the id where the record no longer names it.
    std::optional<Key> other;
    std::optional<QByteArray> held;
    bool heldIsOurs = false;
    if (kept.key.isId()) {
        if (const auto identity = folder.identity()) {
            other = Key::ofFolder(*identity);
            held = found.byNumbers;
        }
    } else if (kept.entry.id) {
        other = Key::ofId(*kept.entry.id);
        held = heldUnder(store, *other);
        // Left as it was where the folder's file could not carry the id (one others may write stood
        // in its place), it is still this folder's.
        const auto entry = held ? OriginalMetadataEntry::fromJson(*held) : std::nullopt;
        heldIsOurs = entry && entry->isFor(folder.identity(), folder.path());
    }
    if (other && !held) {
        store.remove(*other); // nothing there but, perhaps, the temporary of a write cut short
    } else if (other && (held == kept.bytes || heldIsOurs) &&
               !changeEntry(store, *other, held, std::nullopt, folderLocked, before)) {
        return false;
    }
    return dropEarlierNumbers(folder, store, kept, folderLocked, before);
}

// Where the account's part went: the id the folder's file is to carry (none for an empty part), and
// the entry's bytes.
struct KeptPart {
    std::optional<QString> id;
    QByteArray bytes;
};

// This account's entry comes to hold `part`, for this folder, under the folder's numbers first. An
// empty part drops the folder's own entry. The id is the folder's own where it has one, else a new
// one: an entry of a folder this one was copied from stays as it is, for that folder.
std::optional<KeptPart> keepUnderNumbers(const FolderDescriptor& folder, const OriginalMetadataStore& store,
                                         const FoundRecord& found, const OriginalIconRecord& part,
                                         bool folderLocked, RecordBefore& before) {
    if (part.isEmpty()) {
        return dropOwnEntry(folder, store, found, folderLocked, before) ? std::optional(KeptPart{})
                                                                        : std::nullopt;
    }
    const auto identity = folder.identity();
    if (!identity) {
        return std::nullopt;
    }
    const QString id = found.ownId.value_or(OriginalIconRecord::newId());
    const QByteArray bytes = OriginalMetadataEntry{part, true, id, identity, folder.path()}.toJson();
    if (!changeEntry(store, Key::ofFolder(*identity), found.byNumbers, bytes, folderLocked, before)) {
        return std::nullopt;
    }
    return KeptPart{id, bytes};
}

// Once the folder's file carries the id, the entry is kept under it too, and a copy under numbers
// the folder no longer has goes.
bool keepUnderId(const FolderDescriptor& folder, const OriginalMetadataStore& store, const FoundRecord& found,
                 const KeptPart& part, bool folderLocked, RecordBefore& before) {
    const Key key = Key::ofId(*part.id);
    const bool keptThere = found.kept && found.kept->key == key;
    return changeEntry(store, key, keptThere ? std::optional(found.kept->bytes) : heldUnder(store, key),
                       part.bytes, folderLocked, before) &&
           (!keptThere || dropEarlierNumbers(folder, store, *found.kept, folderLocked, before));
}

// The folder's file comes to hold `part`; there is none where it holds nothing. A file others may
// write is left as it is, where it is not ours or there is nothing to write over it: another
// account's holds that account's id, and neither decides anything; the store keeps what they would.
bool keepInFolder(const FolderDescriptor& folder, const QString& temporary, const FoundRecord& found,
                  const OriginalIconRecord& part, RecordBefore& before) {
    if (found.isFile && !found.isTrusted && (!found.isOwn || holdsNothing(part))) {
        return true;
    }
    const bool unchanged = found.inFolder ? *found.inFolder == part : holdsNothing(part) && !found.isFile;
    if (unchanged) {
        return true;
    }
    const bool written = holdsNothing(part)
                             ? OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName})
                             : NoFollowFile::replaceAt(folder.fd(), OwnFileNames::originalRecordName,
                                                       part.toJson(), temporary, recordMode(folder, part));
    if (!written) {
        return false;
    }
    before.changed = true;
    before.json = found.bytes;
    before.mode = found.mode;
    return true;
}

} // namespace

FoundRecord find(const FolderDescriptor& folder, const OriginalMetadataStore& store) {
    FoundRecord found = findInFolder(folder);
    if (found.state == FoundRecord::State::unreadable) {
        return found;
    }
    const auto identity = folder.identity();
    // Only a record nobody else may write is read: another account's carries that account's id.
    const auto id = found.inFolder ? found.inFolder->id : std::nullopt;
    if (id) {
        const Key key = Key::ofId(*id);
        const auto file = store.read(key);
        const auto entry = file.status == regular_file::ReadStatus::read
                               ? OriginalMetadataEntry::fromJson(file.bytes)
                               : std::nullopt;
        if (file.status != regular_file::ReadStatus::absent && !entry) {
            found.state = FoundRecord::State::unreadable;
            return found;
        }
        if (entry) {
            found.kept = FoundRecord::Kept{key, file.bytes, *entry, entry->isFor(identity, folder.path())};
        }
        if (!entry || found.kept->isThisFolders) {
            found.ownId = id;
        }
        found.keptIsMissing = file.status == regular_file::ReadStatus::absent;
    }
    if (identity) {
        const Key key = Key::ofFolder(*identity);
        const auto file = store.read(key);
        if (file.status == regular_file::ReadStatus::read) {
            found.byNumbers = file.bytes;
        }
        const auto entry = found.byNumbers ? OriginalMetadataEntry::fromJson(*found.byNumbers) : std::nullopt;
        if (!found.kept && file.status != regular_file::ReadStatus::absent && !entry) {
            found.state = FoundRecord::State::unreadable;
            return found;
        }
        // An earlier version's entry, or one written for the folder at this path: numbers handed to
        // another folder since (a drive mounted again, a folder made anew) find nothing.
        if (!found.kept && entry && (entry->path.isEmpty() || entry->path == folder.path())) {
            found.kept = FoundRecord::Kept{key, *found.byNumbers, *entry, true};
            // Where no record of ours names it, the entry's own id is the one a change keeps.
            if (!found.ownId) {
                found.ownId = entry->id;
            }
        }
    }
    if (found.kept) {
        found.keptIsMissing = false; // kept under the folder's numbers
    }
    if (!found.inFolder && !found.kept) {
        return found;
    }
    // The folder's entry holds the `.directory` part since this version; the folder's record held it
    // before, and holds it for a copy of the folder, whose entry is another folder's.
    const bool keptHere = found.kept && found.kept->isThisFolders && found.kept->entry.keepsDirectoryFile;
    OriginalIconRecord record =
        directoryPart(keptHere ? found.kept->entry.original : found.inFolder.value_or(OriginalIconRecord{}));
    // An earlier version's record holds its metadata; the entry holds it since.
    const OriginalIconRecord metadata =
        metadataPart(found.kept ? found.kept->entry.original : found.inFolder.value_or(OriginalIconRecord{}));
    record.customIcon = metadata.customIcon;
    record.customIconName = metadata.customIconName;
    found.record = record;
    found.state = FoundRecord::State::read;
    return found;
}

std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const FolderIconMetadata& metadata,
                                           const OriginalMetadataStore& store) {
    const FoundRecord found = find(folder, store);
    if (!found.isFile && fileStatus(folder.fd(), OwnFileNames::originalRecordName)) {
        qCWarning(qbPlatform) << "folder icon: our record is no regular file in" << folder.path();
        errno = EEXIST;
        return std::nullopt;
    }
    if (found.state == FoundRecord::State::unreadable) {
        // Written by a newer version, perhaps: what it holds is not ours to overwrite.
        qCInfo(qbPlatform) << "folder icon: keeping a record it cannot read in" << folder.path();
        return RecordBefore{};
    }
    OriginalIconRecord record = found.record.value_or(OriginalIconRecord{});
    const auto entry = directoryFile ? DirectoryFileEditor::icon(*directoryFile) : std::nullopt;
    if (!entry || !OwnIconValues::isOurIconValue(*entry)) {
        record.directoryFile = directoryFile;
    }
    if (metadata.read &&
        !(metadata.customIcon && OwnIconValues::isOurMetadataValue(*metadata.customIcon, folder.path()))) {
        record.customIcon = metadata.customIcon;
        record.customIconName = metadata.customIconName;
    }
    // The whole record is kept in the store before the folder's file, of an earlier version, stops
    // holding the metadata, and under the id the file carries once it carries it: a change cut
    // anywhere leaves an entry that is found.
    RecordBefore before;
    const bool folderLocked = !temporary.isEmpty();
    const auto kept = keepUnderNumbers(folder, store, found, record, folderLocked, before);
    OriginalIconRecord inFolder = directoryPart(record);
    inFolder.id = kept ? kept->id : std::nullopt;
    const bool recorded = kept && keepInFolder(folder, temporary, found, inFolder, before);
    // Where a file others may write stays, the folder's numbers alone name the entry.
    const bool carriesId = inFolder.id && (before.changed || found.isTrusted);
    if (!recorded || (carriesId && !keepUnderId(folder, store, found, *kept, folderLocked, before))) {
        const int cause = errno;
        qCWarning(qbPlatform) << "folder icon: cannot keep the icon it had:" << folder.path();
        undoRecord(folder, temporary, before, store);
        errno = cause; // the caller tells a full drive from other failures by it
        return std::nullopt;
    }
    return before;
}

void undoRecord(const FolderDescriptor& folder, const QString& temporary, const RecordBefore& before,
                const OriginalMetadataStore& store) {
    if (before.changed) {
        if (before.json) {
            NoFollowFile::replaceAt(folder.fd(), OwnFileNames::originalRecordName, *before.json, temporary,
                                    before.mode);
        } else {
            OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName});
        }
    }
    for (auto change = before.entries.crbegin(); change != before.entries.crend(); ++change) {
        if (change->second) {
            store.write(change->first, *change->second, !temporary.isEmpty());
        } else {
            store.remove(change->first);
        }
    }
}

void forget(const FolderDescriptor& folder, const OriginalMetadataStore& store) {
    const FoundRecord found = find(folder, store);
    RecordBefore unused;
    dropOwnEntry(folder, store, found, false, unused);
    // Whatever else is under the folder's numbers: an earlier version's entry, or a change cut before
    // the folder's file carried its id.
    if (const auto identity = folder.identity()) {
        store.remove(Key::ofFolder(*identity));
    }
}

} // namespace qb::OriginalIconKeeping
