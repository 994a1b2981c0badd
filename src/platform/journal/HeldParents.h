#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/files/FolderDescriptor.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace qb {

// The folders some folders are in, held open, so a folder whose parent was renamed or moved (in a
// file manager, or by `mv`) is found again where it is now: through the parent held, never through
// a path that may lead elsewhere by now. A batch's folders share a few parents as a rule; up to
// kHeld are held.
class DescriptorBudget;

class HeldParents {
public:
    static constexpr qsizetype kHeld = 64;

    // `budget`: shared with other holders (queued batches); none: up to kHeld of its own.
    explicit HeldParents(std::shared_ptr<DescriptorBudget> budget = nullptr);
    ~HeldParents();
    HeldParents(const HeldParents&) = delete;
    HeldParents& operator=(const HeldParents&) = delete;

    // Holds the folder the open folder is in now; false where it cannot, kHeld are held already, or
    // the budget is spent.
    bool hold(const FolderDescriptor& folder);
    // The very folder `identity` names, at `path` where it still is, else in its parent held, where
    // that is now, under its name or another; not open where neither leads to it.
    FolderDescriptor find(const QString& path, const FileIdentity& identity) const;

private:
    std::shared_ptr<DescriptorBudget> m_budget;
    std::vector<FolderDescriptor> m_parents;
    QHash<FileIdentity, qsizetype> m_parentIndex;
    QHash<FileIdentity, qsizetype> m_parentOf; // each folder held for, by its identity
};

} // namespace qb
