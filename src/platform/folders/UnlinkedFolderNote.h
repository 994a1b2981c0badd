#pragma once

#include <QString>
#include <sys/types.h>

namespace qb {

// A folder of ours that names a theme icon by path without holding a link to it (it is on another
// file system than the theme folder), so the icon's link count cannot tell that it is in use.
struct UnlinkedFolderNote {
    QString iconFileName; // the folder's icon file, which the theme icon is named after
    QString folderPath;
    // Which folder it was, and on which device: told apart from one made anew at the path, and from
    // a drive that is not plugged in.
    dev_t device = 0;
    ino_t inode = 0;

    // A folder has one note: a later one replaces it.
    bool isOfSameFolder(const UnlinkedFolderNote& other) const {
        return folderPath == other.folderPath && device == other.device && inode == other.inode;
    }
    bool operator==(const UnlinkedFolderNote&) const = default;
};

} // namespace qb
