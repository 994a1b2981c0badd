#pragma once

#include "appmodel/library/DeletionConfirmation.h"

#include <QObject>
#include <optional>

namespace qb {

// The one removal waiting for the user's confirmation; a new request replaces a pending one.
class DeletionRequests : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<DeletionConfirmation>& pendingDeletion() const { return m_pending; }

    void setPendingDeletion(const DeletionConfirmation& confirmation);
    // Takes the pending confirmation out, leaving none; absent when none was pending.
    std::optional<DeletionConfirmation> takePendingDeletion();
    // The dialog's cancel: nothing is removed.
    void cancelPendingDeletion();

Q_SIGNALS:
    void pendingDeletionChanged();

private:
    std::optional<DeletionConfirmation> m_pending;
};

} // namespace qb
