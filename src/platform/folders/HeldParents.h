#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/files/FolderDescriptor.h"

#include <QHash>
#include <QString>
#include <vector>

namespace qb {

// The folders some folders are in, held open, so a folder whose parent was renamed or moved (in a
// file manager, or by `mv`) is found again where it is now: through the parent held, never through
// a path that may lead elsewhere by now. A batch's folders share a few parents as a rule; up to
// kHeld are held.
class HeldParents {
public:
    static constexpr qsizetype kHeld = 64;

    // Holds the folder the open folder is in now; false where it cannot, or kHeld are held already.
    bool hold(const FolderDescriptor& folder);
    // The very folder `identity` names, at `path` where it still is, else under its parent held,
    // where that is now; not open where neither leads to it.
    FolderDescriptor find(const QString& path, const FileIdentity& identity) const;

private:
    std::vector<FolderDescriptor> m_parents;
    QHash<FileIdentity, qsizetype> m_parentIndex;
    QHash<FileIdentity, qsizetype> m_parentOf; // each folder held for, by its identity
};

} // namespace qb
