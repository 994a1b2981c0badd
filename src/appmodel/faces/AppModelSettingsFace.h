/*
 * Exposes the language and store region settings to QML as read-only properties, with invokable
 * methods as the way to change them. The values live in the settings part, so nothing is cached
 * here and a getter reads the current state. Bindings refresh only through the signals declared
 * below.
 */
#pragma once

#include "appmodel/faces/AppModelStatusFace.h"

namespace qb {

// The language and the store region: the preference, the language in force and the first-run setup.
class AppModelSettingsFace : public AppModelStatusFace {
    Q_OBJECT
    Q_PROPERTY(
        QString appLanguagePreference READ appLanguagePreferenceText NOTIFY appLanguagePreferenceChanged)
    Q_PROPERTY(QString effectiveAppLanguage READ effectiveAppLanguageText NOTIFY languageChanged)
    Q_PROPERTY(bool usesChinese READ usesChinese NOTIFY languageChanged)
    Q_PROPERTY(QString storeCountryCode READ storeCountryCode NOTIFY storeCountryCodeChanged)
    Q_PROPERTY(QString storeCountryDisplayName READ storeCountryDisplayName NOTIFY storeCountryCodeChanged)
    Q_PROPERTY(bool hasCompletedRegionLanguageSetup READ hasCompletedRegionLanguageSetup NOTIFY
                   regionLanguageSetupChanged)

public:
    AppSettings& settings() { return m_parts.settings; }
    const AppSettings& settings() const { return m_parts.settings; }
    bool usesChinese() const;
    QString storeCountryCode() const { return m_parts.settings.storeCountryCode(); }
    QString storeCountryDisplayName() const { return m_parts.settings.storeCountryDisplayName(); }
    bool hasCompletedRegionLanguageSetup() const {
        return m_parts.settings.hasCompletedRegionLanguageSetup();
    }

    // For C++ callers; only the text overload is invokable, so QML calls resolve to that one.
    void setAppLanguagePreference(AppLanguagePreference preference);
    Q_INVOKABLE void setAppLanguagePreference(const QString& rawPreference);
    Q_INVOKABLE void setStoreCountryCode(const QString& code);
    // The setup sheet and the account dialogs: stores the flag as done.
    Q_INVOKABLE void completeRegionLanguageSetup();

Q_SIGNALS:
    void appLanguagePreferenceChanged();
    // Refreshes both effectiveAppLanguage and usesChinese, which have no signals of their own.
    void languageChanged();
    // Covers the country code and its display name together.
    void storeCountryCodeChanged();
    void regionLanguageSetupChanged();

protected:
    using AppModelStatusFace::AppModelStatusFace;

private:
    QString appLanguagePreferenceText() const;
    QString effectiveAppLanguageText() const;
};

} // namespace qb
