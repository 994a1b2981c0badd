/*
 * Stateless helpers that turn a swatch's stored hex text, its name and the interface language into
 * what the controls show.
 */
#include "ui/controls/SwatchLook.h"

#include "model/Color.h"

namespace qb {

QColor SwatchLook::color(const QString& hex) {
    return colorFromHexOrSystemBlue(hex).toQColor();
}

QString SwatchLook::helpText(const QString& displayName, const QString& hex) {
    return displayName + QLatin1Char(' ') + hex.toUpper();
}

QString SwatchLook::customCaption(bool usesChinese) {
    return usesChinese ? QStringLiteral("自定义") : QStringLiteral("Custom");
}

} // namespace qb
