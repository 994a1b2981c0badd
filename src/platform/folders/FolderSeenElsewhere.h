#pragma once

#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/FolderMove.h"

#include <QHash>
#include <vector>

namespace qb::FolderSeenElsewhere {

// Every place the journals name each folder at, by its identity.
using Places = QHash<FileIdentity, QStringList>;
Places placesIn(const std::vector<FolderBatchJournal::OnDisk>& journals);

// Where another journal saw a folder of `entries` since (a batch that followed its renamed parent
// notes where it went), and the folder is there now while it is not where the entry names it: the
// moves that take each such entry there.
FolderMoves movesFor(const QList<FolderBatchJournal::Entry>& entries, const Places& places);

} // namespace qb::FolderSeenElsewhere
