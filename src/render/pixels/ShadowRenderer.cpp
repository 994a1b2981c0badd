/*
 * Casts drop shadows by blurring the alpha of drawn content and tinting it, and paints shadow and
 * content together. paintWithShadow draws into a borrowed layer, measures it, has cast find or
 * make the shadow, composites both and hands the layer back. The shadow cache and the spare layers
 * share one mutex, which is not held while blurring or calling draw, so a draw callback may itself
 * paint with a shadow. Layers must be blank when they join the spare list, because takeLayer hands
 * them out as they are.
 */
#include "render/pixels/ShadowRenderer.h"

#include "render/pixels/IconBitmap.h"
#include "render/pixels/PixelBounds.h"

#include <QHashFunctions>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace qb {

namespace {

// Layers and shadows are in the renderer's RGBA format or, on canvases that draw in it, ARGB32.
bool isArgb(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied;
}

QImage transparentImage(QSize size, QImage::Format format = kIconPixelFormat) {
    QImage image(size, format);
    image.fill(Qt::transparent);
    return image;
}

// Box widths whose three passes approximate a Gaussian of the given sigma.
std::array<int, 3> boxRadii(double sigma) {
    constexpr int passes = 3;
    // A sigma of 4 gives an ideal width of 8.06, so the odd widths 7 and 9 are mixed: the count
    // works out at 1.5, rounds to 2, and the radii are 3, 3 and 4. Widths stay odd so that each
    // box is centred on its pixel.
    const double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const double idealCount =
        (12.0 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) /
        (-4.0 * lower - 4.0);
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
    // The sum slides along, adding the value that enters at i + radius and dropping the one that
    // leaves at i - radius - 1, so the cost does not grow with the radius. Dropped values are read
    // after earlier outputs are written, so in and out must not overlap.
    float sum = 0;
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
    // Each round goes across into scratch and down back into values, so skipping a zero radius
    // leaves values complete. A sigma of 0.5 gives three zero radii and no blur.
    for (int radius : boxRadii(sigma)) {
        if (radius <= 0) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            boxPass(values.data() + y * width, scratch.data() + y * width, width, 1, radius);
        }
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
    const QImage source = iconBitmap(content);
    return cast(source, pixels::pixelBounds(source).alpha, blurRadius, color).image;
}

ShadowRenderer::Cast ShadowRenderer::cast(const QImage& source, const QRect& opaque, double blurRadius,
                                          const QColor& color) {
    const QImage::Format format = source.format();
    if (opaque.isEmpty() || color.alpha() == 0) {
        // The content bounds are still returned, so content under a fully transparent shadow
        // colour gets painted.
        return {transparentImage(source.size(), format), QRect(), opaque};
    }

    const double sigma = std::max(0.0, blurRadius) / 2.0;
    // Wide enough for the blur's whole reach: a blur radius of 8 gives sigma 4 and a spread of 14,
    // while the three boxes reach 3 + 3 + 4 = 10 pixels.
    const int spread = int(std::ceil(3.0 * sigma)) + 2;
    const QRect region = opaque.adjusted(-spread, -spread, spread, spread).intersected(source.rect());
    const int width = region.width(), height = region.height();

    std::vector<unsigned char> alpha(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar* row = source.constScanLine(region.y() + y) + 4 * region.x();
        unsigned char* out = alpha.data() + size_t(y) * width;
        if (isArgb(format)) {
            const QRgb* words = reinterpret_cast<const QRgb*>(row);
            for (int x = 0; x < width; ++x) {
                out[x] = uchar(qAlpha(words[x]));
            }
        } else {
            for (int x = 0; x < width; ++x) {
                out[x] = row[4 * x + 3];
            }
        }
    }

    // The region is part of the key because the hash covers only the cropped alpha, which can be
    // the same for one shape at two positions.
    const Key key{qHashBits(alpha.data(), alpha.size()), region,      source.size(), format,
                  int(std::lround(blurRadius * 1000)),   color.rgba()};
    {
        std::lock_guard lock(m_mutex);
        for (const Entry& entry : m_entries) {
            if (entry.key == key) {
                return {entry.image, region, opaque};
            }
        }
    }

    std::vector<float> values(alpha.begin(), alpha.end());
    blur(values, width, height, sigma);

    // The colour premultiplied by every alpha the shadow can take.
    std::array<std::array<uchar, 3>, 256> tinted{};
    // Rounded to nearest: 200 at alpha 128 gives 25727 / 255 = 100. No channel exceeds its alpha,
    // as premultiplied pixels require.
    const int rgb[3] = {color.red(), color.green(), color.blue()};
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 3; ++c) {
            tinted[a][c] = uchar((rgb[c] * a + 127) / 255);
        }
    }
    const float colorAlpha = float(color.alphaF());
    QImage shadow = transparentImage(source.size(), format);
    for (int y = 0; y < height; ++y) {
        uchar* out = shadow.scanLine(region.y() + y) + 4 * region.x();
        const float* in = values.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x, out += 4) {
            // The blurred alpha times the colour's own: 200 at 0.25 gives 50. Clamping keeps
            // rounding drift in the running sums from indexing outside the table.
            const int a = std::min(int(std::max(in[x], 0.0f) * colorAlpha + 0.5f), 255);
            if (isArgb(format)) {
                *reinterpret_cast<QRgb*>(out) = qRgba(tinted[a][0], tinted[a][1], tinted[a][2], a);
            } else {
                out[0] = tinted[a][0];
                out[1] = tinted[a][1];
                out[2] = tinted[a][2];
                out[3] = uchar(a);
            }
        }
    }

    std::lock_guard lock(m_mutex);
    m_entries.push_back({key, shadow});
    if (int(m_entries.size()) > cacheLimit) {
        // A hit does not move its entry, so the one dropped is the oldest stored, not the least
        // recently used.
        m_entries.erase(m_entries.begin());
    }
    return {shadow, region, opaque};
}

void ShadowRenderer::paintWithShadow(QPainter& painter, const ShadowStyle& style,
                                     const std::function<void(QPainter&)>& draw) {
    const QPaintDevice* device = painter.device();
    // In the canvas's own format, so compositing needs no conversion.
    const QImage::Format format =
        device->devType() == QInternal::Image && isArgb(static_cast<const QImage*>(device)->format())
            ? QImage::Format_ARGB32_Premultiplied
            : kIconPixelFormat;
    QImage layer = takeLayer(QSize(device->width(), device->height()), format);
    {
        // Scoped so that the painter has finished with the layer before its pixels are read.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setTransform(painter.worldTransform());
        layerPainter.setOpacity(painter.opacity());
        draw(layerPainter);
    }
    const pixels::PixelBounds drawn = pixels::pixelBounds(layer);
    const Cast shadow = cast(layer, drawn.alpha, style.blurRadius, style.color);
    painter.save();
    // The layer already carries the transform and opacity; applying them again would move and fade
    // the drawing twice.
    painter.resetTransform();
    painter.setOpacity(1.0);
    // Only the parts that can show: the rest of both images is transparent.
    if (!shadow.shadowBounds.isEmpty()) {
        painter.drawImage(QPointF(shadow.shadowBounds.topLeft()) + style.offset, shadow.image,
                          QRectF(shadow.shadowBounds));
    }
    if (!shadow.contentBounds.isEmpty()) {
        painter.drawImage(QPointF(shadow.contentBounds.topLeft()), layer, QRectF(shadow.contentBounds));
    }
    painter.restore();
    // Cleared by the non-zero bounds, since colour left under zero alpha would also spoil a blank
    // layer.
    returnLayer(std::move(layer), drawn.nonZero);
}

QImage ShadowRenderer::takeLayer(QSize size, QImage::Format format) {
    {
        std::lock_guard lock(m_mutex);
        const auto spare = std::find_if(m_spareLayers.begin(), m_spareLayers.end(), [&](const QImage& layer) {
            return layer.size() == size && layer.format() == format;
        });
        if (spare != m_spareLayers.end()) {
            // Removed under the lock, so no other call can draw on the same layer.
            QImage layer = std::move(*spare);
            m_spareLayers.erase(spare);
            return layer;
        }
    }
    return transparentImage(size, format);
}

void ShadowRenderer::returnLayer(QImage layer, const QRect& drawn) {
    // Outside what was drawn the layer is still blank, so only that part needs clearing.
    const QRect dirty = drawn.intersected(layer.rect());
    for (int y = dirty.top(); y <= dirty.bottom(); ++y) {
        std::memset(layer.scanLine(y) + 4 * dirty.x(), 0, std::size_t(4) * dirty.width());
    }
    std::lock_guard lock(m_mutex);
    if (int(m_spareLayers.size()) < kSpareLayerLimit) {
        m_spareLayers.push_back(std::move(layer));
    }
}

int ShadowRenderer::cachedCount() const {
    std::lock_guard lock(m_mutex);
    return int(m_entries.size());
}

void ShadowRenderer::clearCache() {
    std::lock_guard lock(m_mutex);
    // The spare layers stay, as they hold no shadow.
    m_entries.clear();
}

} // namespace qb
