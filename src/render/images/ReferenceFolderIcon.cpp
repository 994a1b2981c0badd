/*
 * Supplies the plain folder icon and estimates the tint of a picture. The base icon comes from the
 * desktop theme, then from the bundled artwork, and last from an empty canvas, with a null QImage
 * passing the choice on to the next source. The tint is a weighted mean over a small copy of the
 * picture, so the pixel loop stays short for large pictures.
 */
#include "render/images/ReferenceFolderIcon.h"

#include "platform/desktop/AppBundle.h"
#include "render/RenderLogging.h"
#include "render/images/ImageFileDecoder.h"
#include "render/pixels/HsvColor.h"
#include "render/pixels/IconBitmap.h"
#include "render/shapes/IconGeometry.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace qb {
namespace {

constexpr int kIconPixels = int(kIconCanvasSide);
constexpr int kEstimateSide = 96;

QImage themeFolderIcon() {
    // Icon themes need a GUI application; without one there is no desktop to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || QIcon::themeName().isEmpty() ||
        !QIcon::hasThemeIcon(QStringLiteral("folder"))) {
        return {};
    }
    const QPixmap pixmap = QIcon::fromTheme(QStringLiteral("folder")).pixmap(QSize(kIconPixels, kIconPixels));
    if (pixmap.isNull()) {
        return {};
    }
    // Themes often stop at 256 pixels; centre what we get on the 512 canvas, scaled up to fill it.
    const QImage image = pixmap.toImage();
    QImage canvas(kIconPixels, kIconPixels, kIconPixelFormat);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The size in pixels is used, so a pixmap with a device pixel ratio above 1 is fitted by its
    // real resolution. A 256 × 128 image becomes 512 × 256, with 128 empty rows above and below.
    const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(kIconPixels, kIconPixels), Qt::KeepAspectRatio);
    painter.drawImage(
        QRectF(QPointF((kIconPixels - fitted.width()) / 2, (kIconPixels - fitted.height()) / 2), fitted),
        image);
    painter.end();
    return canvas;
}

} // namespace

std::optional<QImage> loadReferenceFolderIcon() {
    // The PNG wins when both exist; the ICNS is opened only after the PNG has failed to decode.
    for (const char* name : {"FolderReference.png", "FolderReference.icns"}) {
        if (auto image = ImageFileDecoder::decodeBundledArtwork(QString::fromLatin1(name))) {
            qCDebug(qbRender) << "reference folder artwork:"
                              << AppBundle::resourcePath(QString::fromLatin1(name));
            return image;
        }
    }
    qCWarning(qbRender) << "no reference folder artwork in" << AppBundle::resourcesPath();
    return std::nullopt;
}

QImage makeBaseFolderIcon() {
    QImage icon = themeFolderIcon();
    if (icon.isNull()) {
        icon = loadReferenceFolderIcon().value_or(QImage());
    }
    if (icon.isNull()) {
        // Nothing to show at all: an empty canvas keeps every caller's drawing well defined.
        icon = QImage(kIconPixels, kIconPixels, kIconPixelFormat);
        icon.fill(Qt::transparent);
    }
    return asIconImage(iconBitmap(icon, QSize(kIconPixels, kIconPixels)));
}

std::optional<Color> estimatedReferenceTintColor(const QImage& image) {
    if (image.isNull() || image.width() == 0 || image.height() == 0) {
        return std::nullopt;
    }
    // Each side is capped on its own, so at most 96 × 96 = 9216 pixels are read; a changed shape
    // hardly matters to an average.
    const QImage sample = iconBitmap(
        image, QSize(std::min(image.width(), kEstimateSide), std::min(image.height(), kEstimateSide)));
    double weightSum = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = 0; y < sample.height(); ++y) {
        const uchar* pixel = sample.constScanLine(y);
        for (int x = 0; x < sample.width(); ++x, pixel += 4) {
            const double alpha = pixel[3] / 255.0;
            if (alpha < 0.18) {
                continue;
            }
            // The stored components are used as they are, premultiplied.
            const double r = pixel[0] / 255.0;
            const double g = pixel[1] / 255.0;
            const double b = pixel[2] / 255.0;
            const auto hsv = hsvComponents(r, g, b);
            // An opaque pixel with saturation 0.5 and value 0.8 weighs 0.4, while a grey one
            // weighs 0 and is skipped below. The floor of 0.12 lets dark but saturated pixels
            // still count.
            const double weight = alpha * hsv.saturation * std::max(hsv.value, 0.12);
            if (weight <= 0.02) {
                continue;
            }
            weightSum += weight;
            red += weight * r;
            green += weight * g;
            blue += weight * b;
        }
    }
    // A grey or nearly transparent picture leaves no weight, and dividing by it would give no
    // usable colour.
    if (weightSum <= 0) {
        return std::nullopt;
    }
    return Color{red / weightSum, green / weightSum, blue / weightSum};
}

} // namespace qb
