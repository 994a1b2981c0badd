/*
 * Keeps the store country and the setup flag in memory, backed by stored defaults, and steers the
 * language that AppLanguage holds. The constructor reads both stored values once; later changes
 * are written through at once and then signalled. Choosing the language or country already in
 * force ends early, with no write, signal or status change.
 */
#include "appmodel/settings/AppSettings.h"

#include "appmodel/records/StoredKeys.h"
#include "appmodel/studio/EmojiThemeLibrary.h"
#include "appmodel/workspace/StatusLine.h"
#include "model/StoreCountry.h"

namespace qb {

AppSettings::AppSettings(UserDefaults& defaults, AppLanguage& language, const SystemLocaleSettings& system,
                         StatusLine& status, EmojiThemeLibrary& themes, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_language(language)
    , m_status(status)
    , m_themes(themes) {
    const auto storedCountry = defaults.string(storedkeys::kStoreCountryCode);
    // A stored code is normalised as well, so setStoreCountryCode compares like with like.
    m_storeCountryCode =
        StoreCountry::normalizedCode(storedCountry ? *storedCountry : StoreCountry::defaultCode(system));
    m_hasCompletedSetup = defaults.boolean(storedkeys::kRegionLanguageSetupCompleted).value_or(false);
    connect(&m_language, &AppLanguage::changed, this, &AppSettings::effectiveLanguageChanged);
}

QString AppSettings::storeCountryDisplayName() const {
    return StoreCountry::localizedName(StoreCountry::normalizedCode(m_storeCountryCode),
                                       m_language.usesChinese());
}

void AppSettings::setAppLanguagePreference(AppLanguagePreference preference) {
    if (preference == m_language.preference()) {
        return;
    }
    // The language switches first, because the repeated message and the reloaded catalogue below
    // must come out in the new one.
    m_language.setPreference(preference); // stores it under the language key
    Q_EMIT appLanguagePreferenceChanged();
    m_status.sayAgain();
    // A catalogue not read yet is left alone; its first load will use the language then in force.
    if (m_themes.hasLoadedEmojiThemes()) {
        m_themes.ensureEmojiThemesLoaded(true);
    }
}

void AppSettings::setStoreCountryCode(const QString& code) {
    const QString normalized = StoreCountry::normalizedCode(code);
    if (normalized == m_storeCountryCode) {
        return;
    }
    m_storeCountryCode = normalized;
    m_defaults.setString(storedkeys::kStoreCountryCode, normalized);
    Q_EMIT storeCountryCodeChanged();
    m_status.clearNow();
}

void AppSettings::completeRegionLanguageSetup() {
    // Written on each call, but the signal goes out only when the flag turns true.
    m_defaults.setBool(storedkeys::kRegionLanguageSetupCompleted, true);
    if (!m_hasCompletedSetup) {
        m_hasCompletedSetup = true;
        Q_EMIT regionLanguageSetupChanged();
    }
}

} // namespace qb
