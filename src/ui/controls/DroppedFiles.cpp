/*
 * Tells whether at least one URL names a local file; an empty list gives false.
 */
#include "ui/controls/DroppedFiles.h"

#include <algorithm>

namespace qb {

bool DroppedFiles::carriesLocalFile(const QList<QUrl>& urls) {
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace qb
