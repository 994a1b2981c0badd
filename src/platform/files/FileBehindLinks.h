#pragma once

#include <QString>
#include <optional>

namespace qb {

// Where the chain of symlinks that starts at `path` ends: the first entry on it that is no symlink
// or does not exist, with its folder resolved the way the kernel would. `path` itself when it is no
// symlink. Nothing when the chain loops or is longer than the kernel follows.
std::optional<QString> fileBehindLinks(const QString& path);

} // namespace qb
