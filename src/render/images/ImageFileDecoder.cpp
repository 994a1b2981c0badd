#include "render/images/ImageFileDecoder.h"

#include "render/RenderLogging.h"
#include "render/pixels/IconBitmap.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace qb {
namespace {

std::optional<QImage> read(const QString& path, int maxLongestSide) {
    ImageFileDecoder::installAllocationLimit();
    if (!QFileInfo(path).isFile()) {
        qCWarning(qbRender) << "no picture file at" << path;
        return std::nullopt;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (maxLongestSide > 0) {
        // The reader's size is the stored size, before orientation; the longer side is the same.
        const QSize stored = reader.size();
        if (stored.isValid() && std::max(stored.width(), stored.height()) > maxLongestSide) {
            reader.setScaledSize(ImageFileDecoder::fittingSize(stored, maxLongestSide));
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(qbRender) << "could not decode" << path << ":" << reader.errorString();
        return std::nullopt;
    }
    if (maxLongestSide > 0 && std::max(image.width(), image.height()) > maxLongestSide) {
        // Formats that cannot tell their size before decoding.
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
    return read(path, 0);
}

std::optional<QImage> ImageFileDecoder::decodeFitting(const QString& path, int maxLongestSide) {
    return read(path, std::max(maxLongestSide, 1));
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
