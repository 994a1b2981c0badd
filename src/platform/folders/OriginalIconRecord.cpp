/*
 * Turns the record of a folder's earlier icon into compact JSON and back, and makes and checks the
 * ids records carry. Bytes pass through the object form both ways: toJson wraps toObject, fromJson
 * hands its object to fromObject. That lets OriginalMetadataEntry add its own keys to the same
 * object. A missing field is written as no key at all, so "none" and "empty" stay apart after a
 * round trip.
 */
#include "platform/folders/OriginalIconRecord.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace qb {
namespace {

const QString kVersionKey = QStringLiteral("version");
const QString kDirectoryFileKey = QStringLiteral("directoryFile");
const QString kCustomIconKey = QStringLiteral("customIcon");
const QString kCustomIconNameKey = QStringLiteral("customIconName");
const QString kIdKey = QStringLiteral("id");
constexpr int kVersion = 1;
constexpr qsizetype kIdBytes = 16;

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
    return QJsonDocument(toObject()).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject OriginalIconRecord::toObject() const {
    QJsonObject object{{kVersionKey, kVersion}};
    if (directoryFile) {
        // Base64: `.directory` need not be UTF-8, and it comes back byte for byte.
        object.insert(kDirectoryFileKey, QString::fromLatin1(directoryFile->toBase64()));
    }
    insertText(object, kCustomIconKey, customIcon);
    insertText(object, kCustomIconNameKey, customIconName);
    insertText(object, kIdKey, id);
    return object;
}

std::optional<OriginalIconRecord> OriginalIconRecord::fromJson(const QByteArray& json) {
    // Broken or empty input gives a null document, which fails isObject() just as an array does.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isObject() ? fromObject(document.object()) : std::nullopt;
}

std::optional<OriginalIconRecord> OriginalIconRecord::fromObject(const QJsonObject& object) {
    // toInt() gives 0 for a missing version or one that is no number, so these are refused like
    // any version other than 1.
    if (object.value(kVersionKey).toInt() != kVersion) {
        return std::nullopt;
    }
    OriginalIconRecord record;
    const QJsonValue directoryFile = object.value(kDirectoryFileKey);
    if (!directoryFile.isUndefined()) {
        if (!directoryFile.isString()) {
            return std::nullopt;
        }
        // Strict decoding: the lenient kind skips characters it does not know and would give back
        // bytes that differ from the file recorded.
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
    // The id only finds an entry; a damaged one finds none, and the rest of the record still counts.
    const QString id = object.value(kIdKey).toString();
    if (isId(id)) {
        record.id = id;
    }
    return record;
}

QString OriginalIconRecord::newId() {
    std::array<quint32, kIdBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // Four 32-bit words are 16 bytes, and toHex() writes two lowercase digits for each: the 32
    // characters isId asks for.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.data()), kIdBytes).toHex());
}

bool OriginalIconRecord::isId(const QString& text) {
    // The id becomes a file name in OriginalMetadataStore, so nothing but these digits may pass:
    // no slash, no dot, no capitals.
    return text.size() == 2 * kIdBytes && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                      (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
           });
}

} // namespace qb
