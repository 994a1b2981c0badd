/*
 * Keeps one folder path in the settings and checks candidates on disk at each request, so a
 * remembered folder that is missing is passed over but stays stored.
 */
#include "appmodel/pickers/ChooserStartFolder.h"

#include "platform/settings/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qb {

ChooserStartFolder::ChooserStartFolder(UserDefaults& defaults, QString key, QStringList fallbacks)
    : m_defaults(defaults)
    , m_key(std::move(key))
    , m_fallbacks(std::move(fallbacks)) {}

QString ChooserStartFolder::folder() const {
    const QString last = m_defaults.string(m_key).value_or(QString());
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    for (const QString& fallback : m_fallbacks) {
        if (!fallback.isEmpty() && QFileInfo(fallback).isDir()) {
            return fallback;
        }
    }
    return QDir::homePath();
}

void ChooserStartFolder::remember(const QList<QUrl>& chosen) {
    // Only the first item counts; an empty choice or a non-local URL leaves the earlier folder in
    // place.
    if (chosen.isEmpty() || !chosen.first().isLocalFile()) {
        return;
    }
    // cleanPath drops a trailing slash: without it a chosen folder "/a/b/" would give "/a/b" and
    // not its parent "/a".
    const QString parent = QFileInfo(QDir::cleanPath(chosen.first().toLocalFile())).path();
    m_defaults.setString(m_key, parent);
}

QString ChooserStartFolder::picturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace qb
