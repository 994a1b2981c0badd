#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/files/RegularFile.h"

#include <QByteArrayView>
#include <QString>

namespace qb {

// Where this account keeps what carried a folder's icon before our first one (its `.directory` bytes
// and this account's icon metadata), in a folder only this account can enter (OriginalIconKeeping
// says which entries a folder has). gvfs keeps icon metadata per account, privately, while a
// folder's own record is read by whoever may read the folder, and in a shared folder others may
// replace it; no other account could put this metadata back anyway, and two accounts styling one
// shared folder each keep their own. A store without a folder keeps nothing.
class OriginalMetadataStore {
public:
    // An entry's name: the id a folder's record carries, or the folder's device and inode, as
    // earlier versions named every entry. An id that is none of ours names nothing, so one planted
    // in a record never reaches outside the store.
    class Key {
    public:
        static Key ofId(const QString& id);
        static Key ofFolder(const FileIdentity& folder);
        bool isValid() const { return !m_name.isEmpty(); }
        bool isId() const { return m_isId; }
        // The entry's file name in the store.
        QString fileName() const { return m_name; }
        bool operator==(const Key&) const = default;

    private:
        QString m_name;
        bool m_isId = false;
    };

    // `$XDG_DATA_HOME/Quenterbloom/original-metadata`.
    static QString defaultFolder();

    OriginalMetadataStore() = default;
    // `folder`: an absolute path; made when the first entry is written.
    explicit OriginalMetadataStore(QString folder);

    bool isKept() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }

    // The entry: absent, read, or unreadable (no regular file, or too large).
    regular_file::ReadResult read(const Key& key) const;
    // Writes the entry durably, readable by this account only (0600, in a 0700 folder).
    // `folderLocked`: the caller holds the lock of the folder the entry is for, so the entry's fixed
    // temporary is its own (a left-over of a killed write goes with the next write).
    bool write(const Key& key, QByteArrayView bytes, bool folderLocked) const;
    // True when there is no entry under the key afterwards.
    bool remove(const Key& key) const;

private:
    QString m_folder;
};

} // namespace qb
