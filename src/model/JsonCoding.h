#pragma once

#include "model/RawEnum.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUuid>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace qb {

// Strict JSON coding of stored records. A value of the wrong type never converts: a number is not a
// text, true is not 1, 1.5 is not an integer. JsonCoding<T> knows one value type in both directions;
// records plug in by providing `static std::optional<T> fromJson(const QJsonObject&)` and
// `QJsonObject toJson() const`, enumerations by their RawEnumTable.
template <typename T> struct JsonCoding;

template <> struct JsonCoding<QString> {
    static std::optional<QString> decode(const QJsonValue& value) {
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    }
    static QJsonValue encode(const QString& value) { return value; }
};

template <> struct JsonCoding<double> {
    static std::optional<double> decode(const QJsonValue& value) {
        return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
    }
    // JSON has no text for a non-finite number; callers repair those before encoding.
    static QJsonValue encode(double value) { return value; }
};

template <> struct JsonCoding<qint64> {
    static std::optional<qint64> decode(const QJsonValue& value) {
        if (!value.isDouble()) {
            return std::nullopt;
        }
        const double number = value.toDouble();
        if (number != std::trunc(number) || std::abs(number) > 9.0e15) {
            return std::nullopt;
        }
        return value.toInteger();
    }
    static QJsonValue encode(qint64 value) { return value; }
};

template <> struct JsonCoding<int> {
    static std::optional<int> decode(const QJsonValue& value) {
        const auto wide = JsonCoding<qint64>::decode(value);
        if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return int(*wide);
    }
    static QJsonValue encode(int value) { return value; }
};

template <> struct JsonCoding<bool> {
    static std::optional<bool> decode(const QJsonValue& value) {
        return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
    }
    static QJsonValue encode(bool value) { return value; }
};

// Hyphenated upper-case text; either letter case reads.
template <> struct JsonCoding<QUuid> {
    static std::optional<QUuid> decode(const QJsonValue& value) {
        if (!value.isString()) {
            return std::nullopt;
        }
        const QString text = value.toString();
        const QUuid uuid = QUuid::fromString(text);
        const bool isNilText = text == QLatin1String("00000000-0000-0000-0000-000000000000");
        if (text.size() != 36 || (uuid.isNull() && !isNilText)) {
            return std::nullopt;
        }
        return uuid;
    }
    static QJsonValue encode(const QUuid& value) { return value.toString(QUuid::WithoutBraces).toUpper(); }
};

template <typename Enum>
requires requires {
    RawEnumTable<Enum>::entries;
}
struct JsonCoding<Enum> {
    static std::optional<Enum> decode(const QJsonValue& value) {
        return value.isString() ? fromRawValue<Enum>(value.toString()) : std::nullopt;
    }
    static QJsonValue encode(Enum value) { return rawValue(value); }
};

template <typename Record>
requires requires(const QJsonObject& object, const Record& record) {
    { Record::fromJson(object) } -> std::same_as<std::optional<Record>>;
    { record.toJson() } -> std::same_as<QJsonObject>;
}
struct JsonCoding<Record> {
    static std::optional<Record> decode(const QJsonValue& value) {
        return value.isObject() ? Record::fromJson(value.toObject()) : std::nullopt;
    }
    static QJsonValue encode(const Record& value) { return value.toJson(); }
};

// One bad element fails the whole list.
template <typename Element> struct JsonCoding<QList<Element>> {
    static std::optional<QList<Element>> decode(const QJsonValue& value) {
        if (!value.isArray()) {
            return std::nullopt;
        }
        const QJsonArray array = value.toArray();
        QList<Element> elements;
        elements.reserve(array.size());
        for (const QJsonValue& item : array) {
            auto element = JsonCoding<Element>::decode(item);
            if (!element) {
                return std::nullopt;
            }
            elements.append(std::move(*element));
        }
        return elements;
    }
    static QJsonValue encode(const QList<Element>& elements) {
        QJsonArray array;
        for (const Element& element : elements) {
            array.append(JsonCoding<Element>::encode(element));
        }
        return array;
    }
};

template <typename T> QJsonValue toJsonValue(const T& value) {
    return JsonCoding<T>::encode(value);
}

// Absent optional fields are left out of the object rather than written as null.
template <typename T>
void insertIfPresent(QJsonObject& object, const QString& key, const std::optional<T>& value) {
    if (value) {
        object.insert(key, JsonCoding<T>::encode(*value));
    }
}

// Reads the fields of one object. The first failure (a required key missing or null, a value of the
// wrong type) is remembered and later reads return empty values, so a decoder reads every field and
// checks ok() once at the end.
class JsonObjectReader {
public:
    explicit JsonObjectReader(const QJsonObject& object)
        : object_(object) {}

    bool ok() const { return error_.isEmpty(); }
    // "key: reason" of the first failure, empty while ok().
    const QString& error() const { return error_; }

    template <typename T> T required(QStringView key) {
        if (!ok()) {
            return T{};
        }
        const QJsonValue value = object_.value(key);
        if (value.isUndefined() || value.isNull()) {
            fail(key, QStringLiteral("missing"));
            return T{};
        }
        return decodeOrFail<T>(key, value).value_or(T{});
    }

    // Absent and null both read as absent; a present value must still have the right type.
    template <typename T> std::optional<T> optional(QStringView key) {
        if (!ok()) {
            return std::nullopt;
        }
        const QJsonValue value = object_.value(key);
        if (value.isUndefined() || value.isNull()) {
            return std::nullopt;
        }
        return decodeOrFail<T>(key, value);
    }

    template <typename T> T optional(QStringView key, T whenAbsent) {
        return optional<T>(key).value_or(std::move(whenAbsent));
    }

    // The decoded record, or absent after any failure.
    template <typename Record> std::optional<Record> finish(Record record) const {
        return ok() ? std::optional<Record>(std::move(record)) : std::nullopt;
    }

private:
    template <typename T> std::optional<T> decodeOrFail(QStringView key, const QJsonValue& value) {
        auto decoded = JsonCoding<T>::decode(value);
        if (!decoded) {
            fail(key, QStringLiteral("wrong type or value"));
        }
        return decoded;
    }
    void fail(QStringView key, const QString& reason) {
        error_ = key.toString() + QStringLiteral(": ") + reason;
    }

    QJsonObject object_;
    QString error_;
};

// Whole stored documents: an object or an array at the top.
template <typename T> std::optional<T> decodeJsonData(const QByteArray& data) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return std::nullopt;
    }
    const QJsonValue top = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    return JsonCoding<T>::decode(top);
}

template <typename T> QByteArray encodeJsonData(const T& value) {
    const QJsonValue encoded = JsonCoding<T>::encode(value);
    const QJsonDocument document =
        encoded.isArray() ? QJsonDocument(encoded.toArray()) : QJsonDocument(encoded.toObject());
    return document.toJson(QJsonDocument::Compact);
}

} // namespace qb
