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
    unanswered,    // the metadata service did not answer; the folder is left for the next start
    unreachable,   // no session bus reaches the metadata service; nothing written
};

} // namespace qb
