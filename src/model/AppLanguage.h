#pragma once

#include "model/WorkspaceEnums.h"
#include "platform/SystemLocale.h"
#include "platform/UserDefaults.h"

#include <QObject>
#include <QString>

namespace qb {

// The one owner of the language in force: the stored preference and the system's settings.
class AppLanguage : public QObject {
    Q_OBJECT
public:
    AppLanguage(UserDefaults& defaults, SystemLocaleSettings system, QObject* parent = nullptr);

    AppLanguagePreference preference() const { return m_preference; }
    // Stores the preference; an equal one changes nothing.
    void setPreference(AppLanguagePreference preference);
    // Chinese or English, never automatic.
    AppLanguagePreference effectiveLanguage() const;
    bool usesChinese() const { return effectiveLanguage() == AppLanguagePreference::chinese; }
    QString text(const QString& chinese, const QString& english) const;

    QString localizedSwatchName(const QString& name) const;
    QString localizedThemeName(const QString& name) const;
    QString localizedKitName(const QString& name) const;

Q_SIGNALS:
    // The effective language changed.
    void changed();

private:
    UserDefaults& m_defaults;
    SystemLocaleSettings m_system;
    AppLanguagePreference m_preference = AppLanguagePreference::automatic;
};

} // namespace qb
