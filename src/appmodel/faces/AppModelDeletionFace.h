#pragma once

#include "appmodel/faces/AppModelLibraryFace.h"

namespace qb {

// Removals the person confirms first: DeletionRequests. The confirmation is published with its texts
// in the language in force; nothing is removed before confirmPendingDeletion().
class AppModelDeletionFace : public AppModelLibraryFace {
    Q_OBJECT
    Q_PROPERTY(bool hasPendingDeletion READ hasPendingDeletion NOTIFY pendingDeletionChanged)
    Q_PROPERTY(QVariantMap pendingDeletion READ pendingDeletionValue NOTIFY pendingDeletionChanged)

public:
    DeletionRequests& deletions() { return m_parts.deletions; }
    const DeletionRequests& deletions() const { return m_parts.deletions; }
    void requestDeletion(const DeletionTarget& target);
    Q_INVOKABLE void confirmPendingDeletion();
    Q_INVOKABLE void cancelPendingDeletion();

Q_SIGNALS:
    void pendingDeletionChanged();

protected:
    using AppModelLibraryFace::AppModelLibraryFace;

private:
    bool hasPendingDeletion() const { return m_parts.deletions.pendingDeletion().has_value(); }
    QVariantMap pendingDeletionValue() const;
};

} // namespace qb
