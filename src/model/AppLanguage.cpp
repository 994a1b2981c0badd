#include "model/AppLanguage.h"

#include "model/AppLocalization.h"

namespace qb {

AppLanguage::AppLanguage(UserDefaults& defaults, SystemLocaleSettings system, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_system(std::move(system)) {
    const QString stored = defaults.string(AppLocalization::languagePreferenceKey).value_or(QString());
    m_preference = fromRawValue<AppLanguagePreference>(stored).value_or(AppLanguagePreference::automatic);
}

void AppLanguage::setPreference(AppLanguagePreference preference) {
    if (preference == m_preference) {
        return;
    }
    const AppLanguagePreference before = effectiveLanguage();
    m_preference = preference;
    m_defaults.setString(AppLocalization::languagePreferenceKey, rawValue(preference));
    if (effectiveLanguage() != before) {
        Q_EMIT changed();
    }
}

AppLanguagePreference AppLanguage::effectiveLanguage() const {
    return AppLocalization::resolveLanguage(rawValue(m_preference), m_system.preferredLanguages,
                                            m_system.identifier);
}

QString AppLanguage::text(const QString& chinese, const QString& english) const {
    return usesChinese() ? chinese : english;
}

QString AppLanguage::localizedSwatchName(const QString& name) const {
    return AppLocalization::localizedSwatchName(name);
}

QString AppLanguage::localizedThemeName(const QString& name) const {
    return AppLocalization::localizedThemeName(name);
}

QString AppLanguage::localizedKitName(const QString& name) const {
    return AppLocalization::localizedKitName(name);
}

} // namespace qb
