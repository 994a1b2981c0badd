#include "StickerRenderer.h"

#include <QPainter>
#include <QSvgRenderer>

namespace qb::themegen {

QImage renderSticker(const QByteArray& svgDocument, int size, int inset) {
    QSvgRenderer renderer(svgDocument);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    const QSizeF viewBox = renderer.viewBoxF().size();
    const qreal side = size - 2.0 * inset;
    const qreal scale = side / std::max(viewBox.width(), viewBox.height());
    const QSizeF drawn = viewBox * scale;
    const QRectF target((size - drawn.width()) / 2.0, (size - drawn.height()) / 2.0, drawn.width(),
                        drawn.height());

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Some artwork keeps stray shapes outside its view box; the renderer would draw them.
    painter.setClipRect(target);
    renderer.render(&painter, target);
    return image;
}

} // namespace qb::themegen
