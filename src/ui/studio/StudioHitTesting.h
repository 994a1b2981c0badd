#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>

namespace qb {

// What a press on the Style Studio editor reaches. Items are maps with "id", "centerX", "centerY"
// (normalised, y upwards), "scale" and, for labels, "text"; points are view points of the square of
// side `side`.
class StudioHitTesting : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Points beyond the sticker's edges that still grab the selected sticker (rotation ignored).
    static constexpr double kStickerGrabMargin = 14;
    // Fraction of the side beyond a sticker's edges that still selects it on a tap.
    static constexpr double kStickerTapMargin = 0.035;

    // A label's box is its plate as drawn, which is where the icon will show it.
    Q_INVOKABLE static bool labelContains(const QVariantMap& label, QPointF point, double side);
    Q_INVOKABLE static bool stickerGrabContains(const QVariantMap& sticker, QPointF point, double side);
    Q_INVOKABLE static bool stickerTapContains(const QVariantMap& sticker, QPointF point, double side);

    // The item a tap selects: labels before stickers, the last drawn of a kind first. A map with
    // "kind" ("text", "sticker" or "" for nothing) and "id".
    Q_INVOKABLE static QVariantMap tapTarget(const QVariantList& labels, const QVariantList& stickers,
                                             QPointF point, double side);
};

} // namespace qb
