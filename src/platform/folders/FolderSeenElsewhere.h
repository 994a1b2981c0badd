#pragma once

#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderMove.h"

#include <vector>

namespace qb::FolderSeenElsewhere {

// Where another journal saw a folder of `entries` since (a batch that followed its renamed parent
// notes where it went), and the folder is there now while it is not where the entry names it: the
// moves that take each such entry there.
FolderMoves movesFor(const QList<FolderBatchJournal::Entry>& entries,
                     const std::vector<FolderBatchJournal::OnDisk>& journals);

} // namespace qb::FolderSeenElsewhere
