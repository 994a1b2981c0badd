#pragma once

#include <QString>
#include <QVariantMap>

namespace qb {

class AppLanguage;

// The favourites page's own texts in the language in force.
namespace favoritestexts {

// eyebrow, title, copy, refreshHint, scopeNote, batchApply.
QVariantMap pageTexts(const AppLanguage& language);
// The title of a group (a favoriteslayout key).
QString groupTitle(const QString& group, const AppLanguage& language);
// The title of a counter card: "favorites", "colors" or "recent".
QString statTitle(const QString& section, const AppLanguage& language);
// title, copy and actionTitle of an empty section ("favorites", "recent" or "colors").
QVariantMap emptyState(const QString& section, const AppLanguage& language);
// The refresh hint shared by the collection pages.
QString refreshHint(const AppLanguage& language);

} // namespace favoritestexts
} // namespace qb
