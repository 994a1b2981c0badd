#pragma once

#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "platform/text/SystemLocale.h"

#include <QObject>
#include <QString>

namespace qb {

class EmojiThemeLibrary;
class StatusLine;

// The user's language choice, country or region, and whether the first-run setup is done.
class AppSettings : public QObject {
    Q_OBJECT
public:
    // Without a stored country, the system's region gives the start value.
    AppSettings(UserDefaults& defaults, AppLanguage& language, const SystemLocaleSettings& system,
                StatusLine& status, EmojiThemeLibrary& themes, QObject* parent = nullptr);

    AppLanguagePreference appLanguagePreference() const { return m_language.preference(); }
    AppLanguagePreference effectiveAppLanguage() const { return m_language.effectiveLanguage(); }
    const QString& storeCountryCode() const { return m_storeCountryCode; }
    // Named in the language in force; the code itself when there is no name for it.
    QString storeCountryDisplayName() const;
    bool hasCompletedRegionLanguageSetup() const { return m_hasCompletedSetup; }

    // An equal preference changes nothing. Otherwise it is stored, the status line says its message
    // again in the new language (or empties) and a catalogue that was loaded is loaded again in it.
    void setAppLanguagePreference(AppLanguagePreference preference);
    // Any text: it is normalised, and anything that is no region code becomes "US".
    void setStoreCountryCode(const QString& code);
    void completeRegionLanguageSetup();

Q_SIGNALS:
    void appLanguagePreferenceChanged();
    // The language in force changed: every text chosen by language is stale.
    void effectiveLanguageChanged();
    void storeCountryCodeChanged();
    void regionLanguageSetupChanged();

private:
    UserDefaults& m_defaults;
    AppLanguage& m_language;
    StatusLine& m_status;
    EmojiThemeLibrary& m_themes;
    QString m_storeCountryCode;
    bool m_hasCompletedSetup = false;
};

} // namespace qb
