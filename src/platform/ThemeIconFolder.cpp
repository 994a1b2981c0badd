/*
 * Keeps folder icons as files in an icon theme folder and shares each with the folders using it
 * through hard links. The link count serves as the usage count: one means only the theme folder's
 * own entry is left. linkInto() adds a use, release() drops a single icon once unused, and
 * removeUnused() sweeps the whole folder. All three hold a lock on the theme folder while they
 * check and change it, so none acts on a count another is about to change.
 */
#include "platform/ThemeIconFolder.h"

#include "platform/NoFollowFile.h"
#include "platform/OwnFolderEntries.h"
#include "platform/PlatformLogging.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {
namespace {

const QString kIconFilePrefix = QStringLiteral(".quenterbloom-icon-");
constexpr int kTemporaryNameAttempts = 16;
// Others read a theme icon through every folder it is linked into; only we write it.
constexpr mode_t kThemeIconMode = 0644;

class ScopedLock {
public:
    // The descriptor stays the caller's: the destructor unlocks it but does not close it. A signal
    // may interrupt the wait, which is then started again.
    explicit ScopedLock(int fd)
        : m_fd(fd) {
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~ScopedLock() { ::flock(m_fd, LOCK_UN); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    int m_fd;
};

// Describes the entry itself, not what a symbolic link points to. Any failure gives nullopt, not
// just a missing entry.
std::optional<struct stat> entryStatus(int folderFd, const QString& name) {
    struct stat status {};
    if (::fstatat(folderFd, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return status;
}

QString themeFileName(const QString& themeName) {
    return themeName + QStringLiteral(".png");
}

bool isThemeFileName(const QString& name) {
    return name.endsWith(QLatin1String(".png")) && ThemeIconFolder::isThemeName(name.chopped(4));
}

} // namespace

QString ThemeIconFolder::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/icons/hicolor/512x512/places");
}

// Turns `.quenterbloom-icon-0123abcd.png` into `quenterbloom-icon-0123abcd` by dropping the
// leading dot and the suffix. Other names give an empty string, which linkInto() and release()
// take as a reason to do nothing.
QString ThemeIconFolder::themeName(const QString& iconFileName) {
    if (!iconFileName.startsWith(kIconFilePrefix) || !iconFileName.endsWith(QLatin1String(".png"))) {
        return {};
    }
    const QString name = iconFileName.mid(1).chopped(4);
    return isThemeName(name) ? name : QString();
}

bool ThemeIconFolder::isThemeName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^quenterbloom-icon-[0-9a-f]{8,64}$"));
    return pattern.match(name).hasMatch();
}

// With `create` unset, a missing folder is no error: the object just stays closed, without a
// warning, and its methods then do nothing.
ThemeIconFolder::ThemeIconFolder(const QString& path, bool create) {
    if (path.isEmpty() || (create && !QDir().mkpath(path))) {
        return;
    }
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd >= 0) {
        m_path = path;
    } else if (create) {
        qCWarning(qbPlatform) << "cannot open the theme icon folder" << path << ":" << std::strerror(errno);
    }
}

ThemeIconFolder::~ThemeIconFolder() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// Makes sure the theme icon exists, then puts a hard link to it in place of the folder's icon
// file. True means both names now lead to the same file; on false, the folder's existing icon file
// has not been replaced.
bool ThemeIconFolder::linkInto(int folderFd, const QString& iconFileName, QByteArrayView png) {
    const QString name = themeName(iconFileName);
    if (!isOpen() || name.isEmpty()) {
        return false;
    }
    const QString themeFile = themeFileName(name);
    const QByteArray encodedThemeFile = QFile::encodeName(themeFile);
    const ScopedLock lock(m_fd);
    // Named after its content: one of the right size is the right picture.
    auto theme = entryStatus(m_fd, themeFile);
    const bool existed = theme && S_ISREG(theme->st_mode) && theme->st_size == png.size();
    if (!existed) {
        if (!NoFollowFile::replaceAt(m_fd, themeFile, png) ||
            ::fchmodat(m_fd, encodedThemeFile.constData(), kThemeIconMode, 0) != 0) {
            qCWarning(qbPlatform) << "cannot write the theme icon" << themeFile;
            return false;
        }
        // Writing changed the entry, so its device and inode are read afresh for the comparison
        // below.
        theme = entryStatus(m_fd, themeFile);
        if (!theme) {
            return false;
        }
    }
    const auto inFolder = entryStatus(folderFd, iconFileName);
    // Already the same file. Going on would also leave litter: renaming one hard link over another
    // of the same file does nothing and keeps both names, so the temporary would remain.
    if (inFolder && inFolder->st_dev == theme->st_dev && inFolder->st_ino == theme->st_ino) {
        return true;
    }
    // Linked under a new name first, then renamed over the icon file, so it is never missing.
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const QByteArray temporary =
            QFile::encodeName(QStringLiteral(".%1.%2.tmp")
                                  .arg(iconFileName)
                                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (::linkat(m_fd, encodedThemeFile.constData(), folderFd, temporary.constData(), 0) != 0) {
            // Only a name collision is worth another random name. Other errors, such as a folder
            // on another file system, would come back each time.
            if (errno == EEXIST) {
                continue;
            }
            break;
        }
        if (::renameat(folderFd, temporary.constData(), folderFd,
                       QFile::encodeName(iconFileName).constData()) == 0) {
            return true;
        }
        ::unlinkat(folderFd, temporary.constData(), 0);
        break;
    }
    // Takes back a theme icon this call wrote, since no folder links to it; one that was already
    // there is left for its other users.
    if (!existed) {
        ::unlinkat(m_fd, encodedThemeFile.constData(), 0);
    }
    return false;
}

// Call it after the folder's own icon file is gone or replaced. While that link exists the count
// is at least two and the theme icon stays.
void ThemeIconFolder::release(const QString& iconFileName) {
    const QString name = themeName(iconFileName);
    if (!isOpen() || name.isEmpty()) {
        return;
    }
    const QString themeFile = themeFileName(name);
    const ScopedLock lock(m_fd);
    const auto theme = entryStatus(m_fd, themeFile);
    if (theme && S_ISREG(theme->st_mode) && theme->st_nlink <= 1) {
        OwnFolderEntries::remove(m_fd, {themeFile});
    }
}

void ThemeIconFolder::removeUnused() {
    if (!isOpen()) {
        return;
    }
    // Without the lock, an icon that linkInto() has just written but not yet linked would show a
    // count of one and be removed.
    const ScopedLock lock(m_fd);
    const OwnFolderEntries::Listing listing = OwnFolderEntries::list(m_fd, isThemeFileName);
    QStringList unused = listing.staleTemporaries;
    for (const QString& file : listing.iconFiles) {
        // The listing carries names only, so the link count has to be read here.
        const auto status = entryStatus(m_fd, file);
        if (status && S_ISREG(status->st_mode) && status->st_nlink <= 1) {
            unused << file;
        }
    }
    OwnFolderEntries::remove(m_fd, unused);
}

} // namespace qb
