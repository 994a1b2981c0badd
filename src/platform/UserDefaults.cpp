#include "platform/UserDefaults.h"

#include "platform/PlatformLogging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

namespace qb {
namespace {

const QLatin1String kDataTag("$data");

} // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath) {
    load();
}

QString UserDefaults::standardFilePath() {
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(configHome).filePath(QStringLiteral("Quenterbloom/defaults.json"));
}

UserDefaults& UserDefaults::standard() {
    static UserDefaults store(standardFilePath());
    return store;
}

void UserDefaults::load() {
    if (m_filePath.isEmpty()) {
        return;
    }
    QFile file(m_filePath);
    if (!file.exists()) {
        return;
    }
    QJsonParseError error{};
    QJsonDocument document;
    QString cause;
    if (file.open(QIODevice::ReadOnly)) {
        document = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
        cause = error.error == QJsonParseError::NoError ? QStringLiteral("not a JSON object")
                                                        : error.errorString();
    } else {
        error.error = QJsonParseError::UnterminatedObject;
        cause = file.errorString();
    }
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        m_values = document.object();
        return;
    }
    qCWarning(qbPlatform) << "settings file" << m_filePath << "is unreadable:" << cause;
    // Keep the damaged file for the person to recover; start from an empty store.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString aside = m_filePath + QStringLiteral(".unreadable-") + stamp;
    if (QFile::rename(m_filePath, aside)) {
        m_movedAsidePath = aside;
        qCWarning(qbPlatform) << "moved it aside to" << aside;
    } else {
        qCWarning(qbPlatform) << "could not move it aside; settings stay in memory this session";
        // Could not move it: never overwrite it, keep this session in memory only.
        m_filePath.clear();
    }
}

bool UserDefaults::writeLocked() const {
    if (m_filePath.isEmpty()) {
        return true;
    }
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(qbPlatform) << "could not write settings to" << m_filePath << ":" << file.errorString();
        return false;
    }
    file.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(qbPlatform) << "could not write settings to" << m_filePath << ":" << file.errorString();
        return false;
    }
    return true;
}

void UserDefaults::store(const QString& key, const QJsonValue& value) {
    {
        std::lock_guard lock(m_mutex);
        if (value.isUndefined()) {
            m_values.remove(key);
        } else {
            m_values.insert(key, value);
        }
        m_lastWriteSucceeded = writeLocked();
    }
    Q_EMIT valueChanged(key);
}

QJsonValue UserDefaults::valueFor(const QString& key) const {
    std::lock_guard lock(m_mutex);
    return m_values.value(key);
}

bool UserDefaults::contains(const QString& key) const {
    std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

std::optional<QString> UserDefaults::string(const QString& key) const {
    const QJsonValue value = valueFor(key);
    if (!value.isString()) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<bool> UserDefaults::boolean(const QString& key) const {
    const QJsonValue value = valueFor(key);
    if (!value.isBool()) {
        return std::nullopt;
    }
    return value.toBool();
}

std::optional<double> UserDefaults::number(const QString& key) const {
    const QJsonValue value = valueFor(key);
    if (!value.isDouble()) {
        return std::nullopt;
    }
    return value.toDouble();
}

std::optional<QStringList> UserDefaults::stringList(const QString& key) const {
    const QJsonValue value = valueFor(key);
    if (!value.isArray()) {
        return std::nullopt;
    }
    QStringList list;
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isString()) {
            return std::nullopt;
        }
        list << entry.toString();
    }
    return list;
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const {
    const QJsonValue value = valueFor(key);
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    const QJsonValue encoded = object.value(kDataTag);
    if (object.size() != 1 || !encoded.isString()) {
        return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(encoded.toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    return *decoded;
}

void UserDefaults::setString(const QString& key, const QString& value) {
    store(key, value);
}
void UserDefaults::setBool(const QString& key, bool value) {
    store(key, value);
}

void UserDefaults::setNumber(const QString& key, double value) {
    // JSON has no NaN or infinity; such a number is not stored.
    if (!std::isfinite(value)) {
        return;
    }
    store(key, value);
}

void UserDefaults::setStringList(const QString& key, const QStringList& value) {
    store(key, QJsonArray::fromStringList(value));
}

void UserDefaults::setData(const QString& key, const QByteArray& value) {
    store(key, QJsonObject{{kDataTag, QString::fromLatin1(value.toBase64())}});
}

void UserDefaults::remove(const QString& key) {
    store(key, QJsonValue(QJsonValue::Undefined));
}

bool UserDefaults::lastWriteSucceeded() const {
    std::lock_guard lock(m_mutex);
    return m_lastWriteSucceeded;
}

bool UserDefaults::copyValue(const QString& from, const QString& to) {
    const QJsonValue value = valueFor(from);
    if (value.isUndefined()) {
        return false;
    }
    store(to, value);
    return true;
}

} // namespace qb
