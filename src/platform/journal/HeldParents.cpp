/*
 * Maps each folder's identity to an index into a list of open parents, which siblings share.
 * hold() fills the maps while the folder is open; find() reads them once the recorded path fails,
 * so a folder not held beforehand can be found only at that path.
 */
#include "platform/journal/HeldParents.h"

#include "platform/files/DescriptorBudget.h"
#include "platform/files/FolderByIdentity.h"

#include <QDir>
#include <QFileInfo>

namespace qb {

HeldParents::HeldParents(std::shared_ptr<DescriptorBudget> budget)
    : m_budget(std::move(budget)) {}

HeldParents::~HeldParents() {
    if (m_budget) {
        // One unit for each parent kept, matching the single take() in hold().
        m_budget->giveBack(int(m_parents.size()));
    }
}

bool HeldParents::hold(const FolderDescriptor& folder) {
    const auto identity = folder.identity();
    if (!identity) {
        return false;
    }
    FolderDescriptor parent = folder.parent();
    const auto parentIdentity = parent.identity();
    if (!parent.isOpen() || !parentIdentity) {
        return false;
    }
    qsizetype index = m_parentIndex.value(*parentIdentity, -1);
    if (index < 0) {
        // The count is checked first, so a full list takes nothing from the budget; folders whose
        // parent is already held still succeed.
        if (qsizetype(m_parents.size()) == kHeld || (m_budget && !m_budget->take())) {
            return false;
        }
        index = qsizetype(m_parents.size());
        m_parents.push_back(std::move(parent));
        m_parentIndex.insert(*parentIdentity, index);
    }
    // Indexes stay valid because parents are only appended.
    m_parentOf.insert(*identity, index);
    return true;
}

FolderDescriptor HeldParents::find(const QString& path, const FileIdentity& identity) const {
    FolderDescriptor folder = FolderDescriptor::openExactly(path, identity);
    const qsizetype index = m_parentOf.value(identity, -1);
    if (folder.isOpen() || index < 0) {
        return folder;
    }
    const FolderDescriptor& parent = m_parents[std::size_t(index)];
    const std::optional<QString> parentNow = parent.pathNow();
    if (!parentNow) {
        return folder;
    }
    // With /a/b/x recorded and the parent now at /c/b, this tries /c/b/x.
    folder = FolderDescriptor::openExactly(QDir(*parentNow).filePath(QFileInfo(path).fileName()), identity);
    if (folder.isOpen()) {
        return folder;
    }
    // Renamed in its parent: the same folder under another name.
    return FolderByIdentity::findIn(parent, *parentNow, identity).folder;
}

} // namespace qb
