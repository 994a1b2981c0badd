#pragma once

#include <QHash>
#include <QString>

namespace qb::EmojiThemeIconNaming {

// The file stem without camera, chat-app, screenshot and copy debris, underscores as spaces.
QString cleanedIconStem(const QString& stem);

// True for stems that say nothing to a person: only digits, screenshots, hash-like names.
bool looksLikeGeneratedIconName(const QString& stem, const QString& cleaned);

// The image's title: its non-empty title-map entry, else its cleaned stem when that reads as a
// name, else the theme's (short) title and the image's 1-based position, e.g. "Pink 03".
QString iconTitle(const QString& stem, int index, const QString& themeTitle,
                  const QHash<QString, QString>& overrides);

} // namespace qb::EmojiThemeIconNaming
