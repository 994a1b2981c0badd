/*
 * Holds at most one removal request and signals when it is set or taken; carrying it out is left
 * to whoever takes it.
 */
#include "appmodel/library/DeletionRequests.h"

namespace qb {

void DeletionRequests::setPendingDeletion(const DeletionConfirmation& confirmation) {
    m_pending = confirmation;
    Q_EMIT pendingDeletionChanged();
}

std::optional<DeletionConfirmation> DeletionRequests::takePendingDeletion() {
    // Emptied before the signal, so a slot asking for pendingDeletion already sees none.
    std::optional<DeletionConfirmation> taken = std::exchange(m_pending, std::nullopt);
    if (taken) {
        Q_EMIT pendingDeletionChanged();
    }
    return taken;
}

void DeletionRequests::cancelPendingDeletion() {
    takePendingDeletion();
}

} // namespace qb
