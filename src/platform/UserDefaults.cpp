#include "platform/UserDefaults.h"

#include "platform/PlatformLogging.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace qb {
namespace {

const QLatin1String kDataTag("$data");
constexpr qint64 kStaleTemporaryAgeSeconds = 60;
// Far above what the app stores; only stops a runaway or hostile file from filling the memory.
constexpr qint64 kFileSizeLimit = qint64(64) * 1024 * 1024;

// Qt writes U+FEFF as its raw UTF-8 bytes, and its parser drops them where they start a text, so a
// text beginning with it would lose it. Outside strings JSON has no such bytes, so escaping every
// occurrence keeps the document equal.
QByteArray escapedByteOrderMarks(QByteArray json) {
    return json.replace("\xEF\xBB\xBF", "\\ufeff");
}

// QSaveFile writes to `<name>.XXXXXX` next to the file and renames it over the file; a write that
// was killed leaves that sibling behind. Young ones may belong to a write in progress (a second
// copy of the app) and stay.
void removeStaleTemporaryFiles(const QString& filePath, const QDateTime& now) {
    const QFileInfo file(filePath);
    const QRegularExpression pattern(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(file.fileName())));
    const QDir folder = file.dir();
    const QStringList names = folder.entryList({file.fileName() + QStringLiteral(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QFileInfo sibling(folder.filePath(name));
        if (pattern.match(name).hasMatch() && !sibling.isSymLink() &&
            sibling.lastModified().secsTo(now) > kStaleTemporaryAgeSeconds) {
            if (!QFile::remove(sibling.filePath())) {
                qCWarning(qbPlatform) << "settings: cannot remove stale temporary file" << sibling.filePath();
            }
        }
    }
}

// Serialises the read-merge-write of every store on one file, across processes. The lock is on the
// folder, so it leaves no file of its own; the kernel drops it when a writer dies. A holder that
// never lets go costs a short wait, then the write goes ahead unlocked.
class FolderWriteLock {
public:
    explicit FolderWriteLock(const QString& folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (m_fd < 0) {
            return;
        }
        for (int attempt = 0; ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; ++attempt) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || attempt == kAttempts) {
                qCWarning(qbPlatform) << "settings: writing without the folder lock:" << folder;
                return;
            }
            std::this_thread::sleep_for(kRetryInterval);
        }
    }
    ~FolderWriteLock() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FolderWriteLock(const FolderWriteLock&) = delete;
    FolderWriteLock& operator=(const FolderWriteLock&) = delete;

private:
    static constexpr int kAttempts = 500;
    static constexpr std::chrono::milliseconds kRetryInterval{2};
    int m_fd;
};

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
    removeStaleTemporaryFiles(m_filePath, QDateTime::currentDateTimeUtc());
    if (const auto values = valuesOnDisk()) {
        m_values = *values;
    }
}

std::optional<QJsonObject> UserDefaults::valuesOnDisk() {
    // A FIFO or device in place of the file must not block or flood the read: such a file counts
    // as unreadable.
    const regular_file::ReadResult file = regular_file::read(m_filePath, kFileSizeLimit);
    if (file.status == regular_file::ReadStatus::absent) {
        return QJsonObject();
    }
    QString cause = QStringLiteral("no regular file, too large or not readable");
    if (file.status == regular_file::ReadStatus::read) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &error);
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            return document.object();
        }
        cause = error.error == QJsonParseError::NoError ? QStringLiteral("not a JSON object")
                                                        : error.errorString();
    }
    if (!moveAside(cause)) {
        return std::nullopt;
    }
    return QJsonObject();
}

bool UserDefaults::moveAside(const QString& cause) {
    qCWarning(qbPlatform) << "settings file" << m_filePath << "is unreadable:" << cause;
    // Keep the damaged file for the person to recover; start from an empty store.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString aside = m_filePath + QStringLiteral(".unreadable-") + stamp;
    if (QFile::rename(m_filePath, aside)) {
        m_movedAsidePath = aside;
        qCWarning(qbPlatform) << "moved it aside to" << aside;
        return true;
    }
    qCWarning(qbPlatform) << "could not move it aside; settings stay in memory this session";
    // Could not move it: never overwrite it, keep this session in memory only.
    m_filePath.clear();
    return false;
}

bool UserDefaults::writeLocked() {
    if (m_filePath.isEmpty()) {
        return true;
    }
    const QString folder = QFileInfo(m_filePath).absolutePath();
    QDir().mkpath(folder);
    const FolderWriteLock lock(folder);
    const QString movedAsideBefore = m_movedAsidePath;
    std::optional<QJsonObject> merged = valuesOnDisk();
    if (!merged) {
        return false;
    }
    if (m_movedAsidePath != movedAsideBefore) {
        // The file went bad since it was read; what this store holds is all that is left.
        merged = m_values;
    }
    for (const QString& key : std::as_const(m_changedKeys)) {
        const auto value = m_values.constFind(key);
        if (value == m_values.constEnd()) {
            merged->remove(key);
        } else {
            merged->insert(key, *value);
        }
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(qbPlatform) << "could not write settings to" << m_filePath << ":" << file.errorString();
        return false;
    }
    file.write(escapedByteOrderMarks(QJsonDocument(*merged).toJson(QJsonDocument::Indented)));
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
        m_changedKeys.insert(key);
        if (m_writesHeld > 0) {
            m_writeDue = true;
        } else {
            m_lastWriteSucceeded = writeLocked();
        }
    }
    Q_EMIT valueChanged(key);
}

UserDefaults::WriteTogether::WriteTogether(UserDefaults& store)
    : m_store(store) {
    const std::lock_guard lock(m_store.m_mutex);
    ++m_store.m_writesHeld;
}

UserDefaults::WriteTogether::~WriteTogether() {
    const std::lock_guard lock(m_store.m_mutex);
    if (--m_store.m_writesHeld == 0 && std::exchange(m_store.m_writeDue, false)) {
        m_store.m_lastWriteSucceeded = m_store.writeLocked();
    }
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
