/*
 * Gathers the paths that journals give each folder identity, then opens those paths to find where
 * a folder that left its noted path is now.
 */
#include "platform/folders/FolderSeenElsewhere.h"

#include "platform/files/FolderDescriptor.h"

namespace qb::FolderSeenElsewhere {

Places placesIn(const std::vector<FolderBatchJournal::OnDisk>& journals) {
    Places seenAt;
    for (const auto& journal : journals) {
        for (const auto& entry : journal.entries) {
            // Keeps paths distinct, since movesFor() takes two or more as a sign of another place.
            if (entry.identity && !seenAt[*entry.identity].contains(entry.path)) {
                seenAt[*entry.identity] << entry.path;
            }
        }
    }
    return seenAt;
}

FolderMoves movesFor(const QList<FolderBatchJournal::Entry>& entries, const Places& places) {
    FolderMoves moves;
    for (const auto& entry : entries) {
        const QStringList seen = entry.identity ? places.value(*entry.identity) : QStringList();
        // An entry without an identity has an empty list and stops here, so the dereference below
        // is sound; the size test also spares needless opens.
        if (seen.size() < 2 || FolderDescriptor::openExactly(entry.path, entry.identity).isOpen()) {
            continue;
        }
        // Journal order decides: with /a, /b, /c seen and /a noted, /b wins if it opens as this
        // identity, and /c is not tried.
        for (const QString& place : seen) {
            if (place != entry.path && FolderDescriptor::openExactly(place, entry.identity).isOpen()) {
                moves << FolderMove{*entry.identity, entry.path, place};
                break;
            }
        }
    }
    return moves;
}

} // namespace qb::FolderSeenElsewhere
