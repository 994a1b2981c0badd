/*
 * Tells whether a folder noted earlier by path, device and inode still names its icon, and makes
 * such notes. A look opens the path without following a link there, compares the numbers, and
 * reads `.directory` only where both match and the folder could be opened. Where nothing is at the
 * path, the device of the nearest folder above it separates a folder that is gone from a drive
 * that is away. Making a note works the other way round: the icon file name is derived from the
 * `Icon=` value, and later looks compare against it.
 */
#include "platform/folders/NotedFolderCheck.h"

#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/OwnFileNames.h"
#include "platform/folders/DirectoryFileEditor.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::NotedFolderCheck {
namespace {

const QString kDirectoryFileName = QStringLiteral(".directory");

// The theme icon by path, or the folder's own picture as `./<name>`, which PCManFM-Qt looks up as
// the theme icon of that name.
Finding lookAtDirectoryFile(int folderFd, const UnlinkedFolderNote& note, QByteArrayView iconValue) {
    const auto file = NoFollowFile::readEntryAt(folderFd, kDirectoryFileName);
    switch (file.status) {
    case regular_file::ReadStatus::absent:
        return Finding::namesNoMore;
    case regular_file::ReadStatus::read: {
        const auto icon = DirectoryFileEditor::icon(file.bytes);
        const bool names = icon && (*icon == iconValue || *icon == "./" + note.iconFileName.toUtf8());
        return names ? Finding::names : Finding::namesNoMore;
    }
    // Unlike an absent file, an unreadable one proves nothing about the icon, so it must not end
    // as `namesNoMore`.
    case regular_file::ReadStatus::unreadable:
        break;
    }
    return Finding::cannotTell;
}

// The device of the nearest folder above `path` that is there.
std::optional<dev_t> nearestExistingDevice(const QString& path) {
    QString below = path;
    // Climbs one level per round: for `/m/d/a/b` it tries `/m/d/a`, `/m/d`, `/m`, then `/`. The
    // parent of `/` is `/` itself, which ends the loop.
    for (QString folder = QFileInfo(below).path(); folder != below;
         below = folder, folder = QFileInfo(below).path()) {
        struct stat status {};
        if (::stat(QFile::encodeName(folder).constData(), &status) == 0) {
            return status.st_dev;
        }
        // Only a missing component lets the climb go on. After another error, such as denied
        // access, a folder further up could be on a different device and give a wrong answer.
        if (errno != ENOENT && errno != ENOTDIR) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

Finding look(const UnlinkedFolderNote& note, QByteArrayView iconValue) {
    const QByteArray path = QFile::encodeName(note.folderPath);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    // The open also fails for a symlink, a plain file or a folder this account may not read;
    // `lstat` still gets the numbers of what is there. If they match the note but nothing was
    // opened, the finding stays `cannotTell`.
    const bool there = fd >= 0 ? ::fstat(fd, &status) == 0 : ::lstat(path.constData(), &status) == 0;
    Finding finding = Finding::cannotTell;
    if (there) {
        // The device is compared first because an inode number means something only within its
        // device.
        if (status.st_dev != note.device) {
            finding = Finding::cannotTell; // another device is at the path now: ours is away
        } else if (status.st_ino != note.inode) {
            finding = Finding::namesNoMore; // a new folder, or something else, at the path
        } else if (fd >= 0) {
            finding = lookAtDirectoryFile(fd, note, iconValue);
        }
    } else if (errno == ENOENT || errno == ENOTDIR) {
        // Gone from a device that is here; with its device away, the path's folders may be gone too.
        finding = nearestExistingDevice(note.folderPath) == note.device ? Finding::namesNoMore
                                                                        : Finding::cannotTell;
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return finding;
}

std::optional<UnlinkedFolderNote> noteOf(const QString& folderPath, const QString& themeFolderPath) {
    const FolderDescriptor folder = FolderDescriptor::openExactly(folderPath);
    if (!folder.isOpen()) {
        return std::nullopt;
    }
    const auto file = NoFollowFile::readEntryAt(folder.fd(), kDirectoryFileName);
    const auto icon =
        file.status == regular_file::ReadStatus::read ? DirectoryFileEditor::icon(file.bytes) : std::nullopt;
    const QString value = icon ? QString::fromUtf8(*icon) : QString();
    // The slash belongs to the prefix, so that with `/t` as theme folder a value under `/t2/` does
    // not match.
    const QString themePrefix = themeFolderPath + QLatin1Char('/');
    QString iconFileName;
    if (value.startsWith(themePrefix) && OwnFileNames::isThemeFileName(value.mid(themePrefix.size()))) {
        // The theme file's name is the icon file's name plus a four-character ending: `/t/N.xyz`
        // gives `N`, the same name that `./N` gives in the other branch.
        iconFileName = value.mid(themePrefix.size()).chopped(4);
    } else if (value.startsWith(QLatin1String("./")) && OwnFileNames::isIconFileName(value.mid(2))) {
        iconFileName = value.mid(2);
    }
    if (iconFileName.isEmpty()) {
        return std::nullopt;
    }
    const FileIdentity identity = *folder.identity();
    return UnlinkedFolderNote{iconFileName, folderPath, identity.device, identity.inode};
}

} // namespace qb::NotedFolderCheck
