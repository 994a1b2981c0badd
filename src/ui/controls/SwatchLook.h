#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace qb {

// What the swatch controls show for a stored swatch: its colour (system blue when the hex text does
// not parse), its help text and the caption of the custom-colour card.
class SwatchLook : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE static QColor color(const QString& hex);
    // "<display name> <HEX>", the hex text as stored, upper-cased.
    Q_INVOKABLE static QString helpText(const QString& displayName, const QString& hex);
    Q_INVOKABLE static QString customCaption(bool usesChinese);
};

} // namespace qb
