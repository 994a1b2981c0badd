/*
 * Decides which label or sticker lies under a point. Each test reads an item map into view points
 * and compares the point's distance from the centre, across and down, with half a box, edges
 * included. Label boxes come from the shared label metrics, sticker boxes from the scale plus a
 * margin, and the tap search runs the label and sticker tests in turn.
 */
#include "ui/studio/StudioHitTesting.h"

#include "ui/studio/StudioGestureMath.h"
#include "ui/studio/StudioLabelMetrics.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {

struct Item {
    QPointF center; // view points
    double scale;
};

// A missing key reads as 0, so an item without a centre sits at the square's bottom left corner.
Item itemOf(const QVariantMap& map, double side) {
    return {StudioGestureMath::viewPoint(map.value(QStringLiteral("centerX")).toDouble(),
                                         map.value(QStringLiteral("centerY")).toDouble(), side),
            map.value(QStringLiteral("scale")).toDouble()};
}

QVariantMap target(const QString& kind, const QVariant& id) {
    return {{QStringLiteral("kind"), kind}, {QStringLiteral("id"), id}};
}

} // namespace

bool StudioHitTesting::labelContains(const QVariantMap& label, QPointF point, double side) {
    const Item item = itemOf(label, side);
    const QSizeF plate =
        StudioLabelMetrics::drawnPlateSize(label.value(QStringLiteral("text")).toString(), item.scale, side);
    return std::abs(point.x() - item.center.x()) <= plate.width() / 2 &&
           std::abs(point.y() - item.center.y()) <= plate.height() / 2;
}

bool StudioHitTesting::stickerGrabContains(const QVariantMap& sticker, QPointF point, double side) {
    const Item item = itemOf(sticker, side);
    // This margin is in view points and the tap margin is a fraction of the side. For scale 0.2
    // both give 54 at side 400, but at side 500 the grab reaches 64 and the tap 67.5.
    const double half = 0.5 * item.scale * side + kStickerGrabMargin;
    return std::abs(point.x() - item.center.x()) <= half && std::abs(point.y() - item.center.y()) <= half;
}

bool StudioHitTesting::stickerTapContains(const QVariantMap& sticker, QPointF point, double side) {
    const Item item = itemOf(sticker, side);
    const double half = (0.5 * item.scale + kStickerTapMargin) * side;
    return std::abs(point.x() - item.center.x()) <= half && std::abs(point.y() - item.center.y()) <= half;
}

QVariantMap StudioHitTesting::tapTarget(const QVariantList& labels, const QVariantList& stickers,
                                        QPointF point, double side) {
    // Later entries are drawn on top, so walking backwards finds the visible one where items
    // overlap.
    for (auto label = labels.crbegin(); label != labels.crend(); ++label) {
        if (labelContains(label->toMap(), point, side)) {
            return target(QStringLiteral("text"), label->toMap().value(QStringLiteral("id")));
        }
    }
    for (auto sticker = stickers.crbegin(); sticker != stickers.crend(); ++sticker) {
        if (stickerTapContains(sticker->toMap(), point, side)) {
            return target(QStringLiteral("sticker"), sticker->toMap().value(QStringLiteral("id")));
        }
    }
    return target(QString(), QString());
}

} // namespace qb
