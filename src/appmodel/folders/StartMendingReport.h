#pragma once

#include <QtGlobal>

namespace qb {

// What the start did with the folders earlier runs left unfinished: those it made whole, and those
// still waiting, for the metadata service (finished once it answers) or to be reached again (a drive
// away: a later start finishes them).
struct StartMendingReport {
    qsizetype finished = 0;
    qsizetype waitingForService = 0;
    qsizetype outOfReach = 0;

    bool isEmpty() const { return finished == 0 && waitingForService == 0 && outOfReach == 0; }
    bool operator==(const StartMendingReport&) const = default;
};

} // namespace qb
