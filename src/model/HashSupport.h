#pragma once

#include <QHashFunctions>
#include <QList>
#include <optional>

namespace qb::hashing {

using ::qHash;

// Zero and negative zero compare equal, so they must hash alike.
inline size_t number(double value, size_t seed) noexcept {
    return qHash(value == 0.0 ? 0.0 : value, seed);
}

// Presence first, then the value.
template <typename T> size_t optional(const std::optional<T>& value, size_t seed) noexcept {
    seed = qHash(value.has_value(), seed);
    return value ? qHash(*value, seed) : seed;
}

// The count first, then each element in order.
template <typename T> size_t list(const QList<T>& elements, size_t seed) noexcept {
    seed = qHash(elements.size(), seed);
    for (const auto& element : elements) {
        seed = qHash(element, seed);
    }
    return seed;
}

} // namespace qb::hashing
