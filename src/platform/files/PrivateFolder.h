#pragma once

#include <QString>

namespace qb::PrivateFolder {

// Creates the folders of the absolute `path` that are missing, each entered by the user only (0700);
// folders already there keep their permissions. True when `path` is a folder afterwards.
bool makePath(const QString& path);

} // namespace qb::PrivateFolder
