#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/files/FolderDescriptor.h"

#include <QString>

#include <functional>

// A folder looked for by what it is (its file system and inode) among the entries of the folder it
// was in, whatever it is named there now: renamed in its parent (by a file manager, or `mv`), it is
// the same folder. That it is not there is told only from a whole, steady read of the parent.
namespace qb::FolderByIdentity {

enum class Search {
    found,
    absent,     // the parent, read through while nothing changed in it, holds no entry that is it
    cannotTell, // the parent cannot be read (no permission, no descriptors) or kept changing
};

struct Found {
    FolderDescriptor folder; // open where found, at the path it has now
    Search search = Search::cannotTell;
};

// `parent`: open in any way (a passage to it is enough), and named now by `parentPath`, through which
// the folder found is opened (never following a symlink), as the very folder `identity` names.
// `listed`, where given, is called each time the parent's entries have been read, before the read is
// checked for changes made meanwhile: a test changes the parent there.
Found findIn(const FolderDescriptor& parent, const QString& parentPath, const FileIdentity& identity,
             const std::function<void()>& listed = {});

} // namespace qb::FolderByIdentity
