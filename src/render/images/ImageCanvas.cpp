/*
 * Fits a picture into a rectangle and draws it on the square icon canvas, with the placement
 * worked out y-up and turned into painter coordinates just before drawing.
 */
#include "render/images/ImageCanvas.h"

#include "render/pixels/IconBitmap.h"
#include "render/shapes/IconGeometry.h"

#include <QPainter>
#include <algorithm>

namespace qb {

QRectF aspectFitRect(QSizeF contentSize, const QRectF& rect) {
    const double w = contentSize.width();
    const double h = contentSize.height();
    // Fitting 1000 × 500 into a 456 × 456 rectangle gives min(0.456, 0.912), so the result is 456
    // × 228.
    const double scale = std::min(rect.width() / std::max(w, 1.0), rect.height() / std::max(h, 1.0));
    const QRectF fitted(rect.center().x() - w * scale / 2, rect.center().y() - h * scale / 2, w * scale,
                        h * scale);
    return fitted;
}

QRectF canvasPlacement(QSizeF pictureSize, const QRectF& yUpContentRect, QSizeF emptySize) {
    // Only a size with both sides zero is replaced; a single zero side yields a rectangle without
    // area.
    if (pictureSize.width() == 0 && pictureSize.height() == 0) {
        pictureSize = emptySize;
    }
    return aspectFitRect(pictureSize, yUpContentRect);
}

QImage makeFittedCanvas(const QImage& picture, const QRectF& yUpContentRect, QSizeF emptySize) {
    const int side = int(kIconCanvasSide);
    QImage canvas(side, side, kIconPixelFormat);
    // A new QImage holds uninitialised pixels, and a null picture returns this canvas as it is.
    canvas.fill(Qt::transparent);
    if (picture.isNull()) {
        return canvas;
    }
    const QRectF target =
        kIconGeometry.rect(canvasPlacement(picture.deviceIndependentSize(), yUpContentRect, emptySize));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(target, picture);
    return canvas;
}

} // namespace qb
