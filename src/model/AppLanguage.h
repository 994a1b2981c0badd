#pragma once

#include "model/WorkspaceEnums.h"
#include "platform/text/SystemLocale.h"

#include <QObject>
#include <QString>

namespace qb {

class UserDefaults;
struct ColorSwatch;
struct HomeGradientConfiguration;

// The language in force: the stored preference, or the system's languages when it is automatic.
// The one owner of that choice; whatever renders texts is handed this object.
class AppLanguage : public QObject {
    Q_OBJECT
public:
    AppLanguage(UserDefaults& defaults, SystemLocaleSettings system, QObject* parent = nullptr);

    // The stored choice; automatic when nothing or something unknown is stored.
    AppLanguagePreference preference() const;
    void setPreference(AppLanguagePreference preference);

    // Chinese or English, never automatic.
    AppLanguagePreference effectiveLanguage() const { return m_effective; }
    bool usesChinese() const { return m_effective == AppLanguagePreference::chinese; }
    // The Chinese text when the language in force is Chinese, else the English one.
    QString text(const QString& chinese, const QString& english) const;

    // What the app named shows in the language in force, whichever language it was named in; see
    // AppLocalization.
    QString localizedSwatchName(const ColorSwatch& swatch) const;
    QString localizedThemeName(const QString& name) const;
    QString localizedKitName(const QString& name) const;
    QString localizedAssetTitle(const QString& title) const;
    QString localizedGradientName(const QString& name, const HomeGradientConfiguration& configuration) const;

    // The system's language and region settings the language was made with.
    const SystemLocaleSettings& systemSettings() const { return m_system; }

Q_SIGNALS:
    // The effective language changed.
    void changed();

private:
    void reevaluate();
    AppLanguagePreference resolved() const;

    UserDefaults& m_defaults;
    SystemLocaleSettings m_system;
    AppLanguagePreference m_effective;
};

} // namespace qb
