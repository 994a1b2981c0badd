#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace qb {

class UserDefaults;

// Where a chooser opens: the folder the person last chose in, kept across starts under its own key;
// the first time, or once that folder has gone (an unplugged disk), the first of the fallback folders
// that exists, else the home folder.
class ChooserStartFolder {
public:
    ChooserStartFolder(UserDefaults& defaults, QString key, QStringList fallbacks = {});

    QString folder() const;
    // The chosen items sit in the folder the chooser showed.
    void remember(const QList<QUrl>& chosen);

    // The pictures folder the desktop names (XDG_PICTURES_DIR), or ~/Pictures; it may not exist.
    static QString picturesFolder();

private:
    UserDefaults& m_defaults;
    QString m_key;
    QStringList m_fallbacks;
};

} // namespace qb
