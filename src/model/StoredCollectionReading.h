#pragma once

#include "model/JsonCoding.h"
#include "platform/settings/UserDefaults.h"

#include <QJsonDocument>
#include <QList>
#include <QString>
#include <optional>

namespace qb {

// Suffix of the key under which a stored value that could not be read in full is kept.
inline const QString kUnreadableKeySuffix = QStringLiteral(".unreadable");

// Copies the value under `key` to key + ".unreadable" before the model's next write replaces it.
// A backup already there is never overwritten: it is itself the only copy of earlier damage.
void keepUnreadableValue(UserDefaults& defaults, const QString& key);

// Reads the JSON array under `key` one record at a time: a record that does not decode is skipped and
// the others load. A value that is no array of records loads empty. Whenever something could not be
// read, the stored value is kept aside first.
template <typename Record> QList<Record> readStoredRecords(UserDefaults& defaults, const QString& key) {
    const std::optional<QByteArray> data = defaults.data(key);
    if (!data) {
        if (defaults.contains(key)) {
            keepUnreadableValue(defaults, key);
        }
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        keepUnreadableValue(defaults, key);
        return {};
    }
    const QJsonArray array = document.array();
    QList<Record> records;
    records.reserve(array.size());
    for (const QJsonValue& item : array) {
        if (auto record = JsonCoding<Record>::decode(item)) {
            records.append(std::move(*record));
        }
    }
    if (records.size() != array.size()) {
        keepUnreadableValue(defaults, key);
    }
    return records;
}

// One stored object, or absent (and kept aside when something was there).
template <typename Value> std::optional<Value> readStoredValue(UserDefaults& defaults, const QString& key) {
    if (!defaults.contains(key)) {
        return std::nullopt;
    }
    const std::optional<QByteArray> data = defaults.data(key);
    std::optional<Value> value = data ? decodeJsonData<Value>(*data) : std::nullopt;
    if (!value) {
        keepUnreadableValue(defaults, key);
    }
    return value;
}

} // namespace qb
