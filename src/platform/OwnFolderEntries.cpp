/*
 * Scans an open folder for icon files and abandoned temporaries, and removes entries by name.
 * Everything works relative to the caller's folder descriptor, so the folder may be renamed
 * meanwhile without the work moving elsewhere. list() only collects names; the caller decides
 * which of them to hand to remove().
 */
#include "platform/OwnFolderEntries.h"

#include "platform/PlatformLogging.h"

#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::OwnFolderEntries {
namespace {

bool isOlderThanStale(const struct stat& status) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Whole seconds are compared: an age of 60 is still fresh, 61 is stale. A modification time in
    // the future gives a negative age and so counts as fresh.
    return now.tv_sec - status.st_mtim.tv_sec > staleAfter.count();
}

} // namespace

bool isTemporaryName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(\\.?quenterbloom-icon-[0-9a-f]{8,64}\\.png|\\.directory)\\.[0-9a-f]{8}\\.tmp$"));
    return pattern.match(name).hasMatch();
}

Listing list(int folderFd, bool (*isIconName)(const QString&)) {
    Listing listing;
    // A descriptor of its own, so reading the listing moves no shared position.
    const int listingFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On success the stream owns listingFd and closedir() closes it; the explicit close below
    // serves only a failed fdopendir().
    DIR* entries = listingFd >= 0 ? ::fdopendir(listingFd) : nullptr;
    if (!entries) {
        if (listingFd >= 0) {
            ::close(listingFd);
        }
        return listing;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        const bool icon = isIconName(name);
        if (!icon && !isTemporaryName(name)) {
            continue;
        }
        struct stat status {};
        // Looks at the entry itself, so a symbolic link with an icon name is listed, while one
        // with a temporary name is not.
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (icon && !S_ISDIR(status.st_mode)) {
            listing.iconFiles << name;
        } else if (!icon && S_ISREG(status.st_mode) && isOlderThanStale(status)) {
            listing.staleTemporaries << name;
        }
    }
    ::closedir(entries);
    return listing;
}

void remove(int folderFd, const QStringList& names) {
    for (const QString& name : names) {
        if (::unlinkat(folderFd, QFile::encodeName(name).constData(), 0) != 0 && errno != ENOENT) {
            qCWarning(qbPlatform) << "could not remove" << name << ":" << std::strerror(errno);
        }
    }
}

} // namespace qb::OwnFolderEntries
