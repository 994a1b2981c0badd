/*
 * Keeps the language in force as a cached value, derived from the stored preference and the system
 * locale settings. Writes through setPreference and changes signalled by the store both end in
 * reevaluate, which updates the cache and announces a real change.
 */
#include "model/AppLanguage.h"

#include "model/AppLocalization.h"
#include "platform/settings/UserDefaults.h"

namespace qb {

// The store is held by reference and must outlive this object. The system settings are taken by
// value.
AppLanguage::AppLanguage(UserDefaults& defaults, SystemLocaleSettings system, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_system(std::move(system)) {
    m_effective = resolved();
    // The store may be changed by anyone holding it; the language follows.
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == AppLocalization::languagePreferenceKey) {
            reevaluate();
        }
    });
}

// A missing value and a text that names no known preference both read as automatic.
AppLanguagePreference AppLanguage::preference() const {
    const auto stored = m_defaults.string(AppLocalization::languagePreferenceKey);
    return stored ? fromRawValue<AppLanguagePreference>(*stored).value_or(AppLanguagePreference::automatic)
                  : AppLanguagePreference::automatic;
}

void AppLanguage::setPreference(AppLanguagePreference preference) {
    m_defaults.setString(AppLocalization::languagePreferenceKey, rawValue(preference));
    // If the store's signal has already updated the language, this call finds no difference and
    // changed is not emitted twice.
    reevaluate(); // also when the store raised no signal
}

QString AppLanguage::text(const QString& chinese, const QString& english) const {
    return usesChinese() ? chinese : english;
}

QString AppLanguage::localizedSwatchName(const ColorSwatch& swatch) const {
    return AppLocalization::localizedSwatchName(swatch, m_effective);
}

QString AppLanguage::localizedThemeName(const QString& name) const {
    return AppLocalization::localizedThemeName(name, m_effective);
}

QString AppLanguage::localizedKitName(const QString& name) const {
    return AppLocalization::localizedKitName(name, m_effective);
}

QString AppLanguage::localizedAssetTitle(const QString& title) const {
    return AppLocalization::localizedAssetTitle(title, m_effective);
}

QString AppLanguage::localizedGradientName(const QString& name,
                                           const HomeGradientConfiguration& configuration) const {
    return AppLocalization::localizedGradientName(name, configuration, m_effective);
}

AppLanguagePreference AppLanguage::resolved() const {
    return AppLocalization::resolveLanguage(
        m_defaults.string(AppLocalization::languagePreferenceKey).value_or(QString()),
        m_system.preferredLanguages, m_system.identifier);
}

void AppLanguage::reevaluate() {
    const AppLanguagePreference now = resolved();
    if (now != m_effective) {
        // Stored before the signal, so that handlers reading the language get the new one.
        m_effective = now;
        Q_EMIT changed();
    }
}

} // namespace qb
