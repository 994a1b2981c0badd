#pragma once

#include "model/WorkspaceEnums.h"

#include <QString>

namespace qb {

struct ColorSwatch;
struct HomeGradientConfiguration;

// The language rule, and the display names of what the app named itself. A stored name is never
// rewritten: a name the app made in either language shows in the language in force, any other name
// (one the person chose) as it is. The language in force itself is AppLanguage's.
namespace AppLocalization {

inline const QString languagePreferenceKey = QStringLiteral("Quenterbloom.appLanguagePreference.v1");

// The display names in a given language (chinese or english).
// A shipped colour by its name in either language and its hex; a preset colour or the app's own
// colour label by name alone.
QString localizedSwatchName(const ColorSwatch& swatch, AppLanguagePreference language);
// A theme folder's name; in English only, as folders are named in Chinese.
QString localizedThemeName(const QString& name, AppLanguagePreference language);
// "套装 3" and "Kit 3", the names kits are given.
QString localizedKitName(const QString& name, AppLanguagePreference language);
// "Asset 07", the title of an imported picture whose file name says nothing.
QString localizedAssetTitle(const QString& title, AppLanguagePreference language);
// A gradient's name: the summary of its colours when it was named with one in either language.
QString localizedGradientName(const QString& name, const HomeGradientConfiguration& configuration,
                              AppLanguagePreference language);
// The summary a gradient is named with: its first two colours (three when diffuse).
QString gradientSummary(const HomeGradientConfiguration& configuration, AppLanguagePreference language);

// The rule itself, for callers that hold the preference and settings already.
AppLanguagePreference resolveLanguage(const QString& storedPreference, const QStringList& preferredLanguages,
                                      const QString& localeIdentifier);

} // namespace AppLocalization
} // namespace qb
