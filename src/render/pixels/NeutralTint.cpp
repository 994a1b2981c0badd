/*
 * Recolours an icon with a near-neutral colour by stacking grey copies of the picture over a flat
 * fill. The constructor reduces the source, shadow and highlight pictures to alpha and grey arrays
 * on one canvas, which do not depend on the colour, so one NeutralTintSource can serve many calls
 * of tinted. Each call picks a recipe from the colour's luma, then multiplies, soft-lights and
 * screens the greys over the fill in that order. The free colour functions judge whether a colour
 * counts as neutral and adjust its tone; tinted calls neither and takes its colour as given.
 */
#include "render/pixels/NeutralTint.h"

#include "render/pixels/HsvColor.h"
#include "render/pixels/IconBitmap.h"
#include "render/shapes/IconGeometry.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

const Color kWarmLightNeutral = Color::fromRgb255(0xEC, 0xE5, 0xD9);
const Color kWarmWhiteFill = Color::fromRgb255(0xF5, 0xF0, 0xE7);
const Color kBlack{0, 0, 0};
const Color kWhite{1, 1, 1};

double chromaOf(const Color& color) {
    return std::max({color.red, color.green, color.blue}) - std::min({color.red, color.green, color.blue});
}

// The fill is the flat base colour. The three numbers are layer opacities, which scale the alpha
// of the shadow grey (multiply, softLight) or of the highlight grey (screen).
struct NeutralRecipe {
    Color fill;
    double multiply;
    double softLight;
    double screen;
};

NeutralRecipe recipeFor(const Color& color) {
    const double luma = lumaOf(color);
    // Red must lead blue by more than about three 8-bit steps.
    const bool warm = color.red - color.blue > 0.012;
    if (luma > 0.9) {
        return warm ? NeutralRecipe{color.blended(kWarmWhiteFill, 0.05), 0.34, 0.10, 0.18}
                    : NeutralRecipe{color.blended(kBlack, 0.03), 0.44, 0.06, 0.12};
    }
    if (luma > 0.74) {
        return {color, 0.44, 0.08, 0.16};
    }
    if (luma >= 0.16) {
        return {color, 0.34, 0.15, 0.18};
    }
    return {color, 0.28, 0.10, 0.22};
}

constexpr int kNeutralSide = int(kIconCanvasSide);

float unit(double component) {
    return std::clamp(float(component), 0.0f, 1.0f);
}

// The cast truncates, so adding 0.5 rounds to the nearest step, and the clamp keeps the value
// within a byte.
uchar toByte(float fraction) {
    return uchar(std::clamp(fraction, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Undoes the premultiplication: channels of 40 at alpha 100 give 40 × 255 / 100 = 102. The upper
// limit covers a channel larger than its alpha, which would not fit a byte.
uchar straightGrey(const uchar* premultiplied) {
    const uchar alpha = premultiplied[3];
    if (alpha == 0) {
        return 0;
    }
    const float luma = 0.2126f * premultiplied[0] + 0.7152f * premultiplied[1] + 0.0722f * premultiplied[2];
    return uchar(std::min(luma * 255.0f / alpha, 255.0f) + 0.5f);
}

// The standard separable blend modes (as in the W3C compositing rules), composited source-over.
float multiplyBlend(float backdrop, float source) {
    return backdrop * source;
}

float screenBlend(float backdrop, float source) {
    return backdrop + source - backdrop * source;
}

// A source of 0.5 leaves the backdrop as it is, a darker one darkens it and a lighter one lifts
// it. A backdrop of 0.5 under a source of 0.25 becomes 0.5 - 0.5 × 0.5 × 0.5 = 0.375.
float softLightBlend(float backdrop, float source) {
    if (source <= 0.5f) {
        return backdrop - (1.0f - 2.0f * source) * backdrop * (1.0f - backdrop);
    }
    const float lifted =
        backdrop <= 0.25f ? ((16.0f * backdrop - 12.0f) * backdrop + 4.0f) * backdrop : std::sqrt(backdrop);
    return backdrop + (2.0f * source - 1.0f) * (lifted - backdrop);
}

struct PremultipliedPixel {
    float color[3];
    float alpha;
};

// Lays a grey layer of the given alpha (opacity included) and straight grey level over the pixel.
template <typename Blend>
void blendLayer(PremultipliedPixel& pixel, float layerAlpha, float layerGrey, Blend blend) {
    if (layerAlpha <= 0.0f) {
        return;
    }
    const float backdropAlpha = pixel.alpha;
    for (float& component : pixel.color) {
        // Blend modes work on straight colour, so the premultiplied component is divided by its
        // alpha first; the limit absorbs rounding above 1.
        const float backdrop = backdropAlpha > 0.0f ? std::min(component / backdropAlpha, 1.0f) : 0.0f;
        // Three shares add up: the layer where there is no backdrop, the backdrop where there is
        // no layer, and the blended colour where both overlap. With an opaque backdrop the first
        // share is zero.
        component = layerAlpha * layerGrey * (1.0f - backdropAlpha) + component * (1.0f - layerAlpha) +
                    layerAlpha * backdropAlpha * blend(backdrop, layerGrey);
    }
    // Coverage of both together: 0.5 over 0.5 gives 0.75. It is updated after the loop because
    // every channel needs the old alpha.
    pixel.alpha = layerAlpha + backdropAlpha * (1.0f - layerAlpha);
}

// The fill cut to the picture's outline, then the shadow grey multiplied and soft-lit over it.
PremultipliedPixel shadowedFill(const float (&fill)[3], const NeutralRecipe& recipe, float sourceAlpha,
                                float shadowAlpha, float shadowGrey) {
    PremultipliedPixel pixel{{fill[0] * sourceAlpha, fill[1] * sourceAlpha, fill[2] * sourceAlpha},
                             sourceAlpha};
    blendLayer(pixel, float(recipe.multiply) * shadowAlpha, shadowGrey, multiplyBlend);
    // Soft light reads the already multiplied colour, so swapping the two layers would change the
    // result.
    blendLayer(pixel, float(recipe.softLight) * shadowAlpha, shadowGrey, softLightBlend);
    return pixel;
}

} // namespace

// The weights add up to 1, so a grey has its own level as luma. They differ from those in
// straightGrey, and the luma limits in this file are compared with this version.
double lumaOf(const Color& color) {
    return 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue;
}

// Straight-line distance in RGB: white and a grey of 0.98 are 0.0346 apart and still count as
// close.
bool isCloseColor(const Color& color, const Color& other) {
    const double red = color.red - other.red;
    const double green = color.green - other.green;
    const double blue = color.blue - other.blue;
    return std::sqrt(red * red + green * green + blue * blue) < 0.035;
}

bool shouldUseNeutralSystemTint(const Color& color) {
    const double saturation = hsvComponents(color.red, color.green, color.blue).saturation;
    const double chroma = chromaOf(color);
    // Chroma is tested as well because saturation is a ratio and runs high in dark colours: (0.08,
    // 0.02, 0.02) has a saturation of 0.75 but a chroma of only 0.06, so it counts as neutral.
    return saturation < 0.12 || chroma < 0.1 || (saturation < 0.2 && chroma < 0.15);
}

Color adjustedNeutralSystemTintColor(const Color& color) {
    const double luma = lumaOf(color);
    const double chroma = chromaOf(color);
    const bool warmWhite = luma > 0.88 && color.red - color.blue > 0.012;

    Color adjusted = color;
    if (chroma < 0.08) {
        const double cap = warmWhite ? 0.03 : (luma > 0.92 ? 0.06 : 0.2);
        // The clamp never goes below 0.08, so the caps 0.03 and 0.06 always decide for light
        // colours. Elsewhere chroma decides: 0.02 gives 0.06 × 2.4 = 0.144.
        const double fraction = std::min(std::clamp((0.08 - chroma) * 2.4, 0.08, 0.2), cap);
        // The target is the grey of the colour's own luma, so this step weakens the tint rather
        // than the brightness.
        adjusted = adjusted.blended(Color{luma, luma, luma}, fraction);
    }
    if (warmWhite) {
        adjusted = adjusted.blended(kWarmLightNeutral, luma >= 0.95 ? 0.1 : (luma >= 0.9 ? 0.07 : 0.04));
    }
    // The tone step looks at the colour as picked, not at the result of the steps above.
    if (luma < 0.1) {
        adjusted = adjusted.blended(kWhite, 0.2);
    } else if (luma >= 0.95) {
        adjusted = adjusted.blended(kBlack, warmWhite ? 0.02 : 0.06);
    } else if (luma >= 0.92) {
        adjusted = adjusted.blended(kBlack, warmWhite ? 0.03 : 0.08);
    } else if (luma >= 0.86) {
        adjusted = adjusted.blended(kBlack, warmWhite ? 0.04 : 0.06);
    }
    return adjusted;
}

NeutralTintSource::NeutralTintSource(const QImage& source, const QImage& grayscale, const QImage& highlight) {
    const QSize canvas(kNeutralSide, kNeutralSide);
    // All three pictures are brought to the same canvas, so that one index means the same place in
    // every array.
    const QImage sourceBitmap = iconBitmap(source, canvas);
    const QImage shadowBitmap = iconBitmap(grayscale, canvas);
    const QImage highlightBitmap = iconBitmap(highlight, canvas);
    // Checked before any array is sized, so one unusable picture leaves all five empty.
    if (sourceBitmap.isNull() || shadowBitmap.isNull() || highlightBitmap.isNull()) {
        return;
    }
    const std::size_t count = std::size_t(kNeutralSide) * kNeutralSide;
    m_sourceAlpha.resize(count);
    m_shadowAlpha.resize(count);
    m_shadowGrey.resize(count);
    m_highlightAlpha.resize(count);
    m_highlightGrey.resize(count);
    // Counts row by row without gaps; tinted walks the arrays in the same order.
    std::size_t index = 0;
    for (int y = 0; y < kNeutralSide; ++y) {
        const uchar* sourcePixel = sourceBitmap.constScanLine(y);
        const uchar* shadowPixel = shadowBitmap.constScanLine(y);
        const uchar* highlightPixel = highlightBitmap.constScanLine(y);
        for (int x = 0; x < kNeutralSide;
             ++x, sourcePixel += 4, shadowPixel += 4, highlightPixel += 4, ++index) {
            m_sourceAlpha[index] = sourcePixel[3];
            m_shadowAlpha[index] = shadowPixel[3];
            m_shadowGrey[index] = straightGrey(shadowPixel);
            m_highlightAlpha[index] = highlightPixel[3];
            m_highlightGrey[index] = straightGrey(highlightPixel);
        }
    }
}

QImage NeutralTintSource::tinted(const Color& color) const {
    if (isNull()) {
        return {};
    }
    QImage output(kNeutralSide, kNeutralSide, kIconPixelFormat);
    if (output.isNull()) {
        return {};
    }
    const NeutralRecipe recipe = recipeFor(color);
    const float fill[3] = {unit(recipe.fill.red), unit(recipe.fill.green), unit(recipe.fill.blue)};
    const float screen = float(recipe.screen);

    // Where the picture and both grey copies are opaque, everything up to the highlight depends only
    // on the shadow grey level: one table entry per level.
    float shaded[256][3];
    for (int level = 0; level < 256; ++level) {
        PremultipliedPixel pixel = shadowedFill(fill, recipe, 1.0f, 1.0f, level / 255.0f);
        for (int c = 0; c < 3; ++c) {
            shaded[level][c] = pixel.color[c];
        }
    }

    std::size_t index = 0;
    for (int y = 0; y < kNeutralSide; ++y) {
        uchar* out = output.scanLine(y);
        for (int x = 0; x < kNeutralSide; ++x, out += 4, ++index) {
            const uchar sourceAlpha = m_sourceAlpha[index];
            // The source picture alone sets the outline: shadow or highlight where it is fully
            // transparent is dropped.
            if (sourceAlpha == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            const float highlightGrey = m_highlightGrey[index] / 255.0f;
            if (sourceAlpha == 255 && m_shadowAlpha[index] == 255 && m_highlightAlpha[index] == 255) {
                const float* base = shaded[m_shadowGrey[index]];
                const float lift = screen * highlightGrey;
                for (int c = 0; c < 3; ++c) {
                    // The screen blend over an opaque backdrop, reduced to one step: a base of 0.5
                    // with a screen opacity of 0.18 and a highlight of 1 gives 0.5 + 0.18 × 0.5 =
                    // 0.59.
                    out[c] = toByte(base[c] + lift * (1.0f - base[c]));
                }
                out[3] = 255;
                continue;
            }
            // Edge pixels: the whole stack, alphas included.
            const float alpha = sourceAlpha / 255.0f;
            PremultipliedPixel pixel = shadowedFill(fill, recipe, alpha, m_shadowAlpha[index] / 255.0f,
                                                    m_shadowGrey[index] / 255.0f);
            blendLayer(pixel, float(recipe.screen) * m_highlightAlpha[index] / 255.0f, highlightGrey,
                       screenBlend);
            for (int c = 0; c < 3; ++c) {
                out[c] = toByte(pixel.color[c] * alpha);
            }
            out[3] = toByte(pixel.alpha * alpha);
        }
    }
    return output;
}

QImage tintNeutralReferenceIcon(const QImage& source, const QImage& grayscale, const QImage& highlight,
                                const Color& color) {
    const QImage output = NeutralTintSource(source, grayscale, highlight).tinted(color);
    // If tinting yields nothing, the source comes back untinted, with its own size and pixel
    // ratio.
    return output.isNull() ? source : asIconImage(output);
}

} // namespace qb
