/*
 * Imports a picture as a sticker PNG in the My Assets folder and deletes such stickers again. An
 * import decodes the picture, clears a flat background, draws the sticker canvas and only then
 * makes the folder and writes the file, so an unreadable picture leaves nothing on disk. Deletion
 * checks the file's folder and its name, so the name built by the import and the pattern tested
 * before a delete must change together.
 */
#include "render/images/EmojiAssetStore.h"

#include "render/RenderLogging.h"
#include "render/images/ImageCanvas.h"
#include "render/images/ImageFileDecoder.h"
#include "render/images/StickerBackground.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace qb {
namespace {

constexpr QSizeF kEmptyPictureSize{320, 320};
constexpr int kThumbnailPixelsEvictedOnDelete = 512;

// QSaveFile collects the data in a temporary file and puts it under the final name only at commit,
// so a failed encode or a full disk leaves no half-written PNG at path.
bool writePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(qbRender) << "could not write" << path << ":" << file.errorString();
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        qCWarning(qbRender) << "could not encode" << path << ":" << writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(qbRender) << "could not write" << path << ":" << file.errorString();
        return false;
    }
    return true;
}

} // namespace

QString EmojiAssetStore::customAssetDirectoryPath() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) {
        return {};
    }
    return QDir(dataHome).filePath(QStringLiteral("Quenterbloom/My Assets"));
}

std::optional<QString> EmojiAssetStore::customAssetDirectory() {
    const QString path = customAssetDirectoryPath();
    if (path.isEmpty() || !QDir().mkpath(path)) {
        qCWarning(qbRender) << "could not make the My Assets folder" << path;
        return std::nullopt;
    }
    return path;
}

// Hex digits must be upper case, which is why the import upper-cases its UUID; a lower-case name
// is refused.
bool EmojiAssetStore::isCustomAssetFileName(const QString& fileName) {
    static const QRegularExpression pattern(
        QStringLiteral("^Asset-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.png$"));
    return pattern.match(fileName).hasMatch();
}

bool EmojiAssetStore::isDeletableCustomAsset(const QString& path) {
    const QFileInfo info(path);
    // The link test runs on the path as given, because canonicalFilePath below would already have
    // followed the link.
    if (path.isEmpty() || info.isSymLink() || !info.isFile()) {
        return false;
    }
    // Comparing canonical paths on both sides lets the folder match even when it is reached
    // through a symbolic link.
    const QString directory = QFileInfo(customAssetDirectoryPath()).canonicalFilePath();
    const QFileInfo canonical(info.canonicalFilePath());
    return !directory.isEmpty() && canonical.absolutePath() == directory &&
           isCustomAssetFileName(canonical.fileName());
}

// A 200 × 100 picture is scaled by 2.14 to 428 × 214 and lands at x 42, y 149.
QRectF EmojiAssetStore::stickerPlacement(QSizeF pictureSize) {
    return canvasPlacement(pictureSize, kStickerContentRect, kEmptyPictureSize);
}

QImage EmojiAssetStore::renderStickerCanvas(const QImage& picture) {
    return makeFittedCanvas(picture, kStickerContentRect, kEmptyPictureSize);
}

std::optional<QString> EmojiAssetStore::importCustomAsset(const QString& filePath) {
    const auto picture = ImageFileDecoder::decodeFitting(filePath, kImportMaxLongestSide);
    if (!picture) {
        return std::nullopt;
    }
    const QImage canvas = renderStickerCanvas(StickerBackground::removingBackgroundIfNeeded(*picture));
    const auto directory = customAssetDirectory();
    if (!directory) {
        return std::nullopt;
    }
    const QString name =
        QStringLiteral("Asset-%1.png").arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    const QString path = QDir(*directory).filePath(name);
    // Files are never rewritten; a clash of fresh UUIDs is not worth a retry.
    if (QFileInfo::exists(path) || !writePng(canvas, path)) {
        return std::nullopt;
    }
    return path;
}

// The cache entries go even when the file is kept or cannot be removed. They are looked up by the
// path as passed in, not by the canonical path used for the delete.
void EmojiAssetStore::deleteCustomAsset(const QString& path) {
    if (isDeletableCustomAsset(path)) {
        QFile file(QFileInfo(path).canonicalFilePath());
        if (!file.remove()) {
            qCWarning(qbRender) << "could not delete" << file.fileName() << ":" << file.errorString();
        }
    }
    m_imageCache.remove(path);
    if (const auto key = thumbnailCacheKey(path, kThumbnailPixelsEvictedOnDelete)) {
        m_thumbnailCache.remove(*key);
    }
}

} // namespace qb
