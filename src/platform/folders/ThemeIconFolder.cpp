/*
 * Keeps icon files in a theme's 512x512/places folder and shares them with other folders by hard
 * link. place() makes sure the theme icon exists and links it into the folder, or queues a note
 * where linking fails. trim() settles the queued notes with those on disk, then deletes unused
 * icons until the rest fit the budget; the destructor writes notes still queued. These steps run
 * under the advisory lock on m_lockFd, and once a wait for it has run out, later ones only try it.
 * The constructor leaves both descriptors open or neither, so isOpen() vouches for both.
 */
#include "platform/folders/ThemeIconFolder.h"

#include "platform/PlatformLogging.h"
#include "platform/files/AdvisoryLock.h"
#include "platform/files/FileStatus.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/OwnFileNames.h"
#include "platform/files/PrivateFolder.h"
#include "platform/files/TemporaryNames.h"
#include "platform/folders/NotedFolderCheck.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/UnlinkedFolderNotes.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qb {
namespace {

// Others read a theme icon through every folder it is linked into; only we write it.
constexpr mode_t kThemeIconMode = 0644;
const QString kPlacesFolder = QStringLiteral("512x512/places");
const QString kIconCacheName = QStringLiteral("icon-theme.cache");

// Both name forms count as ours, so trim() weighs files of either form against the budget.
bool isOurThemeFile(const QString& name) {
    return OwnFileNames::isThemeFileName(name) || OwnFileNames::isEarlierThemeFileName(name);
}

} // namespace

QString ThemeIconFolder::defaultThemePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/icons/hicolor");
}

ThemeIconFolder::ThemeIconFolder(const QString& themePath, bool create, qint64 unusedBudgetBytes)
    : m_themePath(themePath)
    , m_unusedBudgetBytes(unusedBudgetBytes) {
    const QString path = QDir(themePath).filePath(kPlacesFolder);
    // Without the check for an empty theme path, the path above would be relative to the current
    // directory.
    if (themePath.isEmpty() || (create && !PrivateFolder::makePath(path))) {
        return;
    }
    // The icons and notes are reached through this descriptor, so the work stays with the folder
    // opened here even if its path comes to name another one.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        // Without `create`, a missing folder is an ordinary state and the object just stays
        // closed.
        if (create) {
            qCWarning(qbPlatform) << "cannot open the theme icon folder" << path << ":"
                                  << std::strerror(errno);
        }
        return;
    }
    // A lock file only the user can open, so nobody else can hold the folder's lock.
    m_lockFd = ::openat(m_fd, QFile::encodeName(OwnFileNames::themeLockName).constData(),
                        O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFd < 0) {
        qCWarning(qbPlatform) << "cannot open the theme icon lock in" << path << ":" << std::strerror(errno);
        ::close(m_fd);
        // Reset so that isOpen() is false and the destructor does not close the same descriptor
        // again.
        m_fd = -1;
        return;
    }
    m_path = path;
}

ThemeIconFolder::~ThemeIconFolder() {
    // Has to come before the closes: writing the notes needs both the folder's descriptor and the
    // lock's.
    writePendingNotes();
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QString ThemeIconFolder::filePath(const QString& iconFileName) const {
    return QDir(m_path).filePath(OwnFileNames::themeFileName(iconFileName));
}

std::optional<struct stat> ThemeIconFolder::ensureThemeIcon(const QString& themeFile, QByteArrayView png) {
    // Named after its content, and only the user writes here: one of ours with these bytes is the
    // right picture. Checked once per object: a batch puts one picture on many folders.
    if (m_checkedThemeFiles.contains(themeFile) || NoFollowFile::isOwnFileWith(m_fd, themeFile, png)) {
        // A remembered name only says the picture was right earlier, so the file must still be
        // there and be a regular one. The status also gives place() the device and inode to
        // compare.
        if (const auto theme = fileStatus(m_fd, themeFile); theme && S_ISREG(theme->st_mode)) {
            m_checkedThemeFiles.insert(themeFile);
            return theme;
        }
        m_checkedThemeFiles.remove(themeFile); // trimmed by another batch meanwhile
    }
    if (!NoFollowFile::replaceAt(m_fd, themeFile, png, {}, kThemeIconMode)) {
        qCWarning(qbPlatform) << "cannot write the theme icon" << themeFile;
        return std::nullopt;
    }
    m_checkedThemeFiles.insert(themeFile);
    dropIconCache();
    return fileStatus(m_fd, themeFile);
}

ThemeIconFolder::Placement ThemeIconFolder::place(int folderFd, const QString& folderPath,
                                                  const QString& iconFileName, QByteArrayView png,
                                                  const QString& folderTemporary) {
    if (!isOpen() || !OwnFileNames::isIconFileName(iconFileName)) {
        return Placement::failed;
    }
    // Held until place() returns, so a trim() in another process cannot remove the theme icon
    // between the check for it and the link to it.
    const AdvisoryLock lock(m_lockFd, lockBound());
    if (isBusy(lock)) {
        return Placement::failed;
    }
    const QString themeFile = OwnFileNames::themeFileName(iconFileName);
    const auto theme = ensureThemeIcon(themeFile, png);
    if (!theme) {
        return Placement::failed;
    }
    const auto inFolder = fileStatus(folderFd, iconFileName);
    // The same device and inode mean the folder's file already is the theme icon. Going on would
    // do harm as well as waste work: rename() between two names of one file does nothing, so the
    // temporary link would stay behind.
    if (inFolder && inFolder->st_dev == theme->st_dev && inFolder->st_ino == theme->st_ino) {
        return Placement::shared;
    }
    // Linked under a new name first, then renamed over the icon file, so it is never missing.
    const QByteArray temporary = QFile::encodeName(
        folderTemporary.isEmpty() ? TemporaryNames::temporaryName(iconFileName) : folderTemporary);
    const QByteArray source = QFile::encodeName(themeFile);
    bool linked = ::linkat(m_fd, source.constData(), folderFd, temporary.constData(), 0) == 0;
    // The caller's fixed temporary may be a left-over of its own.
    if (!linked && errno == EEXIST && !folderTemporary.isEmpty() &&
        ::unlinkat(folderFd, temporary.constData(), 0) == 0) {
        // Tried once more only: if this fails too, the folder is handled as one that cannot hold a
        // link.
        linked = ::linkat(m_fd, source.constData(), folderFd, temporary.constData(), 0) == 0;
    }
    if (!linked) {
        // another file system, or one without hard links
        return placedWithoutLink(folderFd, folderPath, iconFileName);
    }
    if (::renameat(folderFd, temporary.constData(), folderFd, QFile::encodeName(iconFileName).constData()) !=
        0) {
        ::unlinkat(folderFd, temporary.constData(), 0);
        return placedWithoutLink(folderFd, folderPath, iconFileName);
    }
    return Placement::shared;
}

// The theme icon exists by now, but no link count will show that this folder uses it, so a note
// stands in for the link. The note is only queued in m_pendingNotes; it reaches the disk through
// trim() or the destructor.
ThemeIconFolder::Placement ThemeIconFolder::placedWithoutLink(int folderFd, const QString& folderPath,
                                                              const QString& iconFileName) {
    struct stat folder {};
    // The device and inode are part of what identifies a folder in its note, so without a status
    // none is queued.
    if (::fstat(folderFd, &folder) == 0) {
        noteNamedWithoutLink(iconFileName, folderPath, folder);
    }
    // Its change time says when it was last used: a trim elsewhere before our notes are written
    // takes it last.
    ::fchmodat(m_fd, QFile::encodeName(OwnFileNames::themeFileName(iconFileName)).constData(), kThemeIconMode,
               0);
    return Placement::themeOnly;
}

void ThemeIconFolder::noteNamedWithoutLink(const QString& iconFileName, const QString& folderPath,
                                           const struct stat& folderStatus) {
    // A relative path would name a different folder once the notes are read by a process with
    // another working directory.
    if (!OwnFileNames::isIconFileName(iconFileName) || !QDir::isAbsolutePath(folderPath)) {
        return;
    }
    UnlinkedFolderNotes::merge(m_pendingNotes,
                               {{iconFileName, folderPath, folderStatus.st_dev, folderStatus.st_ino}});
}

void ThemeIconFolder::trim() {
    if (!isOpen()) {
        return;
    }
    const AdvisoryLock lock(m_lockFd, lockBound());
    if (isBusy(lock)) {
        return; // the next batch tidies up
    }
    // Settled before the icons are listed, since the names returned decide which of them may count
    // as unused.
    const std::optional<QSet<QString>> named = settleNotes();
    struct Unused {
        QString name;
        qint64 size;
        struct timespec changed; // a link count change sets it: when the last folder let go
    };
    std::vector<Unused> unused;
    qint64 unusedBytes = 0;
    const OwnFolderEntries::Listing listing = OwnFolderEntries::list(m_fd, isOurThemeFile);
    // Temporaries are made under the lock we hold: any found now is left over.
    OwnFolderEntries::remove(m_fd, listing.temporaries);
    if (!named) {
        // Any icon may be a noted folder's this time; from the next trim on, the notes made anew say.
        qCWarning(qbPlatform) << "keeping every theme icon: the notes cannot be read; they are made anew, in"
                              << m_path;
        rebuildNotes();
        return;
    }
    for (const QString& name : listing.iconFiles) {
        // An icon named by a note adds nothing to unusedBytes, even though its link count may be
        // 1.
        if (named->contains(name)) {
            continue;
        }
        const auto status = fileStatus(m_fd, name);
        // The entry in the theme folder is itself one link: a count of 1 means no folder shares
        // the file, a count of 2 that one other name does.
        if (status && S_ISREG(status->st_mode) && status->st_nlink <= 1) {
            unused.push_back({name, qint64(status->st_size), status->st_ctim});
            unusedBytes += status->st_size;
        }
    }
    // Oldest change first, with nanoseconds deciding within a second: {99, 900} comes before {100,
    // 5}, and that before {100, 7}.
    std::sort(unused.begin(), unused.end(), [](const Unused& a, const Unused& b) {
        return std::tie(a.changed.tv_sec, a.changed.tv_nsec) < std::tie(b.changed.tv_sec, b.changed.tv_nsec);
    });
    QStringList removed;
    // Stops as soon as the rest fits. With a budget of 64 MiB and 70 MiB unused, whose oldest
    // icons take 4 and 3 MiB, the first leaves 66, the second 63, and the third icon stays.
    for (const Unused& icon : unused) {
        if (unusedBytes <= m_unusedBudgetBytes) {
            break;
        }
        removed << icon.name;
        unusedBytes -= icon.size;
    }
    if (!removed.isEmpty()) {
        OwnFolderEntries::remove(m_fd, removed);
        dropIconCache();
    }
}

std::optional<QSet<QString>> ThemeIconFolder::settleNotes() {
    auto notes = UnlinkedFolderNotes::read(m_fd);
    // The queued notes are left untouched, so that trim() can still have rebuildNotes() write
    // them.
    if (!notes) {
        return std::nullopt;
    }
    // Merged into what is on disk now, read under the lock, so that notes other processes wrote
    // are kept.
    UnlinkedFolderNotes::merge(*notes, m_pendingNotes);
    bool changed = !m_pendingNotes.isEmpty();
    QSet<QString> named;
    notes->removeIf([&](const UnlinkedFolderNote& note) {
        const QByteArray iconValue = filePath(note.iconFileName).toUtf8();
        // Only the finding namesNoMore drops a note; any other keeps both the note and its icon.
        if (NotedFolderCheck::look(note, iconValue) == NotedFolderCheck::Finding::namesNoMore) {
            changed = true;
            return true;
        }
        // Theme file names go into the set, because trim() compares it with directory entries,
        // while a note holds the name of the icon file in the folder.
        named.insert(OwnFileNames::themeFileName(note.iconFileName));
        return false;
    });
    // The queue is emptied only when there was nothing to write or the write succeeded. After a
    // failed write it stays, and the destructor tries again.
    if (!changed || UnlinkedFolderNotes::write(m_fd, *notes)) {
        m_pendingNotes.clear();
    }
    return named;
}

void ThemeIconFolder::writePendingNotes() {
    // After a trim() that stored its notes the queue is empty, so the destructor neither takes the
    // lock nor reads the notes.
    if (m_pendingNotes.isEmpty() || !isOpen()) {
        return;
    }
    const AdvisoryLock lock(m_lockFd, lockBound());
    if (isBusy(lock)) {
        qCWarning(qbPlatform) << "notes of folders naming theme icons not written:" << m_pendingNotes.size();
        return;
    }
    auto notes = UnlinkedFolderNotes::read(m_fd);
    if (!notes) {
        rebuildNotes();
        return;
    }
    UnlinkedFolderNotes::merge(*notes, m_pendingNotes);
    if (UnlinkedFolderNotes::write(m_fd, *notes)) {
        m_pendingNotes.clear();
    }
}

void ThemeIconFolder::rebuildNotes() {
    // Notes of a later version are left in place rather than set aside, and this object's own stay
    // queued.
    if (UnlinkedFolderNotes::isOfLaterVersion(m_fd)) {
        return;
    }
    QList<UnlinkedFolderNote> notes;
    for (const QString& folder : UnlinkedFolderNotes::setAside(m_fd)) {
        // A folder for which noteOf() gives nothing is left out of the new notes, so its icon is
        // no longer held by one.
        if (const auto note = NotedFolderCheck::noteOf(folder, m_path)) {
            notes << *note;
        }
    }
    UnlinkedFolderNotes::merge(notes, m_pendingNotes);
    if (UnlinkedFolderNotes::write(m_fd, notes)) {
        m_pendingNotes.clear();
    }
}

std::chrono::milliseconds ThemeIconFolder::lockBound() const {
    return m_lockWaitSpent ? std::chrono::milliseconds(0) : AdvisoryLock::kDefaultBound;
}

bool ThemeIconFolder::isBusy(const AdvisoryLock& lock) {
    // Only `busy` stops the caller; with any other state it goes on.
    if (lock.state() != AdvisoryLock::State::busy) {
        return false;
    }
    if (!m_lockWaitSpent) {
        qCWarning(qbPlatform)
            << "the theme icon folder stayed locked by another writer; only trying it from now:" << m_path;
    }
    m_lockWaitSpent = true;
    return true;
}

void ThemeIconFolder::dropIconCache() {
    // The cache lies at the theme's root, outside the folder m_fd holds, so it is reached by path.
    const QByteArray cache = QFile::encodeName(QDir(m_themePath).filePath(kIconCacheName));
    // Filled by lstat(), which does not follow links: a symlink under the cache's name is left
    // alone, and a missing cache passes without a warning.
    struct stat status {};
    if (::lstat(cache.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
        ::unlink(cache.constData()) != 0) {
        qCWarning(qbPlatform) << "cannot remove the out-of-date icon cache" << cache << ":"
                              << std::strerror(errno);
    }
}

} // namespace qb
