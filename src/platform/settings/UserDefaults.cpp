#include "platform/settings/UserDefaults.h"

#include "platform/PlatformLogging.h"
#include "platform/files/AdvisoryLock.h"
#include "platform/files/FileBehindLinks.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/RegularFile.h"
#include "platform/settings/SettingsFiles.h"
#include "platform/settings/WaitingSettingsChanges.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qb {
namespace {

const QLatin1String kDataTag("$data");
// While a write waits for another holder of the lock, it is tried again this often, without waiting.
constexpr int kRetryIntervalMs = 250;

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

// Where the settings are written: the file at the path, or behind a symlink there, the file the
// link names, so the link stays. Empty when the links loop.
QString writtenFilePath(const QString& filePath) {
    return fileBehindLinks(filePath).value_or(QString());
}

// Split by the text alone: tidying `..` away would go elsewhere than the kernel when a folder on the
// way is a symlink.
std::pair<QString, QString> folderAndName(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return {QStringLiteral("."), path};
    }
    return {slash == 0 ? QStringLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

bool isOwnRegularFile(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid();
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_keptInMemory(filePath.isEmpty())
    , m_lockBound(AdvisoryLock::kDefaultBound) {
    m_retryTimer.setInterval(kRetryIntervalMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &UserDefaults::retryPendingWrite);
    m_lastWriteSucceeded = !m_keptInMemory;
    load();
}

UserDefaults::~UserDefaults() {
    // The end does not wait for the lock: what still waits for it is kept for its next holder.
    writePending(std::chrono::milliseconds(0));
}

void UserDefaults::setLockBound(std::chrono::milliseconds bound) {
    std::lock_guard lock(m_mutex);
    m_lockBound = bound;
}

bool UserDefaults::writePending(std::optional<std::chrono::milliseconds> bound) {
    std::lock_guard lock(m_mutex);
    if (!m_waitingForLock) {
        return true;
    }
    const WriteOutcome outcome = write(bound.value_or(m_lockBound));
    if (outcome != WriteOutcome::lockBusy) {
        noteWriteOutcome(outcome);
        return outcome == WriteOutcome::written;
    }
    if (waiting_settings_changes::keep(m_filePath, ownChanges())) {
        qCInfo(qbPlatform) << "settings: the lock of" << m_filePath
                           << "is still held elsewhere; these changes are kept beside it for the next holder:"
                           << m_changedAtUs.keys();
        m_changedAtUs.clear();
        m_waitingForLock = false;
        return true;
    }
    qCWarning(qbPlatform) << "settings: another holder kept the lock of" << m_filePath
                          << "; these changes were not written:" << m_changedAtUs.keys();
    return false;
}

QString UserDefaults::standardFilePath() {
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(configHome).filePath(QStringLiteral("Quenterbloom/defaults.json"));
}

UserDefaults& UserDefaults::standard() {
    static UserDefaults store(standardFilePath());
    return store;
}

QString UserDefaults::folderPath() const {
    return QFileInfo(m_filePath).absolutePath();
}

void UserDefaults::load() {
    if (m_keptInMemory) {
        return;
    }
    // A start never waits for the lock; a busy lock means another copy is writing.
    const FolderDescriptor folder(folderPath());
    const AdvisoryLock lock(folder.fd(), std::chrono::milliseconds(0));
    if (lock.isHeld()) {
        removeLeftovers();
    }
    if (const auto values = valuesOnDisk()) {
        m_values = *values;
    }
    // Changes a store left waiting at its end are the newest values of their keys.
    const waiting_settings_changes::Found waiting = waiting_settings_changes::find(m_filePath);
    settings_changes::applyTo(m_values, waiting.changes);
    if (lock.isHeld() && !waiting.files.isEmpty() && !m_keptInMemory) {
        std::lock_guard guard(m_mutex);
        m_lastWriteSucceeded = writeHoldingLock() == WriteOutcome::written;
    }
}

void UserDefaults::removeLeftovers() {
    removeStaleTemporaryFiles(m_filePath);
    if (const QString written = writtenFilePath(m_filePath); !written.isEmpty() && written != m_filePath) {
        removeStaleTemporaryFiles(written);
    }
    waiting_settings_changes::removeUnfinished(m_filePath);
}

std::optional<QJsonObject> UserDefaults::valuesOnDisk() {
    // A FIFO or device in place of the file must not block or flood the read: such a file counts
    // as unreadable.
    const regular_file::ReadResult file = regular_file::read(m_filePath, settings_files::kSizeLimit);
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
    // Keep the damaged file for the person to recover; start from an empty store. A regular file of
    // the user's behind a symlink goes aside next to itself, so the link (kept with dotfiles, say)
    // names the new file; a link to anything else (another account's file, a loop) is itself moved,
    // and what it names left alone.
    const QString written = writtenFilePath(m_filePath);
    const QString damaged = isOwnRegularFile(written) ? written : m_filePath;
    const QString aside = settings_files::asidePath(damaged);
    if (QFile::rename(damaged, aside)) {
        m_movedAsidePath = aside;
        qCWarning(qbPlatform) << "moved it aside to" << aside;
        return true;
    }
    qCWarning(qbPlatform) << "could not move it aside; settings stay in memory this session";
    // Could not move it: never overwrite it, keep this session in memory only.
    m_keptInMemory = true;
    m_lastWriteSucceeded = false;
    return false;
}

UserDefaults::WriteOutcome UserDefaults::write(std::chrono::milliseconds lockBound) {
    if (m_keptInMemory) {
        return WriteOutcome::failed;
    }
    QDir().mkpath(folderPath());
    const FolderDescriptor folder(folderPath());
    const AdvisoryLock lock(folder.fd(), lockBound);
    if (lock.state() == AdvisoryLock::State::busy) {
        return WriteOutcome::lockBusy;
    }
    if (folder.isOpen() && lock.state() == AdvisoryLock::State::unsupported && !m_warnedUnlocked) {
        // No other copy can lock here either; writing unlocked is all there is.
        qCWarning(qbPlatform) << "settings: the folder" << folderPath()
                              << "takes no lock; writing without it";
        m_warnedUnlocked = true;
    }
    return writeHoldingLock();
}

UserDefaults::WriteOutcome UserDefaults::writeHoldingLock() {
    const QString movedAsideBefore = m_movedAsidePath;
    std::optional<QJsonObject> merged = valuesOnDisk();
    if (!merged) {
        return WriteOutcome::failed;
    }
    if (m_movedAsidePath != movedAsideBefore) {
        // The file went bad since it was read; what this store holds is all that is left.
        merged = m_values;
    }
    // Changes other stores left waiting go in too; of two changes of one key the newer wins.
    const waiting_settings_changes::Found waiting = waiting_settings_changes::find(m_filePath);
    SettingsChanges changes = waiting.changes;
    settings_changes::keepNewest(changes, ownChanges());
    settings_changes::applyTo(*merged, changes);

    const QString written = writtenFilePath(m_filePath);
    const auto [writtenFolder, writtenName] = folderAndName(written);
    const FolderDescriptor folder(writtenFolder);
    if (!folder.isOpen()) {
        qCWarning(qbPlatform) << "could not write settings to" << m_filePath << ":"
                              << (written.isEmpty() ? QStringLiteral("its symlinks loop")
                                                    : QStringLiteral("no folder at ") + writtenFolder);
        return WriteOutcome::failed;
    }
    if (!NoFollowFile::replaceAt(folder.fd(), writtenName, settings_files::jsonBytes(*merged),
                                 temporaryFileName(writtenName))) {
        qCWarning(qbPlatform) << "could not write settings to" << m_filePath;
        return WriteOutcome::failed;
    }
    waiting_settings_changes::discard(waiting.files);
    // Written: another store may set these keys later, and this one must not put them back.
    m_changedAtUs.clear();
    return WriteOutcome::written;
}

SettingsChanges UserDefaults::ownChanges() const {
    SettingsChanges changes;
    for (auto changed = m_changedAtUs.constBegin(); changed != m_changedAtUs.constEnd(); ++changed) {
        changes.insert(changed.key(), SettingsChange{m_values.value(changed.key()), changed.value()});
    }
    return changes;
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
        if (!m_keptInMemory) {
            m_changedAtUs.insert(key, SettingsChange::nowUs());
        }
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
