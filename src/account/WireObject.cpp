/*
 * Renames a JSON object's keys once, as it is taken in, and then answers typed lookups by the new
 * names. Values are copied unchanged, so a nested object keeps its own keys as sent. Each typed
 * reader checks the JSON type before converting, so a number sent as text gives no integer.
 */
#include "account/WireObject.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace qb {

std::optional<WireObject> WireObject::from(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    WireObject wire;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Keys that come out alike, such as user_id and userId, leave one field: the later insert
        // replaces the earlier.
        wire.m_fields.insert(camelCaseKey(it.key()), it.value());
    }
    return wire;
}

QString WireObject::camelCaseKey(const QString& key) {
    qsizetype first = 0;
    while (first < key.size() && key.at(first) == QLatin1Char('_')) {
        ++first;
    }
    // Empty and all-underscore keys end here, so the backward scan below has a character to stop
    // at.
    if (first == key.size()) {
        return key;
    }
    qsizetype last = key.size() - 1;
    while (key.at(last) == QLatin1Char('_')) {
        --last;
    }
    const QString inner = key.mid(first, last - first + 1);
    const QStringList words = inner.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // A single word keeps its capitals: userId is not lowered to userid.
    if (words.size() == 1) {
        return key;
    }
    // For "_user__ID_" the words user and ID give "userId", and the outer underscores make it
    // "_userId_".
    QString joined = words.first().toLower();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words.at(i);
        joined += word.left(1).toUpper() + word.mid(1).toLower();
    }
    return key.left(first) + joined + key.mid(last + 1);
}

bool WireObject::has(const QString& field) const {
    const QJsonValue found = m_fields.value(field);
    return !found.isUndefined() && !found.isNull();
}

std::optional<QString> WireObject::string(const QString& field) const {
    const QJsonValue found = m_fields.value(field);
    return found.isString() ? std::optional<QString>(found.toString()) : std::nullopt;
}

std::optional<bool> WireObject::boolean(const QString& field) const {
    const QJsonValue found = m_fields.value(field);
    return found.isBool() ? std::optional<bool>(found.toBool()) : std::nullopt;
}

std::optional<int> WireObject::integer(const QString& field) const {
    const QJsonValue found = m_fields.value(field);
    if (!found.isDouble()) {
        return std::nullopt;
    }
    const double number = found.toDouble();
    // Tested before the cast, because converting a double outside int's range is undefined.
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return int(number);
}

} // namespace qb
