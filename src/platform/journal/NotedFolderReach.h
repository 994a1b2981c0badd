#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/files/FolderDescriptor.h"

#include <QString>
#include <functional>
#include <optional>

namespace qb {

class HeldParents;

// Whether a folder a batch noted can be reached, and where it cannot, whether it is gone or only out
// of reach for now. A folder is looked for by what it is (its drive and inode), not by its name: one
// renamed in the parent it was in is found there. Gone only where that parent is reached on the
// folder's own drive (told by the drive's lasting name where it was noted), read through whole, and
// holds no entry that is the folder, while its name there holds nothing, another folder of that drive
// or no folder at all; and where its journal noted the parent it was in, only where the parent at its
// path is that one. A drive that is away (an empty mount point, another drive mounted there), a
// parent missing or made again under its name, no permission or no descriptors leave it out of reach,
// to be tried again later.
namespace NotedFolderReach {

enum class Reach { here, gone, unreachable };

// What keeps a folder out of reach: what the person is told it waits for.
enum class Hindrance {
    none,
    driveAway,   // its drive is not where it was: an empty mount point, or another drive there
    parentMoved, // the folder it was in is not at its path: renamed, removed or made again there
    noAccess,    // no permission, no descriptors, or a parent that kept changing while it was read
};

struct Found {
    FolderDescriptor folder; // open where it is here, at the path it has now
    Reach reach = Reach::unreachable;
    Hindrance hindrance = Hindrance::none;
};

// Through `parents` where they are held (a running batch), else through its parent as the path
// names it, never following a symlink. `notedParent`: the parent its journal noted, where it did.
// `listed`: called as its parent is read through, as FolderByIdentity::findIn calls it.
Found find(const QString& path, const std::optional<FileIdentity>& identity,
           const HeldParents* parents = nullptr,
           const std::optional<FileIdentity>& notedParent = std::nullopt,
           const std::function<void()>& listed = {});

} // namespace NotedFolderReach
} // namespace qb
