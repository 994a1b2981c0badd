#pragma once

#include <QtGlobal>

namespace qb {

// What the start did with the folders earlier runs left unfinished: those it changed to make them
// whole, and those still waiting, for the metadata service (finished once it answers) or to be
// reached again (a drive away: a later start finishes them); what it gave up: folders gone (removed,
// or another in their place) or out of reach too long, and journals that could not be read whole.
struct StartMendingReport {
    qsizetype finished = 0;
    qsizetype waitingForService = 0;
    qsizetype outOfReach = 0;
    qsizetype gone = 0;
    qsizetype unreachableTooLong = 0;
    qsizetype unreadable = 0;

    bool givesUp() const { return gone > 0 || unreachableTooLong > 0 || unreadable > 0; }
    bool isEmpty() const { return finished == 0 && waitingForService == 0 && outOfReach == 0 && !givesUp(); }
    bool operator==(const StartMendingReport&) const = default;
};

} // namespace qb
