#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace qb {

// A named colour: a name (a built-in colour is stored under its name in the language in force when
// it was chosen, presets under their Chinese names) and "#RRGGBB" text, kept as given.
struct ColorSwatch {
    QString name;
    QString hex;

    // Identity in lists: the colour text in upper case, so case variants of one colour coincide.
    QString id() const { return hex.toUpper(); }

    // Both keys are required text.
    static std::optional<ColorSwatch> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    // Exact text on both fields, letter case included.
    friend bool operator==(const ColorSwatch&, const ColorSwatch&) = default;
};

inline size_t qHash(const ColorSwatch& swatch, size_t seed = 0) {
    return qHashMulti(seed, swatch.name, swatch.hex);
}

} // namespace qb
