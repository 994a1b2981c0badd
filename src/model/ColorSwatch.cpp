/*
 * Reads and writes a swatch as a JSON object of two strings; the hex text passes through without
 * being parsed as a colour.
 */
#include "model/ColorSwatch.h"

#include "model/JsonCoding.h"

namespace qb {

std::optional<ColorSwatch> ColorSwatch::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    ColorSwatch swatch;
    swatch.name = reader.required<QString>(u"name");
    swatch.hex = reader.required<QString>(u"hex");
    return reader.finish(swatch);
}

QJsonObject ColorSwatch::toJson() const {
    return {{QStringLiteral("name"), name}, {QStringLiteral("hex"), hex}};
}

} // namespace qb
