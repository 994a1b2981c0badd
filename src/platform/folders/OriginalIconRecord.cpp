#include "platform/folders/OriginalIconRecord.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace qb {
namespace {

const QString kVersionKey = QStringLiteral("version");
const QString kDirectoryFileKey = QStringLiteral("directoryFile");
const QString kCustomIconKey = QStringLiteral("customIcon");
const QString kCustomIconNameKey = QStringLiteral("customIconName");
constexpr int kVersion = 1;

void insertText(QJsonObject& object, const QString& key, const std::optional<QString>& text) {
    if (text) {
        object.insert(key, *text);
    }
}

// Absent stays absent; a value of another type makes the record unreadable.
bool readText(const QJsonObject& object, const QString& key, std::optional<QString>& text) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        return true;
    }
    if (!value.isString()) {
        return false;
    }
    text = value.toString();
    return true;
}

} // namespace

QByteArray OriginalIconRecord::toJson() const {
    QJsonObject object{{kVersionKey, kVersion}};
    if (directoryFile) {
        // Base64: `.directory` need not be UTF-8, and it comes back byte for byte.
        object.insert(kDirectoryFileKey, QString::fromLatin1(directoryFile->toBase64()));
    }
    insertText(object, kCustomIconKey, customIcon);
    insertText(object, kCustomIconNameKey, customIconName);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<OriginalIconRecord> OriginalIconRecord::fromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject() || document.object().value(kVersionKey).toInt() != kVersion) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    OriginalIconRecord record;
    const QJsonValue directoryFile = object.value(kDirectoryFileKey);
    if (!directoryFile.isUndefined()) {
        if (!directoryFile.isString()) {
            return std::nullopt;
        }
        const auto decoded = QByteArray::fromBase64Encoding(directoryFile.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return std::nullopt;
        }
        record.directoryFile = *decoded;
    }
    if (!readText(object, kCustomIconKey, record.customIcon) ||
        !readText(object, kCustomIconNameKey, record.customIconName)) {
        return std::nullopt;
    }
    return record;
}

} // namespace qb
