#pragma once

#include <QStringList>
#include <QtGlobal>

namespace qb {

namespace FolderIconWriter {
struct StartMending;
}

// What the start did with the folders earlier runs left unfinished: those it changed to make them
// whole, and those still waiting: for the metadata service or gvfs's main daemon (finished once it
// answers), or to be reached again (their drive away, the folder they were in moved or made again
// under its name, no access to them: a later start finishes them); what it gave up: folders gone
// (removed, moved out of the folder they were in, or another in their place), each by name, or out of
// reach too long, and journals that could not be read whole.
struct StartMendingReport {
    static StartMendingReport of(const FolderIconWriter::StartMending& mending);

    qsizetype finished = 0;
    qsizetype waitingForService = 0;
    qsizetype waitingForDaemon = 0;
    qsizetype waitingForDrive = 0;
    qsizetype waitingForParent = 0;
    qsizetype waitingForAccess = 0;
    qsizetype gone = 0;
    QStringList goneFolders{};
    qsizetype unreachableTooLong = 0;
    qsizetype unreadable = 0;

    // Those the running app finishes once the service or daemon answers.
    qsizetype waitingForServices() const { return waitingForService + waitingForDaemon; }
    qsizetype waiting() const {
        return waitingForServices() + waitingForDrive + waitingForParent + waitingForAccess;
    }
    bool givesUp() const { return gone > 0 || unreachableTooLong > 0 || unreadable > 0; }
    bool isEmpty() const { return finished == 0 && waiting() == 0 && !givesUp(); }
    bool operator==(const StartMendingReport&) const = default;
};

} // namespace qb
