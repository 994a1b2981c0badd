/*
 * Copies the writer's result of the mending at the start into a plain report, so that the report's
 * header needs only a forward declaration of the writer's struct. The designated initialisers must
 * keep the order in which the report declares its fields.
 */
#include "appmodel/folders/StartMendingReport.h"

#include "platform/folders/FolderIconWriter.h"

namespace qb {

StartMendingReport StartMendingReport::of(const FolderIconWriter::StartMending& mending) {
    return {.finished = mending.finished,
            .waitingForService = mending.waitingForService,
            .waitingForDaemon = mending.waitingForDaemon,
            .waitingForDrive = mending.waitingForDrive,
            .waitingForParent = mending.waitingForParent,
            .waitingForAccess = mending.waitingForAccess,
            .gone = mending.gone,
            .goneFolders = mending.goneFolders,
            .unreachableTooLong = mending.unreachableTooLong,
            .unreadable = mending.unreadable};
}

} // namespace qb
