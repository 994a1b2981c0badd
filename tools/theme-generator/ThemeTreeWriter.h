#pragma once

#include "IconifySet.h"
#include "ThemeManifest.h"

#include <QString>
#include <QStringList>

namespace qb::themegen {

// Writes the theme tree under `resourcesDir`: EmojiThemes/拆分结果_按色系/<theme>/ with the sticker
// PNGs, display_names.json (the manifest's Chinese titles), display_names.en.json (English titles
// made from the artwork names) and featured.json; 主题封面预览/ with one cover per theme; and
// theme_names.zh.json and theme_names.en.json with the manifest's theme titles. The theme root is
// owned by the generator and rebuilt from scratch, so removed icons leave nothing behind.
class ThemeTreeWriter {
public:
    static constexpr int stickerSize = 512;
    static constexpr int stickerInset = 24;

    ThemeTreeWriter(const ThemeManifest& manifest, const IconifySet& icons);

    // Checks that every emoji exists and can be drawn; problems are appended to `errors`.
    bool validate(QStringList* errors) const;
    bool write(const QString& resourcesDir, QStringList* errors) const;

    static QString themeRootPath(const QString& resourcesDir);
    // The cover's file name without extension: the theme's cover alias, else its folder name.
    static QString coverStem(const QString& folderName);

private:
    const ThemeManifest& m_manifest;
    const IconifySet& m_icons;
};

} // namespace qb::themegen
