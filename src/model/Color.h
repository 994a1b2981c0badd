#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <optional>

namespace qb {

// An sRGB colour with components in [0, 1] as read from or written to "#RRGGBB" text. Our colour type
// is RGB-only, so every colour has a hex form.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;

    static Color fromRgb255(int red, int green, int blue) {
        return {red / 255.0, green / 255.0, blue / 255.0};
    }
    static Color fromQColor(const QColor& color);

    // Trims white space, drops every "#", then needs exactly six hex digits; otherwise absent.
    static std::optional<Color> fromHex(QStringView text);
    // "#RRGGBB", each component rounded half away from zero.
    QString hexRGB() const;
    QColor toQColor(double alpha = 1.0) const;

    // Each component moved by `fraction` toward the other colour: 0 keeps this one, 1 gives the other.
    Color blended(const Color& other, double fraction) const {
        const double keep = 1.0 - fraction;
        return {keep * red + fraction * other.red, keep * green + fraction * other.green,
                keep * blue + fraction * other.blue};
    }

    // The colour used wherever colour text does not parse in the gradient arithmetic.
    static Color systemBlue() { return fromRgb255(0x00, 0x7A, 0xFF); }

    friend bool operator==(const Color&, const Color&) = default;
};

// The colour of a hex text, or system blue when it does not parse.
Color colorFromHexOrSystemBlue(QStringView text);

} // namespace qb
