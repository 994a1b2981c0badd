#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/files/FolderDescriptor.h"

#include <QString>
#include <optional>

namespace qb {

class HeldParents;

// Whether a folder a batch noted can be reached, and where it cannot, whether it is gone or only out
// of reach for now. Gone only where its parent is reached on the folder's own drive (told by the
// drive's lasting name where it was noted) and holds nothing by its name there, or another folder of
// that drive, or no folder at all; and where its journal noted the parent it was in, only where the
// parent at its path is that one. A drive that is away (an empty mount point, another drive mounted
// there), a parent missing or made again under its name, no permission or no descriptors leave it
// out of reach, to be tried again later.
namespace NotedFolderReach {

enum class Reach { here, gone, unreachable };

struct Found {
    FolderDescriptor folder; // open where it is here
    Reach reach = Reach::unreachable;
};

// Through `parents` where they are held (a running batch), else through its parent as the path
// names it, never following a symlink. `notedParent`: the parent its journal noted, where it did.
Found find(const QString& path, const std::optional<FileIdentity>& identity,
           const HeldParents* parents = nullptr,
           const std::optional<FileIdentity>& notedParent = std::nullopt);
// Where a folder could not be opened: gone, or out of reach.
Reach reachOfMissing(const QString& path, const std::optional<FileIdentity>& identity,
                     const std::optional<FileIdentity>& notedParent = std::nullopt);

} // namespace NotedFolderReach
} // namespace qb
