#pragma once

#include <QObject>
#include <QString>

namespace qb {

// The interface names its symbols as the design does ("chevron.left"); each is drawn with a glyph of
// the Material Icons font. An unknown name gives an empty text, so nothing wrong is drawn.
class Symbols : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
public:
    using QObject::QObject;

    static QString fontFamily() { return QStringLiteral("Material Icons"); }
    Q_INVOKABLE static QString glyph(const QString& name);
};

} // namespace qb
