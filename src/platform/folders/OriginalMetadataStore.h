#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/files/RegularFile.h"

#include <QByteArrayView>
#include <QString>

namespace qb {

// Where this account keeps a folder's icon metadata as it was before our first icon: one file per
// folder, named by the folder's device and inode, in a folder only this account can enter. gvfs
// keeps icon metadata per account, privately, while a folder's own record is read by whoever may
// read the folder; no other account could put this metadata back anyway, and two accounts styling
// one shared folder each keep their own. A store without a folder keeps nothing.
class OriginalMetadataStore {
public:
    // `$XDG_DATA_HOME/Quenterbloom/original-metadata`.
    static QString defaultFolder();

    OriginalMetadataStore() = default;
    // `folder`: an absolute path; made when the first entry is written.
    explicit OriginalMetadataStore(QString folder);

    bool isKept() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }

    // The folder's entry: absent, read, or unreadable (no regular file, or too large).
    regular_file::ReadResult read(const FileIdentity& folder) const;
    // Writes the folder's entry durably, readable by this account only (0600, in a 0700 folder).
    // `folderLocked`: the caller holds the folder's lock, so the entry's fixed temporary is its own
    // (a left-over of a killed write goes with the next write).
    bool write(const FileIdentity& folder, QByteArrayView bytes, bool folderLocked) const;
    // True when the folder has no entry afterwards.
    bool remove(const FileIdentity& folder) const;

private:
    QString m_folder;
};

} // namespace qb
