/*
 * Passes language and store region requests on to the settings part and gives its enum values back
 * as raw text for QML. Whether Chinese is in use is asked of the context's language instead.
 */
#include "appmodel/faces/AppModelSettingsFace.h"

#include "model/AppLanguage.h"

namespace qb {

bool AppModelSettingsFace::usesChinese() const {
    return m_context.language.usesChinese();
}

void AppModelSettingsFace::setAppLanguagePreference(AppLanguagePreference preference) {
    m_parts.settings.setAppLanguagePreference(preference);
}

// Text that matches no preference is dropped, leaving the current one in force.
void AppModelSettingsFace::setAppLanguagePreference(const QString& rawPreference) {
    if (const auto preference = fromRawValue<AppLanguagePreference>(rawPreference)) {
        m_parts.settings.setAppLanguagePreference(*preference);
    }
}

void AppModelSettingsFace::setStoreCountryCode(const QString& code) {
    m_parts.settings.setStoreCountryCode(code);
}

void AppModelSettingsFace::completeRegionLanguageSetup() {
    m_parts.settings.completeRegionLanguageSetup();
}

QString AppModelSettingsFace::appLanguagePreferenceText() const {
    return rawValue(m_parts.settings.appLanguagePreference());
}

QString AppModelSettingsFace::effectiveAppLanguageText() const {
    return rawValue(m_parts.settings.effectiveAppLanguage());
}

} // namespace qb
