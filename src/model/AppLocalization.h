#pragma once

#include "model/WorkspaceEnums.h"

#include <QString>

namespace qb {

// The language rule and the display names of names the app stores in Chinese. The language in force
// itself is AppLanguage's.
namespace AppLocalization {

inline const QString languagePreferenceKey = QStringLiteral("Quenterbloom.appLanguagePreference.v1");

// The display names in a given language (chinese or english).
QString localizedSwatchName(const QString& name, AppLanguagePreference language);
QString localizedThemeName(const QString& name, AppLanguagePreference language);
QString localizedKitName(const QString& name, AppLanguagePreference language);

// The rule itself, for callers that hold the preference and settings already.
AppLanguagePreference resolveLanguage(const QString& storedPreference, const QStringList& preferredLanguages,
                                      const QString& localeIdentifier);

} // namespace AppLocalization
} // namespace qb
