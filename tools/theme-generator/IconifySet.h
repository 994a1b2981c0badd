#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace qb::themegen {

// An icon set in the iconify JSON layout: SVG bodies per icon name on a shared view box, and
// aliases that point at another icon.
class IconifySet {
public:
    // Reads icons.json; false with a message in `error` when the file is unreadable or not a set.
    bool load(const QString& path, QString* error);

    bool contains(const QString& name) const;
    // A complete SVG document for the icon (aliases resolved), or empty when the name is unknown.
    QByteArray svgDocument(const QString& name) const;
    // Why the renderer cannot draw this icon faithfully, or empty when it can.
    QString unsupportedFeature(const QString& name) const;

private:
    struct Icon {
        QString body;
        int width = 0;
        int height = 0;
    };
    const Icon* resolve(const QString& name) const;

    QHash<QString, Icon> m_icons;
    QHash<QString, QString> m_aliases;
};

} // namespace qb::themegen
