/*
 * Writes doubles as fixed-decimal text and snaps them to multiples of a step.
 */
#include "model/FixedNumberText.h"

#include <charconv>
#include <cmath>

namespace qb {

QString fixedNumberText(double value, int decimals) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // Text too long for the buffer gives an empty string.
    if (result.ec != std::errc()) {
        return {};
    }
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double roundedToStep(double value, double step) {
    // 1.3 in steps of 0.5: 2.6 rounds to 3, giving 1.5.
    return std::round(value / step) * step;
}

} // namespace qb
