/*
 * Draws icons in a grid on one sheet, row by row from the left. The sheet is sized from the icon
 * count and filled light, then dark areas go down before the icons that lie over them, so
 * transparent parts show the backdrop.
 */
#include "support/IconGallery.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

namespace qb::test {

namespace {
const QColor kLight(0xF4, 0xF4, 0xF2);
const QColor kDark(0x2B, 0x2B, 0x30);
} // namespace

QImage iconGallery(const QList<QImage>& icons, const GalleryLayout& layout) {
    // At least one column, as the count divides below.
    const int columns = std::max(1, layout.columns);
    // Rounds up so that a part-filled last row has room: 5 icons in 4 columns give (5 + 3) / 4 = 2
    // rows.
    const int rows = int((icons.size() + columns - 1) / columns);
    const int gridHeight = rows * layout.cell;
    const int copies = layout.backdrop == GalleryBackdrop::lightThenDark ? 2 : 1;
    QImage sheet(columns * layout.cell, gridHeight * copies, QImage::Format_RGBA8888_Premultiplied);
    sheet.fill(kLight);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (copies == 2) {
        painter.fillRect(QRect(0, gridHeight, sheet.width(), gridHeight), kDark);
    }
    const int m = layout.margin;
    for (int copy = 0; copy < copies; ++copy) {
        for (int i = 0; i < icons.size(); ++i) {
            const int row = i / columns;
            const int column = i % columns;
            const QRect cell(column * layout.cell, copy * gridHeight + row * layout.cell, layout.cell,
                             layout.cell);
            // Row 0, column 1 and row 1, column 0 are dark; row 1, column 1 is light again.
            if (layout.backdrop == GalleryBackdrop::checkerboard && (row + column) % 2 == 1) {
                painter.fillRect(cell, kDark);
            }
            painter.drawImage(QRectF(cell.adjusted(m, m, -m, -m)), icons[i]);
        }
    }
    painter.end();
    return sheet;
}

} // namespace qb::test
