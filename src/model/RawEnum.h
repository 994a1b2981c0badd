#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace qb {

// Enumerations whose stored form is their case name. Each one specialises RawEnumTable with
// `entries`, an array of {value, raw text} in all-cases order; the helpers below serve them all.
template <typename Enum> struct RawEnumTable;

template <typename Enum> QString rawValue(Enum value) {
    for (const auto& [candidate, raw] : RawEnumTable<Enum>::entries) {
        if (candidate == value) {
            return QString::fromLatin1(raw);
        }
    }
    return {};
}

// Exact, case-sensitive match; anything else is absent.
template <typename Enum> std::optional<Enum> fromRawValue(QStringView text) {
    for (const auto& [candidate, raw] : RawEnumTable<Enum>::entries) {
        if (text == QLatin1String(raw)) {
            return candidate;
        }
    }
    return std::nullopt;
}

template <typename Enum> std::vector<Enum> allCases() {
    std::vector<Enum> cases;
    for (const auto& entry : RawEnumTable<Enum>::entries) {
        cases.push_back(entry.first);
    }
    return cases;
}

} // namespace qb
