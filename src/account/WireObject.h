#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace qb {

// A JSON object of the account server with its keys rewritten from snake case to camel case, read
// field by field. A required read gives nothing when the field is missing, null or of another type.
class WireObject {
public:
    // Nothing when the value is not an object.
    static std::optional<WireObject> from(const QJsonValue& value);

    // "session_expires_at" -> "sessionExpiresAt"; leading and trailing underscores are kept and a
    // key without inner underscores is left as written.
    static QString camelCaseKey(const QString& key);

    // Present and not null.
    bool has(const QString& field) const;
    QJsonValue value(const QString& field) const { return m_fields.value(field); }

    std::optional<QString> string(const QString& field) const;
    std::optional<bool> boolean(const QString& field) const;
    // Whole numbers that fit an int; 1.5 is no integer.
    std::optional<int> integer(const QString& field) const;

private:
    QJsonObject m_fields;
};

} // namespace qb
