#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace qb {

// The rectangle of content of the given size scaled to fit `rect` with its proportions kept and
// centred in it. Content sides below 1 count as 1 for the scale only.
QRectF aspectFitRect(QSizeF contentSize, const QRectF& rect);

// Where a picture lands on the 512 icon canvas: fitted into `yUpContentRect` (y-up icon space). A
// picture with no size at all is placed as if it were `emptySize`. The result is y-up too.
QRectF canvasPlacement(QSizeF pictureSize, const QRectF& yUpContentRect, QSizeF emptySize);

// A transparent 512 × 512 canvas with the picture drawn at its canvasPlacement, source-over.
QImage makeFittedCanvas(const QImage& picture, const QRectF& yUpContentRect, QSizeF emptySize);

} // namespace qb
