#pragma once

#include "platform/folders/FolderChangeFailure.h"

#include <QString>

namespace qb {

class AppLanguage;

// Why a folder cannot take or give back a custom icon. Only the folder check and the apply workflow
// raise these; the renderer itself never fails.
enum class FolderIconError {
    missingFolder,
    notWritable,
    applyFailed,
    restoreFailed,
    folderBusy,          // another program held the folder's lock for too long
    folderReplaced,      // the path led elsewhere by the folder's turn: moved, or swapped for a link
    metadataUnanswered,  // the file manager's metadata service did not answer
    metadataUnreachable, // no session bus reaches the file manager's metadata service
    metadataWaiting,     // the folder waits for the metadata service's answer, and is finished then
    servicesWaiting,     // the folder waits for gvfs's main daemon to answer, and is finished then
    metadataCutOff,      // the session bus went away midway; the next start finishes the folder
    metadataRefused,     // the metadata service refused the change; the folder was left as it was
    driveFull,           // no space left on the drive (or in the quota) for the folder's files
    folderKeptMoving,    // the folder kept moving while it was changed; the next start finishes it
    nothingToRestore,    // a restore found no look of ours on the folder: it is as it was
    // A restore took our look off but could not give back the one the folder had (FolderChangeFailure
    // says what it gave back instead).
    earlierIconLost,      // this account's record of it is gone from its data folder
    directoryFileChanged, // `.directory` no longer held our entry: left as it is
    // The batch's journal could not be written into the app's own data folder; nothing was changed.
    dataFolderFull,
    dataFolderReadOnly,
    dataFolderDenied,
    dataFolderUnwritten,
    tooManyFolders, // more folders than one batch can keep track of: nothing was changed
    takenOver,      // another copy of the app asked for another look on the folder since: it takes that
    // Another copy of the app wrote an older look on the folder while this one changed it: the next start
    // puts this look on it.
    changedMeanwhile,
};

// What the interface says of a folder that could not be changed: the one place a folder change's
// failure becomes one of these. `restoring`: the change took our icon off.
FolderIconError folderIconError(FolderChangeFailure failure, bool restoring);

// The folder was changed all the same (its message says how): it is not among those left as they were.
bool isChangedAnyway(FolderIconError error);

// The folder waits for the file manager's services, and the same run finishes it once they answer.
bool waitsInThisRun(FolderIconError error);

// The description in the language in force.
QString localizedDescription(FolderIconError error, const AppLanguage& language);

} // namespace qb
