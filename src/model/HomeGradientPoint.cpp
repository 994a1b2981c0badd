/*
 * Reads and writes a gradient point as a JSON object; reading yields nothing when either
 * coordinate is missing, null or not a number.
 */
#include "model/HomeGradientPoint.h"

#include "model/JsonCoding.h"

namespace qb {

std::optional<HomeGradientPoint> HomeGradientPoint::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    HomeGradientPoint point;
    point.x = reader.required<double>(u"x");
    point.y = reader.required<double>(u"y");
    return reader.finish(point);
}

QJsonObject HomeGradientPoint::toJson() const {
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
}

} // namespace qb
