#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace qb {

class AppLanguage;

// The template library's theme filters, in the order of the filter bar.
enum class TemplateThemeFilter { all, dream, warm, fresh, texture, ip };

namespace templatethemefilters {

const QList<TemplateThemeFilter>& allFilters();
// The case name, which is also the filter's identity in the interface.
QString rawValue(TemplateThemeFilter filter);
std::optional<TemplateThemeFilter> fromRawValue(const QString& raw);
// The filter button's title in the language in force.
QString title(TemplateThemeFilter filter, const AppLanguage& language);
// The theme ids a mood filter passes; empty for `all` and `ip`, which decide otherwise.
const QStringList& moodThemeIDs(TemplateThemeFilter filter);

} // namespace templatethemefilters
} // namespace qb
