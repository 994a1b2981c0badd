#pragma once

namespace qb {

// Why a folder could not take our icon or give it back, from the first look at it to the metadata
// service's answer: one type from here up to the message a person reads (FolderIconError).
enum class FolderChangeFailure {
    missingFolder, // not a local path, missing, or no folder (a symlink to a folder is one)
    notWritable,   // no permission to create files in it
    busy,          // another writer kept the folder locked past the batch's bound
    unwritten,     // the files could not be written, or the folder moved before its metadata landed
    replaced,      // the path no longer leads to the folder that was looked at: nothing written
    unanswered,    // the metadata service did not answer or refused; the folder is left for the next start
    unreachable,   // no session bus reaches the metadata service; nothing written
    // The files are written and the metadata went out (or waits to), but the service has not
    // answered: the folder is finished once it answers, or by the next start.
    waiting,
    // The files are written, but the session bus went away before the metadata landed: the next
    // start with a session bus finishes the folder.
    cutOff,
};

// Whether a batch's journal keeps the folder for a later finish.
inline bool leavesFolderUnfinished(FolderChangeFailure failure) {
    return failure == FolderChangeFailure::unanswered || failure == FolderChangeFailure::waiting ||
           failure == FolderChangeFailure::cutOff;
}

} // namespace qb
