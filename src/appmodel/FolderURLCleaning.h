#pragma once

#include <QList>
#include <QUrl>

namespace qb::folderurls {

// The cleaned local URLs of the distinct folders among the URLs, first occurrence first. Files,
// other schemes, paths that cannot be read and symlinks (even to a folder) are left out.
QList<QUrl> uniqueDirectoryURLs(const QList<QUrl>& urls);

} // namespace qb::folderurls
