#include "platform/folders/FolderSeenElsewhere.h"

#include "platform/files/FolderDescriptor.h"

#include <QHash>

namespace qb::FolderSeenElsewhere {

FolderMoves movesFor(const QList<FolderBatchJournal::Entry>& entries,
                     const std::vector<FolderBatchJournal::OnDisk>& journals) {
    QHash<FileIdentity, QStringList> seenAt;
    for (const auto& journal : journals) {
        for (const auto& entry : journal.entries) {
            if (entry.identity && !seenAt[*entry.identity].contains(entry.path)) {
                seenAt[*entry.identity] << entry.path;
            }
        }
    }
    FolderMoves moves;
    for (const auto& entry : entries) {
        const QStringList places = entry.identity ? seenAt.value(*entry.identity) : QStringList();
        if (places.size() < 2 || FolderDescriptor::openExactly(entry.path, entry.identity).isOpen()) {
            continue;
        }
        for (const QString& place : places) {
            if (place != entry.path && FolderDescriptor::openExactly(place, entry.identity).isOpen()) {
                moves << FolderMove{*entry.identity, entry.path, place};
                break;
            }
        }
    }
    return moves;
}

} // namespace qb::FolderSeenElsewhere
