#include "render/images/ImageFileDecoder.h"

#include "platform/desktop/AppBundle.h"
#include "render/RenderLogging.h"
#include "render/pixels/IconBitmap.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <memory>

namespace qb {
namespace {

enum class Source { chosenPicture, bundledArtwork };

// The formats the app offers to open. Every other plugin stays out of reach of outside files: a
// small hostile file can make a rarely used one allocate past the reader's limit.
bool isAccepted(const QByteArray& format, Source source) {
    static const QList<QByteArray> pictures = {"png", "jpeg", "webp", "gif", "bmp"};
    return pictures.contains(format) || (source == Source::bundledArtwork && format == "icns");
}

// Unknown sizes do not fit: every accepted format tells its size in its header.
bool fitsDecodeBudget(const QByteArray& format, QSize stored) {
    if (stored.isEmpty()) {
        return false;
    }
    const qint64 bytesPerPixel = format == "webp" ? 8 : 4;
    return qint64(stored.width()) * stored.height() * bytesPerPixel <= ImageFileDecoder::kDecodeByteBudget;
}

// Our own artwork is named for its format, so its handler is asked first: a decision by content
// loads every image plugin before it finds one. Outside files are always decided by content.
std::unique_ptr<QImageReader> openReader(const QString& path, Source source) {
    if (source == Source::bundledArtwork) {
        auto named = std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLower().toLatin1());
        named->setAutoDetectImageFormat(false);
        if (named->canRead()) {
            return named;
        }
    }
    auto reader = std::make_unique<QImageReader>(path);
    // The content decides, never the file name, so the check below names the plugin that decodes.
    reader->setDecideFormatFromContent(true);
    return reader;
}

std::optional<QImage> read(const QString& path, int maxLongestSide, Source source) {
    ImageFileDecoder::installAllocationLimit();
    if (!QFileInfo(path).isFile()) {
        qCWarning(qbRender) << "no picture file at" << path;
        return std::nullopt;
    }
    const std::unique_ptr<QImageReader> opened = openReader(path, source);
    QImageReader& reader = *opened;
    if (!isAccepted(reader.format(), source)) {
        qCWarning(qbRender) << "image format not accepted:" << path << reader.format();
        return std::nullopt;
    }
    // The reader's size is the stored size from the header, before orientation. Our own artwork is
    // exempt: ICNS does not tell its size before decoding.
    const QSize stored = reader.size();
    if (source == Source::chosenPicture && !fitsDecodeBudget(reader.format(), stored)) {
        qCWarning(qbRender) << "picture refused, too large or of unknown size:" << path << stored;
        return std::nullopt;
    }
    reader.setAutoTransform(true);
    if (maxLongestSide > 0 && stored.isValid() &&
        std::max(stored.width(), stored.height()) > maxLongestSide) {
        reader.setScaledSize(ImageFileDecoder::fittingSize(stored, maxLongestSide));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(qbRender) << "could not decode" << path << ":" << reader.errorString();
        return std::nullopt;
    }
    if (maxLongestSide > 0 && std::max(image.width(), image.height()) > maxLongestSide) {
        // A frame larger than the header said.
        image = image.scaled(ImageFileDecoder::fittingSize(image.size(), maxLongestSide),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QColorSpace colorSpace = image.colorSpace();
    if (colorSpace.isValid() && colorSpace != QColorSpace(QColorSpace::SRgb)) {
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(kIconPixelFormat);
}

} // namespace

void ImageFileDecoder::installAllocationLimit() {
    static const bool installed = [] {
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
        return true;
    }();
    Q_UNUSED(installed);
}

std::optional<QImage> ImageFileDecoder::decode(const QString& path) {
    return read(path, 0, Source::chosenPicture);
}

std::optional<QImage> ImageFileDecoder::decodeBundledArtwork(const QString& fileName) {
    return read(AppBundle::resourcePath(fileName), 0, Source::bundledArtwork);
}

std::optional<QImage> ImageFileDecoder::decodeFitting(const QString& path, int maxLongestSide) {
    return read(path, std::max(maxLongestSide, 1), Source::chosenPicture);
}

QSize ImageFileDecoder::fittingSize(QSize size, int maxLongestSide) {
    const int longest = std::max(size.width(), size.height());
    if (longest <= maxLongestSide || longest <= 0) {
        return size;
    }
    const double scale = double(maxLongestSide) / longest;
    const int width = std::max(1, int(std::lround(size.width() * scale)));
    const int height = std::max(1, int(std::lround(size.height() * scale)));
    return {std::min(width, maxLongestSide), std::min(height, maxLongestSide)};
}

} // namespace qb
