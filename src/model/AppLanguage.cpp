#include "model/AppLanguage.h"

#include "model/AppLocalization.h"
#include "model/RawEnum.h"
#include "platform/UserDefaults.h"

namespace qb {

AppLanguage::AppLanguage(UserDefaults& defaults, SystemLocaleSettings system, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_system(std::move(system)) {}

AppLanguagePreference AppLanguage::preference() const {
    const QString stored = m_defaults.string(AppLocalization::languagePreferenceKey).value_or(QString());
    return fromRawValue<AppLanguagePreference>(stored).value_or(AppLanguagePreference::automatic);
}

void AppLanguage::setPreference(AppLanguagePreference preference) {
    const AppLanguagePreference before = effectiveLanguage();
    m_defaults.setString(AppLocalization::languagePreferenceKey, rawValue(preference));
    if (effectiveLanguage() != before) {
        Q_EMIT changed();
    }
}

AppLanguagePreference AppLanguage::effectiveLanguage() const {
    const QString stored = m_defaults.string(AppLocalization::languagePreferenceKey).value_or(QString());
    return AppLocalization::resolveLanguage(stored, m_system.preferredLanguages, m_system.identifier);
}

bool AppLanguage::usesChinese() const {
    return effectiveLanguage() == AppLanguagePreference::chinese;
}

QString AppLanguage::text(const QString& chinese, const QString& english) const {
    return usesChinese() ? chinese : english;
}

} // namespace qb
