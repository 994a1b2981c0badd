#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <functional>
#include <mutex>
#include <vector>

class QPainter;

namespace qb {

// A drop shadow: colour (with its alpha), blur radius and offset, all in painter (y-down) pixels.
struct ShadowStyle {
    QColor color;
    double blurRadius = 0;
    QPointF offset;

    // A shadow that falls `pointsDown` straight down.
    static ShadowStyle below(const QColor& color, double blurRadius, double pointsDown) {
        return {color, blurRadius, QPointF(0, pointsDown)};
    }
};

// The one shadow helper of the renderer. A shadow is the drawn content's alpha, blurred (a Gaussian
// of sigma = radius / 2, approximated by three box passes) and tinted with the shadow colour. Shadows
// are cached by the content's alpha, canvas size, radius and colour: drawers repeat the same shapes
// in many colours, and their opaque fills give the same alpha every time.
class ShadowRenderer {
public:
    static ShadowRenderer& shared();

    // The shadow of `content`: an image of the same size in the renderer's pixel format, tinted
    // `color`, not yet offset.
    QImage shadowImage(const QImage& content, double blurRadius, const QColor& color);

    // Paints what `draw` draws on a transparent layer the size of the painter's device (with the
    // painter's transform and hints), then the layer's shadow at its offset, then the layer. Each
    // call casts its own shadow; the offset ignores the painter's transform, so a rotated drawing
    // still casts its shadow straight down. The painter's clip applies to both.
    void paintWithShadow(QPainter& painter, const ShadowStyle& style,
                         const std::function<void(QPainter&)>& draw);

    int cachedCount() const;
    void clearCache();

    static constexpr int cacheLimit = 48;

private:
    struct Key {
        size_t alphaHash = 0;
        QRect alphaBounds;
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
        int radiusMilli = 0;
        QRgb color = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        Key key;
        QImage image;
    };
    // A shadow with where it may show (empty when it shows nowhere) and where its content lies.
    struct Cast {
        QImage image;
        QRect shadowBounds;
        QRect contentBounds;
    };
    // `source` in the renderer's pixel format or ARGB32 premultiplied (the shadow comes in the same),
    // `opaque` the bounds of its pixels with any alpha.
    Cast cast(const QImage& source, const QRect& opaque, double blurRadius, const QColor& color);
    // A blank layer of that size: a cleared spare when there is one, so drawing a shadowed part costs
    // no new 512² image. Returned layers are cleared where `drawn` says and kept for the next call.
    QImage takeLayer(QSize size, QImage::Format format);
    void returnLayer(QImage layer, const QRect& drawn);

    static constexpr int kSpareLayerLimit = 2;

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries; // oldest first
    std::vector<QImage> m_spareLayers;
};

} // namespace qb
