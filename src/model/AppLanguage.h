#pragma once

#include "model/WorkspaceEnums.h"
#include "platform/SystemLocale.h"

#include <QObject>
#include <QString>

namespace qb {

class UserDefaults;

// The language in force: the stored preference, else the system's languages.
class AppLanguage : public QObject {
    Q_OBJECT
public:
    AppLanguage(UserDefaults& defaults, SystemLocaleSettings system, QObject* parent = nullptr);

    AppLanguagePreference preference() const;
    void setPreference(AppLanguagePreference preference);
    // Chinese or English, never automatic.
    AppLanguagePreference effectiveLanguage() const;
    bool usesChinese() const;
    QString text(const QString& chinese, const QString& english) const;

Q_SIGNALS:
    void changed();

private:
    UserDefaults& m_defaults;
    SystemLocaleSettings m_system;
};

} // namespace qb
