#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace qb::themegen {

struct ManifestIcon {
    QString fileName; // e.g. "IMG_6825_019.png"
    QString emoji;    // icon name in the artwork set
    QString title;    // display title, keyed by the file stem in display_names.json
};

struct ManifestCover {
    QColor backgroundTop; // soft gradient behind the stickers
    QColor backgroundBottom;
    QColor accent;          // corner glows and shadow tint
    QColor halo{Qt::white}; // light behind the hero; optional in the manifest
    QStringList iconFiles;  // hero first, then the four companions
};

struct ManifestTheme {
    QString folderName;
    // The theme's title by language code ("zh", "en"), where the folder name is not its title there.
    QHash<QString, QString> titles;
    QList<ManifestIcon> icons;
    QStringList featuredFiles; // the curated strip, in order
    ManifestCover cover;
};

struct ThemeManifest {
    static constexpr int minimumIcons = 16;
    static constexpr int maximumIcons = 36;
    static constexpr int featuredCount = 12;
    static constexpr int coverIconCount = 5;

    QList<ManifestTheme> themes;

    // Parses and checks the manifest; every problem found is appended to `errors`.
    static ThemeManifest fromJson(const QByteArray& json, QStringList* errors);
};

} // namespace qb::themegen
