#pragma once

#include <QList>
#include <QUrl>

namespace qb::folderurls {

// The cleaned local URLs of the distinct folders among the URLs, first occurrence first. A symlink
// to a folder stands for the folder it leads to, as the file manager shows it; a folder reached
// twice (by a link and by its own path) counts once. Files, other schemes, paths that cannot be
// read and links that lead nowhere or to a file are left out.
QList<QUrl> uniqueDirectoryURLs(const QList<QUrl>& urls);

} // namespace qb::folderurls
