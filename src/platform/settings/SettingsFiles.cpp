#include "platform/settings/SettingsFiles.h"

#include <QDateTime>
#include <QJsonDocument>

namespace qb::settings_files {

QByteArray jsonBytes(const QJsonObject& values) {
    // Qt writes U+FEFF as its raw UTF-8 bytes, and its parser drops them where they start a text,
    // so a text beginning with it would lose it. Outside strings JSON has no such bytes, so escaping
    // every occurrence keeps the document equal.
    return QJsonDocument(values).toJson(QJsonDocument::Indented).replace("\xEF\xBB\xBF", "\\ufeff");
}

QString asidePath(const QString& path) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    return path + QStringLiteral(".unreadable-") + stamp;
}

} // namespace qb::settings_files
