#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace qb {

// The interface names its symbols as the design does ("chevron.left"); each is drawn with the closest
// glyph of the Material Icons font. An unknown name gives an empty text and a warning; a test keeps
// every name used by the interface in the table.
class Symbols : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
public:
    using QObject::QObject;

    static QString fontFamily() { return QStringLiteral("Material Icons"); }
    Q_INVOKABLE static QString glyph(const QString& name);
    static bool contains(const QString& name);
    Q_INVOKABLE static QStringList names();
};

} // namespace qb
