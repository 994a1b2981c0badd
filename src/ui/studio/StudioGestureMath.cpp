/*
 * Turns pointer positions and travel into item centres, scales and angles. It holds no state:
 * callers pass the values from the press as anchors together with the whole travel since then, so
 * clamping at a limit builds up no error during a drag.
 */
#include "ui/studio/StudioGestureMath.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace qb {

QPointF StudioGestureMath::viewPoint(double normalizedX, double normalizedY, double side) {
    return {normalizedX * side, (1 - normalizedY) * side};
}

QPointF StudioGestureMath::normalizedPoint(QPointF viewPoint, double side) {
    // An editor without a size yet gives (0, 0) instead of dividing by zero.
    if (side <= 0) {
        return {};
    }
    return {viewPoint.x() / side, 1 - viewPoint.y() / side};
}

double StudioGestureMath::distance(QPointF from, QPointF to) {
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

QPointF StudioGestureMath::draggedCenter(QPointF anchor, QPointF translation, double side, double low,
                                         double high) {
    const QPointF normalized = normalizedPoint(anchor + translation, side);
    return {std::clamp(normalized.x(), low, high), std::clamp(normalized.y(), low, high)};
}

QPointF StudioGestureMath::draggedStickerCenter(QPointF anchor, QPointF translation, double side) {
    return draggedCenter(anchor, translation, side, kStickerCenterMin, kStickerCenterMax);
}

QPointF StudioGestureMath::draggedTextCenter(QPointF anchor, QPointF translation, double side) {
    return draggedCenter(anchor, translation, side, kTextCenterMin, kTextCenterMax);
}

double StudioGestureMath::stickerScale(double anchorScale, QPointF travel) {
    // From 0.3, a travel of (30, 30) adds 60 / 600 and gives 0.4; travel right and equally far up
    // cancels out.
    return std::clamp(anchorScale + (travel.x() + travel.y()) / kStickerScaleTravel, kStickerScaleMin,
                      kStickerScaleMax);
}

double StudioGestureMath::textScale(double anchorScale, QPointF travel) {
    return std::clamp(anchorScale + (travel.x() + travel.y()) / kTextScaleTravel, kTextScaleMin,
                      kTextScaleMax);
}

double StudioGestureMath::rotation(double anchorDegrees, QPointF center, QPointF start, QPointF current) {
    const auto angle = [&center](QPointF point) {
        return qRadiansToDegrees(std::atan2(point.y() - center.y(), point.x() - center.x()));
    };
    // atan2 jumps at 180 degrees, so a sweep from 179 to -179 adds -358 rather than 2: the same
    // orientation, but a different number.
    return anchorDegrees + (angle(current) - angle(start));
}

QPointF StudioGestureMath::stickerHandlePoint(QPointF center, double scale, double rotationDegrees,
                                              double side, int cornerX, int cornerY) {
    // Scale 0.2 in a side of 400 reaches 40 + 16 = 56 from the centre; the 16 does not grow with
    // the sticker.
    const double reach = 0.5 * scale * side + kStickerHandleInset;
    const double dx = cornerX * reach;
    const double dy = cornerY * reach;
    const double theta = qDegreesToRadians(rotationDegrees);
    // With y downwards this turns clockwise: at 90 degrees corner (1, -1), top right, lands at
    // bottom right.
    return center +
           QPointF(dx * std::cos(theta) - dy * std::sin(theta), dx * std::sin(theta) + dy * std::cos(theta));
}

} // namespace qb
