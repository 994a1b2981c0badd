#pragma once

#include "model/WorkspaceEnums.h"

#include <QString>

namespace qb {

// The language in force and the display names of names the app stores in Chinese.
// Every call reads the stored preference and the system settings afresh.
namespace AppLocalization {

inline const QString languagePreferenceKey = QStringLiteral("Quenterbloom.appLanguagePreference.v1");

AppLanguagePreference effectiveLanguage();
bool usesChinese();
// The Chinese text when the language in force is Chinese, else the English one.
QString text(const QString& chinese, const QString& english);

QString localizedSwatchName(const QString& name);
QString localizedThemeName(const QString& name);
QString localizedKitName(const QString& name);

// The display names in a given language (chinese or english).
QString localizedSwatchName(const QString& name, AppLanguagePreference language);
QString localizedThemeName(const QString& name, AppLanguagePreference language);
QString localizedKitName(const QString& name, AppLanguagePreference language);

// The rule itself, for callers that hold the preference and settings already.
AppLanguagePreference resolveLanguage(const QString& storedPreference, const QStringList& preferredLanguages,
                                      const QString& localeIdentifier);

} // namespace AppLocalization
} // namespace qb
