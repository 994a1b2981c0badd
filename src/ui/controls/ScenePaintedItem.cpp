#include "ui/controls/ScenePaintedItem.h"

#include "render/pixels/SerialPainting.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace qb {

ScenePaintedItem::ScenePaintedItem(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

QRectF ScenePaintedItem::paintedArea() const {
    return QRectF(0, 0, width(), height());
}

QSGNode* ScenePaintedItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    QQuickWindow* shownIn = window();
    const QRectF area = paintedArea();
    if (area.width() <= 0 || area.height() <= 0 || !shownIn) {
        delete node;
        return nullptr;
    }
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode) {
        imageNode = shownIn->createImageNode();
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
    }
    const qreal ratio = shownIn->effectiveDevicePixelRatio();
    // Whole device pixels from a whole pixel on: a fractional size is rounded up, not stretched over.
    const QPointF origin(std::floor(area.x() * ratio) / ratio, std::floor(area.y() * ratio) / ratio);
    QImage picture(QSize(int(std::ceil((area.right() - origin.x()) * ratio)),
                         int(std::ceil((area.bottom() - origin.y()) * ratio))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // Serially: split over Qt's pool, a glow or a panel wakes its threads for every shape.
    pixels::paintSerially([&] {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.translate(-origin);
        paint(&painter);
    });
    // The software renderer's texture shares the picture's pixels; other renderers upload them.
    imageNode->setTexture(shownIn->createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel));
    imageNode->setRect(QRectF(origin, QSizeF(picture.width() / ratio, picture.height() / ratio)));
    return imageNode;
}

void ScenePaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

} // namespace qb
