/*
 * Paints folder icons in near-neutral colours. shouldUseNeutralSystemTint decides whether a colour
 * belongs here, adjustedNeutralSystemTintColor prepares it, and tintNeutralReferenceIcon fills the
 * picture's outline and layers the grey copies over it. Brightness, measured by lumaOf, selects
 * the strengths throughout.
 */
#include "render/NeutralTint.h"

#include "render/HsvColor.h"
#include "render/IconBitmap.h"
#include "render/IconGeometry.h"

#include <QPainter>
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

struct NeutralRecipe {
    Color fill;
    double multiply;
    double softLight;
    double screen;
};

// The bands run from light to dark, so each test relies on the earlier ones having failed; a luma
// of exactly 0.9 lands in the second band.
NeutralRecipe recipeFor(const Color& color) {
    const double luma = lumaOf(color);
    // Red must exceed blue by a small margin, so an almost even grey does not count as warm.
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

} // namespace

double lumaOf(const Color& color) {
    return 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue;
}

bool isCloseColor(const Color& color, const Color& other) {
    const double red = color.red - other.red;
    const double green = color.green - other.green;
    const double blue = color.blue - other.blue;
    return std::sqrt(red * red + green * green + blue * blue) < 0.035;
}

bool shouldUseNeutralSystemTint(const Color& color) {
    const double saturation = hsvComponents(color.red, color.green, color.blue).saturation;
    const double chroma = chromaOf(color);
    // Saturation is relative to brightness while chroma is absolute, so both are needed: dark
    // (0.1, 0.05, 0.05) has saturation 0.5 but chroma 0.05 and is neutral. The last test admits
    // borderline colours such as (0.75, 0.63, 0.63), with saturation 0.16 and chroma 0.12.
    return saturation < 0.12 || chroma < 0.1 || (saturation < 0.2 && chroma < 0.15);
}

Color adjustedNeutralSystemTintColor(const Color& color) {
    const double luma = lumaOf(color);
    const double chroma = chromaOf(color);
    const bool warmWhite = luma > 0.88 && color.red - color.blue > 0.012;

    Color adjusted = color;
    if (chroma < 0.08) {
        const double cap = warmWhite ? 0.03 : (luma > 0.92 ? 0.06 : 0.2);
        // The less chroma, the stronger the pull to grey: chroma 0.02 gives 0.06 * 2.4 = 0.144.
        // For light colours the cap is below the clamp's lower bound of 0.08, so the cap alone
        // sets the fraction.
        const double fraction = std::min(std::clamp((0.08 - chroma) * 2.4, 0.08, 0.2), cap);
        adjusted = adjusted.blended(Color{luma, luma, luma}, fraction);
    }
    if (warmWhite) {
        adjusted = adjusted.blended(kWarmLightNeutral, luma >= 0.95 ? 0.1 : (luma >= 0.9 ? 0.07 : 0.04));
    }
    // The tone step looks at the colour as picked, not at the result of the steps above.
    if (luma < 0.1) {
        // Multiplying cannot lighten a fill, so near-black is raised first to leave room for
        // shading.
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

QImage tintNeutralReferenceIcon(const QImage& source, const QImage& grayscale, const QImage& highlight,
                                const Color& color) {
    const NeutralRecipe recipe = recipeFor(color);
    const int side = int(kIconCanvasSide);
    QImage canvas(side, side, kIconPixelFormat);
    if (canvas.isNull()) {
        // A null canvas means the bitmap could not be allocated; the caller then gets the untinted
        // picture.
        return source;
    }
    canvas.fill(Qt::transparent);
    const QRectF square(0, 0, side, side);

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(square, recipe.fill.toQColor());
    const auto layer = [&](const QImage& image, QPainter::CompositionMode mode, double opacity) {
        painter.setCompositionMode(mode);
        painter.setOpacity(opacity);
        painter.drawImage(square, image);
    };
    // Trims the full square to the picture's own alpha, so this has to follow the fill.
    layer(source, QPainter::CompositionMode_DestinationIn, 1.0);
    layer(grayscale, QPainter::CompositionMode_Multiply, recipe.multiply);
    layer(grayscale, QPainter::CompositionMode_SoftLight, recipe.softLight);
    layer(highlight, QPainter::CompositionMode_Screen, recipe.screen);
    // The blend layers add coverage of their own on translucent edges and wherever they reach past
    // the outline, so the picture's alpha is applied again at the end.
    layer(source, QPainter::CompositionMode_DestinationIn, 1.0);
    painter.end();
    return asIconImage(canvas);
}

} // namespace qb
