#include "platform/UserDefaults.h"

#include "platform/AdvisoryLock.h"
#include "platform/FolderDescriptor.h"
#include "platform/PlatformLogging.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qb {
namespace {

const QLatin1String kDataTag("$data");
// While a write waits for another holder of the lock, it is tried again this often, without waiting.
constexpr int kRetryIntervalMs = 250;
// Far above what the app stores; only stops a runaway or hostile file from filling the memory.
constexpr qint64 kFileSizeLimit = qint64(64) * 1024 * 1024;

// Qt writes U+FEFF as its raw UTF-8 bytes, and its parser drops them where they start a text, so a
// text beginning with it would lose it. Outside strings JSON has no such bytes, so escaping every
// occurrence keeps the document equal.
QByteArray escapedByteOrderMarks(QByteArray json) {
    return json.replace("\xEF\xBB\xBF", "\\ufeff");
}

// Writes go to `defaults.json.writing-<pid>-<ms since epoch>` under the folder lock, then take the
// file's place. A writer killed before the rename leaves one behind; whoever holds the lock next
// knows no write is in progress, so every such name is stale. Nothing else in the folder is ours.
QString temporaryFileName(const QString& fileName) {
    return QStringLiteral("%1.writing-%2-%3")
        .arg(fileName)
        .arg(::getpid())
        .arg(QDateTime::currentMSecsSinceEpoch());
}

// Call only while holding the folder lock.
void removeStaleTemporaryFiles(const QString& filePath) {
    const QFileInfo file(filePath);
    const QRegularExpression pattern(QStringLiteral("^%1\\.writing-[0-9]{1,10}-[0-9]{1,20}$")
                                         .arg(QRegularExpression::escape(file.fileName())));
    const QDir folder = file.dir();
    const QStringList names = folder.entryList({file.fileName() + QStringLiteral(".writing-*")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QFileInfo sibling(folder.filePath(name));
        if (pattern.match(name).hasMatch() && !sibling.isSymLink()) {
            if (!QFile::remove(sibling.filePath())) {
                qCWarning(qbPlatform) << "settings: cannot remove stale temporary file" << sibling.filePath();
            }
        }
    }
}

// Writes all of `bytes` to `fd`, retrying interrupted and partial writes.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return false;
        }
        written += step;
    }
    return true;
}

// Replaces the file at `filePath` with `bytes` in one rename, so a reader sees the old file or the
// new one, never a part. An existing file keeps its permissions. Empty on success, else the cause.
QString replaceFile(const QString& filePath, const QByteArray& bytes) {
    const QFileInfo file(filePath);
    const QByteArray temporary = QFile::encodeName(file.dir().filePath(temporaryFileName(file.fileName())));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    struct stat existing {};
    if (::stat(QFile::encodeName(filePath).constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written ||
        ::rename(temporary.constData(), QFile::encodeName(filePath).constData()) != 0) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.constData());
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return QString();
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_lockBound(AdvisoryLock::kDefaultBound) {
    m_retryTimer.setInterval(kRetryIntervalMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &UserDefaults::retryPendingWrite);
    load();
}

UserDefaults::~UserDefaults() {
    writePending();
}

void UserDefaults::setLockBound(std::chrono::milliseconds bound) {
    std::lock_guard lock(m_mutex);
    m_lockBound = bound;
}

bool UserDefaults::writePending() {
    std::lock_guard lock(m_mutex);
    if (!m_waitingForLock) {
        return true;
    }
    const WriteOutcome outcome = write(m_lockBound);
    noteWriteOutcome(outcome);
    if (outcome == WriteOutcome::lockBusy) {
        qCWarning(qbPlatform) << "settings: another holder kept the lock of" << m_filePath
                              << "; these changes were not written:" << m_changedKeys.values();
        return false;
    }
    return true;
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
    // A start never waits for the lock to tidy up; a busy lock means another copy is writing.
    const FolderDescriptor folder(QFileInfo(m_filePath).absolutePath());
    if (const AdvisoryLock lock(folder.fd(), std::chrono::milliseconds(0)); lock.isHeld()) {
        removeStaleTemporaryFiles(m_filePath);
    }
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

UserDefaults::WriteOutcome UserDefaults::write(std::chrono::milliseconds lockBound) {
    if (m_filePath.isEmpty()) {
        return WriteOutcome::written;
    }
    const QString folderPath = QFileInfo(m_filePath).absolutePath();
    QDir().mkpath(folderPath);
    const FolderDescriptor folder(folderPath);
    const AdvisoryLock lock(folder.fd(), lockBound);
    if (lock.state() == AdvisoryLock::State::busy) {
        return WriteOutcome::lockBusy;
    }
    if (folder.isOpen() && lock.state() == AdvisoryLock::State::unsupported && !m_warnedUnlocked) {
        // No other copy can lock here either; writing unlocked is all there is.
        qCWarning(qbPlatform) << "settings: the folder" << folderPath << "takes no lock; writing without it";
        m_warnedUnlocked = true;
    }
    const QString movedAsideBefore = m_movedAsidePath;
    std::optional<QJsonObject> merged = valuesOnDisk();
    if (!merged) {
        return WriteOutcome::failed;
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
    const QString error = replaceFile(
        m_filePath, escapedByteOrderMarks(QJsonDocument(*merged).toJson(QJsonDocument::Indented)));
    if (!error.isEmpty()) {
        qCWarning(qbPlatform) << "could not write settings to" << m_filePath << ":" << error;
        return WriteOutcome::failed;
    }
    // Written: another store may set these keys later, and this one must not put them back.
    m_changedKeys.clear();
    return WriteOutcome::written;
}

void UserDefaults::writeNow() {
    // Once a write has waited out the bound, later ones join it rather than wait again; the retry
    // timer takes them all when the lock comes free.
    noteWriteOutcome(write(m_waitingForLock ? std::chrono::milliseconds(0) : m_lockBound));
}

void UserDefaults::noteWriteOutcome(WriteOutcome outcome) {
    m_lastWriteSucceeded = outcome == WriteOutcome::written;
    const bool waiting = outcome == WriteOutcome::lockBusy;
    if (waiting == m_waitingForLock) {
        return;
    }
    m_waitingForLock = waiting;
    if (waiting) {
        qCWarning(qbPlatform) << "settings: the lock of" << m_filePath
                              << "is held elsewhere; the changes wait for it";
    }
    // The timer lives on this object's thread; a store may be written from another.
    QMetaObject::invokeMethod(this, [this, waiting] {
        if (waiting) {
            m_retryTimer.start();
        } else {
            m_retryTimer.stop();
        }
    });
}

void UserDefaults::retryPendingWrite() {
    std::lock_guard lock(m_mutex);
    if (m_waitingForLock) {
        noteWriteOutcome(write(std::chrono::milliseconds(0)));
    }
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
            writeNow();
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
        m_store.writeNow();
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
