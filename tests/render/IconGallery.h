#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>

namespace qb::test {

// Lays icons out in a grid, each cell over a light and a dark half so that white sheets, shadows
// and edges all show. Icons keep their full 512 px size unless `cell` is smaller.
inline QImage iconGallery(const QList<QImage>& icons, int columns, int cell = 256) {
    const int rows = int((icons.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * cell, QImage::Format_RGBA8888_Premultiplied);
    sheet.fill(QColor(0xF4, 0xF4, 0xF2));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < icons.size(); ++i) {
        const QRect box((i % columns) * cell, (i / columns) * cell, cell, cell);
        if ((i / columns + i % columns) % 2 == 1) {
            painter.fillRect(box, QColor(0x2B, 0x2B, 0x30));
        }
        painter.drawImage(QRectF(box), icons[i]);
    }
    painter.end();
    return sheet;
}

} // namespace qb::test
