#pragma once

namespace qb {

// Why a folder could not take our icon or give it back, from the first look at it to the metadata
// service's answer: one type from here up to the message a person reads (FolderIconError).
enum class FolderChangeFailure {
    missingFolder, // not a local path, missing, or no folder (a symlink to a folder is one)
    notWritable,   // no permission to create files in it
    busy,          // another writer kept the folder locked past the batch's bound
    unwritten,     // the files could not be written
    driveFull,     // the files could not be written: no space left on the drive, or in the quota
    replaced,      // the path no longer leads to the folder that was looked at: nothing written
    // The metadata service did not answer (nothing was written), or a finish left for a later
    // start could not be made now.
    unanswered,
    unreachable, // no session bus reaches the metadata service; nothing written
    refused,     // the metadata service refused the change; the folder was put back as it was
    // The files are written and the metadata went out (or waits to), but the service has not
    // answered, or went away before it did: the folder is finished once it answers, or by the next
    // start.
    waiting,
    // The files are written, but the session bus went away before the metadata landed: the next
    // start with a session bus finishes the folder.
    cutOff,
    // gvfs's main daemon has not answered yet, so nothing reaches the metadata service: nothing
    // written, and the folder is finished once it answers.
    servicesSilent,
    // The files are written, but the folder kept moving while its metadata was on its way: the
    // batch's journal keeps it, and the next start finishes it where it is then.
    keptMoving,
    // Our look was taken off, but the look the folder had before could not come back whole; where
    // one place (`.directory`, the metadata) could not get its earlier value, the other got none
    // either, so no two file managers show different icons:
    earlierMetadataLost,  // this account's record of the folder's earlier metadata is gone
    directoryFileChanged, // its `.directory` no longer held our entry, and was left as it is
    // The batch's journal could not be written into the app's own data folder: nothing written.
    dataFolderFull,      // its drive is full, or the quota on it used up
    dataFolderReadOnly,  // its drive is read-only
    dataFolderDenied,    // no permission to write there
    dataFolderUnwritten, // anything else
    // More folders than one batch's journal may name (a start could not read it back): nothing written.
    tooManyFolders,
    // A newer batch of another copy of the app names the folder: nothing written, the folder is left
    // to that batch, whose look it takes.
    takenOver,
};

// Whether a batch's journal keeps the folder for a later finish, whatever else is known of it.
inline bool leavesFolderUnfinished(FolderChangeFailure failure) {
    return failure == FolderChangeFailure::unanswered || failure == FolderChangeFailure::servicesSilent ||
           failure == FolderChangeFailure::waiting || failure == FolderChangeFailure::cutOff ||
           failure == FolderChangeFailure::keptMoving;
}

} // namespace qb
