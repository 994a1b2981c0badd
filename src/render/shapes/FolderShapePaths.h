#pragma once

#include <QPainterPath>
#include <QRectF>

namespace qb {

// Outlines of the drawn folder panels, in y-up icon coordinates, built from the given rectangle.
namespace shapepaths {

// A folder front whose top edge has a recess 22 deep (corners r 28 with handles 6 long).
QPainterPath officeDocsFrontPath(const QRectF& rect);
// A rounded card (radius 26) plus an open lip along its top edge that shows only when stroked.
QPainterPath systemCardPath(const QRectF& rect);
// A back panel with a notch 24 deep in its top edge (corners r 24, handles 8).
QPainterPath dailyBackPath(const QRectF& rect);
// A pocket with a notch 22 deep in its top edge (corners r 24, handles 8).
QPainterPath sharedPocketPath(const QRectF& rect);
// A rounded sleeve (radius 32) plus an open wave across its upper half that shows only when stroked.
QPainterPath pocketSleevePath(const QRectF& rect);

} // namespace shapepaths
} // namespace qb
