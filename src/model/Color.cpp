/*
 * Converts between hex text, QColor and fractional RGB; text that does not parse ends as an absent
 * value or as system blue, depending on the function called.
 */
#include "model/Color.h"

#include <cmath>

namespace qb {

Color Color::fromQColor(const QColor& color) {
    // Converted first, so a colour held as HSV or CMYK also yields RGB components; alpha is
    // dropped.
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF()};
}

std::optional<Color> Color::fromHex(QStringView text) {
    const QString digits = text.trimmed().toString().remove(QLatin1Char('#'));
    if (digits.size() != 6) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (QChar c : digits) {
        // The bound of 128 matters because isDigit also accepts the decimal digits of other
        // scripts.
        const int digit = c.isDigit() && c.unicode() < 128             ? c.unicode() - '0'
                          : (c.unicode() >= 'a' && c.unicode() <= 'f') ? c.unicode() - 'a' + 10
                          : (c.unicode() >= 'A' && c.unicode() <= 'F') ? c.unicode() - 'A' + 10
                                                                       : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up four bits: "007AFF" becomes 0x007AFF, split below
        // into 0, 122 and 255.
        value = value * 16 + unsigned(digit);
    }
    return fromRgb255(int((value >> 16) & 255), int((value >> 8) & 255), int(value & 255));
}

QString Color::hexRGB() const {
    auto component = [](double fraction) {
        // std::round rounds halves away from zero.
        return QStringLiteral("%1")
            .arg(long(std::round(fraction * 255.0)), 2, 16, QLatin1Char('0'))
            .toUpper();
    };
    return QLatin1Char('#') + component(red) + component(green) + component(blue);
}

QColor Color::toQColor(double alpha) const {
    return QColor::fromRgbF(float(red), float(green), float(blue), float(alpha));
}

Color colorFromHexOrSystemBlue(QStringView text) {
    return Color::fromHex(text).value_or(Color::systemBlue());
}

} // namespace qb
