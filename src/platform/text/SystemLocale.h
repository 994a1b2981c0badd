// platform/text: the user's languages and locale, the order names sort in, Qt's own translations,
// our fonts, and text cut at the characters people see.

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qb {

// The system's language settings: preferred languages (first is most preferred), the current
// locale identifier such as "zh_CN", and the locale's region when it has one. Tests inject values.
struct SystemLocaleSettings {
    QStringList preferredLanguages;
    QString identifier;
    std::optional<QString> region;
};

// Read in main and handed to what needs it.
class SystemLocale {
public:
    static SystemLocaleSettings current();
    static QStringList preferredLanguages() { return current().preferredLanguages; }
    static QString identifier() { return current().identifier; }
};

} // namespace qb
