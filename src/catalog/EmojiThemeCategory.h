#pragma once

#include "model/HashSupport.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <optional>

namespace qb {

// One image of a theme. Its identity is its absolute path.
struct EmojiThemeIcon {
    QString id;
    QString title;
    QString imagePath;
    QString categoryID; // the owning theme's folder name

    bool operator==(const EmojiThemeIcon&) const = default;
};

// One theme of the emoji library, with its texts in the language in force when it was loaded.
// Its identity is the theme folder's name as on disk.
struct EmojiThemeCategory {
    QString id;
    QString title;
    QString subtitle;
    QString description;
    QString directoryPath;
    std::optional<QString> coverImagePath;
    std::optional<QString> representativeIconPath;
    QList<EmojiThemeIcon> items;

    bool operator==(const EmojiThemeCategory&) const = default;
};

inline size_t qHash(const EmojiThemeIcon& icon, size_t seed = 0) {
    return qHashMulti(seed, icon.id, icon.title, icon.imagePath, icon.categoryID);
}

inline size_t qHash(const EmojiThemeCategory& category, size_t seed = 0) {
    seed = qHashMulti(seed, category.id, category.title, category.subtitle, category.description,
                      category.directoryPath);
    seed = hashing::optional(category.coverImagePath, seed);
    seed = hashing::optional(category.representativeIconPath, seed);
    return hashing::list(category.items, seed);
}

} // namespace qb
