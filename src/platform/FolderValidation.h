#pragma once

#include <QUrl>
#include <optional>

namespace qb {

// Whether a folder can take a custom icon from this process.
namespace FolderValidation {

enum class Problem {
    missingFolder, // not a local path, missing, or not a folder (a symlink to a folder is one)
    notWritable,   // no permission to create files in it
};

// Nothing when the folder can take an icon.
std::optional<Problem> problemWith(const QUrl& folderURL);

} // namespace FolderValidation
} // namespace qb
