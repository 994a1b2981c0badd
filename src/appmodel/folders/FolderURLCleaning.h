#pragma once

#include <QList>
#include <QUrl>

namespace qb::folderurls {

// A symlink among the URLs, and the folder it leads to, which a batch changes in its place.
struct FollowedLink {
    QUrl link;
    QUrl folder;
    bool operator==(const FollowedLink&) const = default;
};

struct CleanedFolders {
    QList<QUrl> folders;
    QList<FollowedLink>
        followedLinks; // in the order they came; a folder reached first by its own path has none
};

// The cleaned local URLs of the distinct folders among the URLs, first occurrence first. A symlink
// to a folder stands for the folder it leads to, which the batch changes in its place (the file
// managers show the link itself plain, so the status line names that folder); a folder reached
// twice (by a link and by its own path) counts once. A path where nothing is (any more) stays, for
// the batch to say so. Files, other schemes, paths that cannot be read and links that lead nowhere
// or to a file are left out.
CleanedFolders cleanedFolders(const QList<QUrl>& urls);
inline QList<QUrl> uniqueDirectoryURLs(const QList<QUrl>& urls) {
    return cleanedFolders(urls).folders;
}

} // namespace qb::folderurls
