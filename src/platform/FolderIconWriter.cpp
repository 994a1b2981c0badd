#include "platform/FolderIconWriter.h"

#include "platform/DirectoryFileEditor.h"
#include "platform/FolderDescriptor.h"
#include "platform/GioFileMetadata.h"
#include "platform/NoFollowFile.h"
#include "platform/OwnFolderEntries.h"
#include "platform/PlatformLogging.h"
#include "platform/ThemeIconFolder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::FolderIconWriter {
namespace {

const QString kDirectoryFileName = QStringLiteral(".directory");
const QString kIconFilePrefix = QStringLiteral(".quenterbloom-icon-");
constexpr int kHashLength = 16;
// Anyone who can open the folder can hold its lock; past this we give up rather than hang.
constexpr int kLockWaitMs = 5000;
constexpr int kLockRetryMs = 2;

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        qCWarning(qbPlatform) << "could not encode the icon as PNG";
        return {};
    }
    return bytes;
}

// Holds the folder's advisory lock for the lifetime of the object. A file system without locks
// (some FUSE mounts) gets the update unlocked rather than none at all.
class FolderLock {
public:
    explicit FolderLock(const FolderDescriptor& folder) {
        const QDeadlineTimer deadline(kLockWaitMs);
        while (::flock(folder.fd(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                if (deadline.hasExpired()) {
                    m_state = State::busy;
                    return;
                }
                QThread::msleep(kLockRetryMs);
            } else if (errno != EINTR) {
                m_state = State::unsupported;
                return;
            }
        }
        m_fd = folder.fd();
    }
    ~FolderLock() {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_UN);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // False only when another writer kept the folder locked for too long.
    bool mayWrite() const { return m_state != State::busy; }

private:
    enum class State { held, busy, unsupported };
    State m_state = State::held;
    int m_fd = -1;
};

std::optional<struct stat> entryStatus(const FolderDescriptor& folder, const QString& name) {
    struct stat status {};
    if (::fstatat(folder.fd(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return status;
}

bool isRegularFile(const FolderDescriptor& folder, const QString& name) {
    const auto status = entryStatus(folder, name);
    return status && S_ISREG(status->st_mode);
}

// Our icon files in the folder: files, symlinks (broken ones too) and other non-folders with our name.
QStringList iconEntries(const FolderDescriptor& folder) {
    return OwnFolderEntries::list(folder.fd(), isIconFileName).iconFiles;
}

bool removeEntry(const FolderDescriptor& folder, const QString& name) {
    if (::unlinkat(folder.fd(), QFile::encodeName(name).constData(), 0) == 0 || errno == ENOENT) {
        return true;
    }
    qCWarning(qbPlatform) << "could not remove" << name << "in" << folder.path() << ":"
                          << std::strerror(errno);
    return false;
}

// A `.directory` that is a symlink (it could lead outside the folder) or no regular file is not
// ours to edit. The reads and writes themselves never follow a symlink either (NoFollowFile).
bool isPlainFileOrAbsent(const FolderDescriptor& folder, const QString& name) {
    const auto status = entryStatus(folder, name);
    return !status || S_ISREG(status->st_mode);
}

// `./<our file>` or our theme icon name: the two forms setIcon() writes.
bool isOurIconValue(QByteArrayView value) {
    QString text = QString::fromUtf8(value);
    if (ThemeIconFolder::isThemeName(text)) {
        return true;
    }
    if (text.startsWith(QLatin1String("./"))) {
        text = text.mid(2);
    }
    return isIconFileName(text);
}

// Puts the PNG into the folder, sharing the theme icon's file where it can. The `.directory`
// entry that names it is the result: the theme name, or the file itself when nothing is shared.
std::optional<QByteArray> writeIconFile(const FolderDescriptor& folder, const EncodedIcon& icon,
                                        const Environment& environment) {
    if (environment.themeIcons &&
        environment.themeIcons->linkInto(folder.fd(), icon.fileName, icon.pngBytes)) {
        return ThemeIconFolder::themeName(icon.fileName).toUtf8();
    }
    if (!NoFollowFile::replaceAt(folder.fd(), icon.fileName, icon.pngBytes)) {
        return std::nullopt;
    }
    return "./" + icon.fileName.toUtf8();
}

// Removes icon files of ours, with the theme icons no folder shares any more.
bool removeIconFiles(const FolderDescriptor& folder, const QStringList& names,
                     const Environment& environment) {
    bool removed = true;
    for (const QString& name : names) {
        removed = removeEntry(folder, name) && removed;
        if (environment.themeIcons) {
            environment.themeIcons->release(name);
        }
    }
    return removed;
}

// A custom-icon value names our file when it is our file name, relative to the folder or as a
// path or file URL inside it.
bool isOurMetadataValue(const QString& value, const QString& folder) {
    QString path = value;
    const QUrl url(value);
    if (url.isLocalFile()) {
        path = url.toLocalFile();
    }
    const QFileInfo info(path);
    if (info.isRelative()) {
        return !path.contains(QLatin1Char('/')) && isIconFileName(path);
    }
    return isIconFileName(info.fileName()) && QDir::cleanPath(info.path()) == folder;
}

// Puts `.directory` back as it was before setIcon() changed it: absent or with its old bytes.
void restoreDirectoryFile(const FolderDescriptor& folder, bool existed, const QByteArray& original) {
    if (!existed) {
        ::unlinkat(folder.fd(), QFile::encodeName(kDirectoryFileName).constData(), 0);
    } else {
        NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, original);
    }
}

// True when `.directory` holds no entry of ours afterwards.
bool clearDirectoryFile(const FolderDescriptor& folder) {
    if (!isPlainFileOrAbsent(folder, kDirectoryFileName)) {
        return true; // we never write through a symlink, so nothing in it is ours
    }
    const auto content = NoFollowFile::readAt(folder.fd(), kDirectoryFileName);
    if (!content) {
        return false;
    }
    const QByteArray cleared = DirectoryFileEditor::removeIcon(*content, isOurIconValue);
    if (cleared == *content) {
        return true;
    }
    // Only a file setIcon() created comes back empty; one of only blank lines was there before.
    if (cleared.isEmpty()) {
        if (::unlinkat(folder.fd(), QFile::encodeName(kDirectoryFileName).constData(), 0) != 0) {
            qCWarning(qbPlatform) << "could not remove .directory in" << folder.path() << ":"
                                  << std::strerror(errno);
            return false;
        }
        return true;
    }
    return NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, cleared);
}

} // namespace

QString iconFileName(const QByteArray& pngBytes) {
    const QByteArray hash = QCryptographicHash::hash(pngBytes, QCryptographicHash::Sha256).toHex();
    return kIconFilePrefix + QString::fromLatin1(hash.left(kHashLength)) + QStringLiteral(".png");
}

bool isIconFileName(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^\\.quenterbloom-icon-[0-9a-f]{8,64}\\.png$"));
    return pattern.match(fileName).hasMatch();
}

QString iconFilePath(const QString& folderPath) {
    const FolderDescriptor folder(folderPath);
    if (!folder.isOpen()) {
        return {};
    }
    for (const QString& name : iconEntries(folder)) {
        if (isRegularFile(folder, name)) {
            return QDir(folderPath).filePath(name);
        }
    }
    return {};
}

std::optional<EncodedIcon> encode(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    QByteArray png = pngBytes(image);
    if (png.isEmpty()) {
        return std::nullopt;
    }
    QString name = iconFileName(png);
    return EncodedIcon{std::move(png), std::move(name)};
}

bool setIcon(const QImage& image, const QString& folderPath) {
    const auto icon = encode(image);
    return icon && setIcon(*icon, FolderDescriptor(folderPath));
}

bool setIcon(const QImage& image, const FolderDescriptor& folder) {
    const auto icon = encode(image);
    return icon && setIcon(*icon, folder);
}

bool setIcon(const EncodedIcon& icon, const QString& folderPath) {
    return setIcon(icon, FolderDescriptor(folderPath));
}

Environment Environment::current() {
    return {GioFileMetadata::serviceRuns(),
            std::make_shared<ThemeIconFolder>(ThemeIconFolder::defaultPath(), true)};
}

bool setIcon(const EncodedIcon& icon, const FolderDescriptor& folder) {
    return setIcon(icon, folder, Environment::current());
}

bool setIcon(const EncodedIcon& icon, const FolderDescriptor& folder, const Environment& environment) {
    if (!folder.isOpen() || icon.pngBytes.isEmpty() || !isIconFileName(icon.fileName)) {
        return false;
    }
    const FolderLock lock(folder);
    if (!lock.mayWrite()) {
        qCWarning(qbPlatform) << "folder icon: another writer holds the folder" << folder.path();
        return false;
    }
    if (!isPlainFileOrAbsent(folder, kDirectoryFileName)) {
        qCWarning(qbPlatform) << "folder icon: .directory is no regular file in" << folder.path();
        return false;
    }
    const bool hadDirectoryFile = entryStatus(folder, kDirectoryFileName).has_value();
    const auto original = NoFollowFile::readAt(folder.fd(), kDirectoryFileName);
    if (!original) {
        qCWarning(qbPlatform) << "folder icon: cannot read .directory in" << folder.path();
        return false;
    }
    const OwnFolderEntries::Listing ours = OwnFolderEntries::list(folder.fd(), isIconFileName);
    OwnFolderEntries::remove(folder.fd(), ours.staleTemporaries);
    const QString& name = icon.fileName;
    const bool hadPng = ours.iconFiles.contains(name) && isRegularFile(folder, name);
    const auto entry = writeIconFile(folder, icon, environment);
    if (!entry) {
        qCWarning(qbPlatform) << "folder icon: cannot write" << name << "in" << folder.path();
        return false;
    }
    const QByteArray updated = DirectoryFileEditor::setIcon(*original, *entry);
    const bool directoryWritten =
        updated == *original || NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, updated);
    // The metadata below goes by path; a folder moved away meanwhile keeps nothing of this update.
    const bool stillThere = directoryWritten && folder.isStillAtPath();
    if (!stillThere) {
        qCWarning(qbPlatform) << "folder icon:"
                              << (directoryWritten ? "the folder moved during the update:"
                                                   : "cannot write .directory in")
                              << folder.path();
        if (directoryWritten && updated != *original) {
            restoreDirectoryFile(folder, hadDirectoryFile, *original);
        }
        if (!hadPng) {
            removeIconFiles(folder, {name}, environment);
        }
        return false;
    }
    if (environment.metadata) {
        GioFileMetadata::write(folder.path(), {{GioFileMetadata::customIconKey, name},
                                               {GioFileMetadata::customIconNameKey, std::nullopt}});
    }
    QStringList older = ours.iconFiles;
    older.removeAll(name);
    removeIconFiles(folder, older, environment);
    return true;
}

bool removeIcon(const QString& folderPath) {
    return removeIcon(FolderDescriptor(folderPath));
}

bool removeIcon(const FolderDescriptor& folder) {
    return removeIcon(folder, Environment::current());
}

bool removeIcon(const FolderDescriptor& folder, const Environment& environment) {
    if (!folder.isOpen()) {
        return false;
    }
    const FolderLock lock(folder);
    if (!lock.mayWrite()) {
        qCWarning(qbPlatform) << "folder icon: another writer holds the folder" << folder.path();
        return false;
    }
    // Nothing is read (and so nothing cleared) where gvfs is not there, or by a path that now
    // names something else.
    if (environment.metadata && folder.isStillAtPath()) {
        const auto value = GioFileMetadata::readString(folder.path(), GioFileMetadata::customIconKey);
        if (value && isOurMetadataValue(*value, folder.path())) {
            GioFileMetadata::write(folder.path(), {{GioFileMetadata::customIconKey, std::nullopt}});
        }
    }
    const bool directoryCleared = clearDirectoryFile(folder);
    const OwnFolderEntries::Listing ours = OwnFolderEntries::list(folder.fd(), isIconFileName);
    OwnFolderEntries::remove(folder.fd(), ours.staleTemporaries);
    const bool iconsRemoved = removeIconFiles(folder, ours.iconFiles, environment);
    return directoryCleared && iconsRemoved;
}

void removeUnusedThemeIcons(const Environment& environment) {
    if (environment.themeIcons) {
        environment.themeIcons->removeUnused();
    }
}

} // namespace qb::FolderIconWriter
