#include "platform/FolderIconWriter.h"

#include "platform/DirectoryFileEditor.h"
#include "platform/GioFileMetadata.h"
#include "platform/NoFollowFile.h"
#include "platform/PlatformLogging.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <optional>

namespace qb::FolderIconWriter {
namespace {

const QString kDirectoryFileName = QStringLiteral(".directory");
const QString kIconFilePrefix = QStringLiteral(".quenterbloom-icon-");
constexpr int kHashLength = 16;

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

// The folder itself, with symlinks resolved; empty when the path names no folder.
QString resolvedFolder(const QString& folderPath) {
    const QFileInfo info(folderPath);
    if (folderPath.isEmpty() || !info.isDir()) {
        return {};
    }
    return info.canonicalFilePath();
}

// Our icon files in the folder: files, symlinks (broken ones too) and other non-folders with our name.
QStringList iconEntries(const QString& folder) {
    QStringList entries;
    const QStringList names = QDir(folder).entryList({kIconFilePrefix + QLatin1Char('*')},
                                                     QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        if (isIconFileName(name)) {
            entries << name;
        }
    }
    return entries;
}

bool removeEntry(const QString& path) {
    QFile file(path);
    if (file.remove() || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())) {
        return true;
    }
    qCWarning(qbPlatform) << "could not remove" << path << ":" << file.errorString();
    return false;
}

// A `.directory` that is a symlink (it could lead outside the folder) or no regular file is not
// ours to edit. The reads and writes themselves never follow a symlink either (NoFollowFile).
bool isPlainFileOrAbsent(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        return false;
    }
    return !info.exists() || info.isFile();
}

bool isOurIconValue(QByteArrayView value) {
    QString text = QString::fromUtf8(value);
    if (text.startsWith(QLatin1String("./"))) {
        text = text.mid(2);
    }
    return isIconFileName(text);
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

bool updateDirectoryFile(const QString& folder, const QByteArray& iconValue) {
    const QString path = QDir(folder).filePath(kDirectoryFileName);
    const auto content = NoFollowFile::read(path);
    if (!content) {
        return false;
    }
    const QByteArray updated = DirectoryFileEditor::setIcon(*content, iconValue);
    return updated == *content || NoFollowFile::replace(path, updated);
}

// True when `.directory` holds no entry of ours afterwards.
bool clearDirectoryFile(const QString& folder) {
    const QString path = QDir(folder).filePath(kDirectoryFileName);
    if (!isPlainFileOrAbsent(path)) {
        return true; // we never write through a symlink, so nothing in it is ours
    }
    const auto content = NoFollowFile::read(path);
    if (!content) {
        return false;
    }
    const QByteArray cleared = DirectoryFileEditor::removeIcon(*content, isOurIconValue);
    if (cleared == *content) {
        return true;
    }
    if (cleared.trimmed().isEmpty()) {
        QFile file(path);
        if (!file.remove()) {
            qCWarning(qbPlatform) << "could not remove" << path << ":" << file.errorString();
            return false;
        }
        return true;
    }
    return NoFollowFile::replace(path, cleared);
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
    const QString folder = resolvedFolder(folderPath);
    if (folder.isEmpty()) {
        return {};
    }
    for (const QString& name : iconEntries(folder)) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) {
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
    return icon && setIcon(*icon, folderPath);
}

bool setIcon(const EncodedIcon& icon, const QString& folderPath) {
    const QString folder = resolvedFolder(folderPath);
    if (folder.isEmpty() || icon.pngBytes.isEmpty() || !isIconFileName(icon.fileName)) {
        return false;
    }
    const QDir dir(folder);
    if (!isPlainFileOrAbsent(dir.filePath(kDirectoryFileName))) {
        return false;
    }
    const QByteArray& png = icon.pngBytes;
    const QString& name = icon.fileName;
    const QString pngPath = dir.filePath(name);
    const QFileInfo existing(pngPath);
    const bool hadPng = existing.isFile() && !existing.isSymLink();
    if (!NoFollowFile::replace(pngPath, png)) {
        return false;
    }
    if (!updateDirectoryFile(folder, "./" + name.toUtf8())) {
        if (!hadPng) {
            QFile::remove(pngPath);
        }
        return false;
    }
    // Best effort: each metadata call checks that gvfs is there and does nothing otherwise.
    GioFileMetadata::setString(folder, GioFileMetadata::customIconKey, name);
    GioFileMetadata::unset(folder, GioFileMetadata::customIconNameKey);
    for (const QString& older : iconEntries(folder)) {
        if (older != name) {
            removeEntry(dir.filePath(older));
        }
    }
    return true;
}

bool removeIcon(const QString& folderPath) {
    const QString folder = resolvedFolder(folderPath);
    if (folder.isEmpty()) {
        return false;
    }
    // Nothing is read (and so nothing cleared) where gvfs is not there.
    const auto value = GioFileMetadata::string(folder, GioFileMetadata::customIconKey);
    if (value && isOurMetadataValue(*value, folder)) {
        GioFileMetadata::unset(folder, GioFileMetadata::customIconKey);
    }
    const bool directoryCleared = clearDirectoryFile(folder);
    bool iconsRemoved = true;
    const QDir dir(folder);
    for (const QString& name : iconEntries(folder)) {
        iconsRemoved = removeEntry(dir.filePath(name)) && iconsRemoved;
    }
    return directoryCleared && iconsRemoved;
}

} // namespace qb::FolderIconWriter
