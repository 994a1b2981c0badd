#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/files/FolderDescriptor.h"

#include <QString>
#include <optional>

namespace qb {

class HeldParents;

// Whether a folder a batch noted can be reached, and where it cannot, whether it is gone or only out
// of reach for now. Gone only where its parent is reached on the folder's own drive and holds nothing
// by its name there, or another folder of that drive, or no folder at all; a drive that is away (an
// empty mount point, another drive mounted there), a parent missing, no permission or no descriptors
// leave it out of reach, to be tried again later.
namespace NotedFolderReach {

enum class Reach { here, gone, unreachable };

struct Found {
    FolderDescriptor folder; // open where it is here
    Reach reach = Reach::unreachable;
};

// Through `parents` where they are held (a running batch), else through its parent as the path
// names it, never following a symlink.
Found find(const QString& path, const std::optional<FileIdentity>& identity,
           const HeldParents* parents = nullptr);
// Where a folder could not be opened: gone, or out of reach.
Reach reachOfMissing(const QString& path, const std::optional<FileIdentity>& identity);

} // namespace NotedFolderReach
} // namespace qb
