#pragma once

#include "platform/folders/FolderChangeFailure.h"
#include "render/FolderIconError.h"

namespace qb::folderwaiting {

// What a person is told of a folder that waits to be finished in this run, or by the next start.
inline FolderIconError errorWhileWaiting(FolderChangeFailure failure) {
    switch (failure) {
    case FolderChangeFailure::cutOff:
    case FolderChangeFailure::unreachable:
        return FolderIconError::metadataCutOff;
    case FolderChangeFailure::busy:
        return FolderIconError::folderBusy;
    case FolderChangeFailure::servicesSilent:
        return FolderIconError::servicesWaiting;
    default:
        return FolderIconError::metadataWaiting;
    }
}

} // namespace qb::folderwaiting
