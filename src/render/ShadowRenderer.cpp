/*
 * Draws soft shadows from the alpha of arbitrary content and remembers recent ones.
 * paintWithShadow records the caller's drawing in a layer, shadowImage turns that layer's alpha
 * into a blurred, coloured image, and both are then painted in order. The blur works on the
 * occupied region only, using repeated box passes. The list of finished shadows is shared between
 * threads under a mutex.
 */
#include "render/ShadowRenderer.h"

#include <QHashFunctions>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace qb {

namespace {

// Alpha of the content inside `bounds` (with room for the blur), row by row.
struct AlphaPlane {
    QRect bounds;
    std::vector<float> values;
};

// Rows are read as QRgb, so the image must be in a 32-bit ARGB format. A fully transparent image
// leaves right at -1 and yields a null rectangle.
QRect opaqueBounds(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0) {
                if (first < 0) {
                    first = x;
                }
                last = x;
            }
        }
        if (first >= 0) {
            left = std::min(left, first);
            right = std::max(right, last);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Box widths whose three passes approximate a Gaussian of the given sigma.
std::array<int, 3> boxRadii(double sigma) {
    constexpr int passes = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
    int lower = int(std::floor(ideal));
    // Widths are kept odd so that a box is centred on a pixel and has a whole radius.
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const double idealCount =
        (12.0 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) /
        (-4.0 * lower - 4.0);
    // For sigma 2 the ideal width is about 4.12, so the widths are 3 and 5; the count is -24 / -16
    // = 1.5, rounded to 2, which gives radii 1, 1 and 2.
    const int lowerCount = int(std::lround(idealCount));
    std::array<int, 3> radii{};
    for (int i = 0; i < passes; ++i) {
        radii[i] = ((i < lowerCount ? lower : upper) - 1) / 2;
    }
    return radii;
}

// One box pass over `count` values spaced `stride` apart; values beyond either end count as zero.
void boxPass(const float* in, float* out, int count, int stride, int radius) {
    const float scale = 1.0f / float(2 * radius + 1);
    float sum = 0;
    // Starts one value short of the first window; the loop adds that value at i = 0.
    for (int i = 0; i < std::min(radius, count); ++i) {
        sum += in[i * stride];
    }
    for (int i = 0; i < count; ++i) {
        if (i + radius < count) {
            sum += in[(i + radius) * stride];
        }
        if (i - radius - 1 >= 0) {
            sum -= in[(i - radius - 1) * stride];
        }
        out[i * stride] = sum * scale;
    }
}

void blur(std::vector<float>& values, int width, int height, double sigma) {
    if (sigma <= 0) {
        return;
    }
    std::vector<float> scratch(values.size());
    for (int radius : boxRadii(sigma)) {
        // A box one pixel wide changes nothing. Skipping both directions together keeps the
        // current result in values.
        if (radius <= 0) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            boxPass(values.data() + y * width, scratch.data() + y * width, width, 1, radius);
        }
        // Columns are walked with a stride of one row, and the result goes back into values for
        // the next round.
        for (int x = 0; x < width; ++x) {
            boxPass(scratch.data() + x, values.data() + x, height, width, radius);
        }
    }
}

} // namespace

ShadowRenderer& ShadowRenderer::shared() {
    static ShadowRenderer renderer;
    return renderer;
}

QImage ShadowRenderer::shadowImage(const QImage& content, double blurRadius, const QColor& color) {
    const QImage source = content.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    const QRect opaque = opaqueBounds(source);
    if (opaque.isEmpty() || color.alpha() == 0) {
        return shadow;
    }

    const double sigma = std::max(0.0, blurRadius) / 2.0;
    // Three sigmas hold nearly all of a Gaussian, plus two pixels of margin: blur radius 4 gives
    // sigma 2 and a spread of 8. The region is then clipped to the image, so the shadow does not
    // extend past the content's canvas.
    const int spread = int(std::ceil(3.0 * sigma)) + 2;
    const QRect region = opaque.adjusted(-spread, -spread, spread, spread).intersected(source.rect());
    const int width = region.width(), height = region.height();

    std::vector<unsigned char> alpha(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(region.y() + y)) + region.x();
        for (int x = 0; x < width; ++x) {
            alpha[size_t(y) * width + x] = uchar(qAlpha(row[x]));
        }
    }

    // The alpha bytes alone do not say where the region lies, so its position and the image size
    // are part of the key. The radius is stored in thousandths to compare as an integer.
    const Key key{qHashBits(alpha.data(), alpha.size()), region, source.size(),
                  int(std::lround(blurRadius * 1000)), color.rgba()};
    {
        // The lock covers just the lookup, leaving the blur to run unlocked. Two threads that miss
        // together each render and store the same shadow.
        std::lock_guard lock(m_mutex);
        for (const Entry& entry : m_entries) {
            if (entry.key == key) {
                return entry.image;
            }
        }
    }

    std::vector<float> values(alpha.begin(), alpha.end());
    blur(values, width, height, sigma);

    const float colorAlpha = float(color.alphaF());
    const QRgb opaqueColor = qRgb(color.red(), color.green(), color.blue());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(region.y() + y)) + region.x();
        const float* in = values.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const int a = std::clamp(int(std::lround(in[x] * colorAlpha)), 0, 255);
            // The format is premultiplied, so the colour has to be scaled by the blurred alpha
            // before it is stored.
            row[x] = a == 0
                         ? 0
                         : qPremultiply(qRgba(qRed(opaqueColor), qGreen(opaqueColor), qBlue(opaqueColor), a));
        }
    }

    std::lock_guard lock(m_mutex);
    m_entries.push_back({key, shadow});
    if (int(m_entries.size()) > cacheLimit) {
        // Entries are appended and a hit does not move them, so the oldest stored shadow goes
        // first.
        m_entries.erase(m_entries.begin());
    }
    return shadow;
}

void ShadowRenderer::paintWithShadow(QPainter& painter, const ShadowStyle& style,
                                     const std::function<void(QPainter&)>& draw) {
    const QPaintDevice* device = painter.device();
    QImage layer(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setTransform(painter.worldTransform());
        // Opacity is applied inside the layer, so faded content casts a fainter shadow; it is
        // reset to 1.0 below to avoid applying it twice.
        layerPainter.setOpacity(painter.opacity());
        draw(layerPainter);
    }
    const QImage shadow = shadowImage(layer, style.blurRadius, style.color);
    painter.save();
    // The layer is already in device coordinates, so the caller's transform must not act again.
    // The shadow offset is therefore not scaled or rotated with the content.
    painter.resetTransform();
    painter.setOpacity(1.0);
    painter.drawImage(style.offset, shadow);
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

int ShadowRenderer::cachedCount() const {
    std::lock_guard lock(m_mutex);
    return int(m_entries.size());
}

void ShadowRenderer::clearCache() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace qb
