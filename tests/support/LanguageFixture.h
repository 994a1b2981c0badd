#pragma once

#include "model/AppLanguage.h"
#include "model/AppLocalization.h"
#include "platform/settings/UserDefaults.h"

namespace qb::test {

// A language object on its own in-memory store, for tests of code that renders texts.
class LanguageFixture {
public:
    explicit LanguageFixture(const QString& storedPreference = QStringLiteral("english"),
                             SystemLocaleSettings system = {{QStringLiteral("en-US")},
                                                            QStringLiteral("en_US"),
                                                            {}})
        : m_language(m_defaults, std::move(system)) {
        set(storedPreference);
    }

    // Stores the preference text as the settings would hold it ("chinese", "english", "auto", ...).
    void set(const QString& storedPreference) {
        m_defaults.setString(AppLocalization::languagePreferenceKey, storedPreference);
    }

    UserDefaults& defaults() { return m_defaults; }
    AppLanguage& language() { return m_language; }
    operator const AppLanguage&() const { return m_language; }

private:
    UserDefaults m_defaults;
    AppLanguage m_language;
};

} // namespace qb::test
