/*
 * Normalises a stored home gradient, then compares its signature with a list of retired defaults
 * and swaps a match for the current default. The comparison sees the normalised gradient, so
 * colours filled in from the fallback take part in it.
 */
#include "model/HomeGradientMigration.h"

#include <array>

namespace qb {
namespace {

// Entries must have the exact shape signature() builds, with upper-case hex digits; a lower-case
// entry would never match.
constexpr std::array<const char*, 3> kLegacyDefaultSignatures{
    "topToBottom|#D4B2A8|#EDEAE3",
    "topToBottom|#D4B2A8|#7A948B",
    "topToBottom|#A38F86|#EDEAE3",
};

// The style takes no part: a diffuse gradient with these colours was once the default too.
QString signature(const HomeGradientConfiguration& gradient) {
    return rawValue(gradient.direction) + u'|' + gradient.swatches.at(0).hex.toUpper() + u'|' +
           gradient.swatches.at(1).hex.toUpper();
}

} // namespace

HomeGradientConfiguration normalizedStoredGradient(const HomeGradientConfiguration& stored) {
    const auto& fallback = HomeGradientConfiguration::defaultSwatches();
    return stored.updatingColorCount(2, fallback).sanitized(fallback);
}

HomeGradientConfiguration migratedHomeGradientConfiguration(const HomeGradientConfiguration& stored) {
    const HomeGradientConfiguration normalized = normalizedStoredGradient(stored);
    const QString current = signature(normalized);
    for (const char* legacy : kLegacyDefaultSignatures) {
        if (current == QLatin1String(legacy)) {
            return HomeGradientConfiguration::defaultConfiguration();
        }
    }
    return normalized;
}

} // namespace qb
