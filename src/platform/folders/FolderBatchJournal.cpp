#include "platform/folders/FolderBatchJournal.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileIdentityJson.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/RegularFile.h"
#include "platform/folders/FolderStepObserver.h"
#include "platform/folders/JournalCopies.h"
#include "platform/folders/JournalSequence.h"
#include "platform/folders/OwnFileNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace qb {
namespace {

const QString kFoldersKey = QStringLiteral("folders");
const QString kMadeKey = QStringLiteral("made");
const QString kOrderKey = QStringLiteral("order");
const QString kUnreachableSinceKey = QStringLiteral("unreachableSince");
const QString kPathKey = QStringLiteral("path");
const QString kChangeKey = QStringLiteral("change");
const QString kLookKey = QStringLiteral("look");
const QString kLookNameKey = QStringLiteral("name");
const QString kLookPngKey = QStringLiteral("png");
const QString kRestore = QStringLiteral("restore");
const QString kApply = QStringLiteral("apply");
const QString kJournalSuffix = QStringLiteral(".batch.json");
// A journal being written, before it takes its name; `.<name>.tmp`.
const QString kBeginningSuffix = QStringLiteral(".tmp");
// A write takes moments: one left this long by nobody holding it was killed before it took the
// journal's name. Nothing is lost with it: a batch writes no folder before its journal has its name,
// and a rewrite leaves the journal it was to replace as it was.
constexpr qint64 kAbandonedBeginningSeconds = 60;
// What the version before kept: one journal for every copy, beside the folder of journals.
const QString kEarlierJournalName = QStringLiteral("unfinished-batch.json");
// Journals that could not be read wait here for a person to look at, for a while, then go.
const QString kSetAsideFolderName = QStringLiteral("set-aside");
constexpr qint64 kSetAsideKeptSeconds = qint64(30) * 24 * 3600;

QByteArray toJson(const QList<FolderBatchJournal::Entry>& entries, const std::optional<EncodedIcon>& look,
                  qint64 made, qint64 order) {
    QJsonArray folders;
    for (const auto& entry : entries) {
        // As an earlier version wrote it: a journal kept for later starts never grows.
        if (!entry.identity && entry.change == FolderBatchJournal::Change::apply && !entry.unreachableSince) {
            folders.append(entry.path);
            continue;
        }
        QJsonObject folder{
            {kPathKey, entry.path},
            {kChangeKey, entry.change == FolderBatchJournal::Change::restore ? kRestore : kApply}};
        if (entry.identity) {
            FileIdentityJson::insert(folder, *entry.identity);
        }
        if (entry.unreachableSince > 0) {
            folder.insert(kUnreachableSinceKey, double(entry.unreachableSince));
        }
        folders.append(folder);
    }
    // Microseconds fit a JSON number exactly (53 bits) for some hundred years yet.
    QJsonObject journal{{kMadeKey, double(made)}, {kFoldersKey, folders}};
    if (order > 0) {
        journal.insert(kOrderKey, double(order));
    }
    if (look) {
        journal.insert(kLookKey, QJsonObject{{kLookNameKey, look->fileName},
                                             {kLookPngKey, QString::fromLatin1(look->pngBytes.toBase64())}});
    }
    return QJsonDocument(journal).toJson(QJsonDocument::Compact);
}

// The look a journal keeps, where it is whole: its name is the one its picture's bytes give.
std::optional<EncodedIcon> lookOf(const QJsonObject& journal) {
    const QJsonObject look = journal.value(kLookKey).toObject();
    const QString name = look.value(kLookNameKey).toString();
    const auto png = QByteArray::fromBase64Encoding(look.value(kLookPngKey).toString().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (name.isEmpty() || !png || png.decoded.isEmpty() || OwnFileNames::iconFileName(png.decoded) != name) {
        if (!look.isEmpty()) {
            qCWarning(qbPlatform)
                << "a batch journal's look is damaged; its folders are made whole as they are";
        }
        return std::nullopt;
    }
    return EncodedIcon{png.decoded, name};
}

// A whole positive number a journal keeps (microseconds, an order); 0 where it keeps none.
qint64 countOf(const QJsonValue& value) {
    const double number = value.toDouble();
    return number > 0 && number < 9e15 ? qint64(number) : 0;
}

qint64 microsecondsOf(const timespec& time) {
    return qint64(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
}

qint64 microsecondsNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return microsecondsOf(now);
}

// Entries of a journal of this version or an earlier one (paths only, made by a batch that applied).
QList<FolderBatchJournal::Entry> entriesOf(const QJsonObject& journal) {
    QList<FolderBatchJournal::Entry> entries;
    for (const QJsonValue& value : journal.value(kFoldersKey).toArray()) {
        FolderBatchJournal::Entry entry;
        if (value.isString()) {
            entry.path = value.toString();
        } else if (value.isObject()) {
            const QJsonObject folder = value.toObject();
            entry.path = folder.value(kPathKey).toString();
            entry.identity = FileIdentityJson::read(folder);
            entry.change = folder.value(kChangeKey).toString() == kRestore
                               ? FolderBatchJournal::Change::restore
                               : FolderBatchJournal::Change::apply;
            entry.unreachableSince = countOf(folder.value(kUnreachableSinceKey));
        }
        if (entry.path.startsWith(QLatin1Char('/'))) {
            entries << entry;
        }
    }
    return entries;
}

// A journal far larger than any batch writes cannot be one of ours: some hundred thousand folders.
constexpr qint64 kJournalSizeLimit = qint64(16) * 1024 * 1024;

// A journal's JSON, where it is one: an object whose folders are a list. None where it is cut short,
// damaged or far too large.
std::optional<QJsonObject> journalJsonOf(int fd, const struct stat& status) {
    if (status.st_size > kJournalSizeLimit) {
        return std::nullopt;
    }
    const regular_file::ReadResult read = regular_file::readFrom(fd, kJournalSizeLimit);
    if (read.status != regular_file::ReadStatus::read) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(read.bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !document.object().value(kFoldersKey).isArray()) {
        return std::nullopt;
    }
    return document.object();
}

// Moves a journal that cannot be read out of the way, once, where a person may still look at it;
// what was set aside long ago goes.
void setAside(const QString& path) {
    const QFileInfo info(path);
    const QString folder = info.dir().filePath(kSetAsideFolderName);
    const QDir aside(folder);
    if (QDir().mkpath(folder)) {
        for (const QFileInfo& old : aside.entryInfoList(QDir::Files | QDir::Hidden)) {
            if (old.lastModified().secsTo(QDateTime::currentDateTime()) > kSetAsideKeptSeconds) {
                QFile::remove(old.filePath());
            }
        }
    }
    const QString to = aside.filePath(info.fileName());
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(to).constData()) == 0) {
        qCWarning(qbPlatform) << "a batch journal cannot be read (cut short, damaged or far too large); it is"
                              << "set aside in" << to << "and the folders it named are not finished";
    } else if (::unlink(QFile::encodeName(path).constData()) == 0) {
        qCWarning(qbPlatform) << "a batch journal cannot be read (cut short, damaged or far too large) and"
                              << "could not be set aside; it is removed, and the folders it named are"
                              << "not finished:" << path;
    } else {
        qCWarning(qbPlatform) << "a batch journal cannot be read, nor set aside:" << path << ":"
                              << std::strerror(errno);
    }
}
bool isJournalName(const QString& name) {
    return name.endsWith(kJournalSuffix) ||
           (name.startsWith(QLatin1Char('.')) && name.endsWith(kBeginningSuffix));
}

// Only regular files of ours belong in the folder of journals: anything else under a journal's name
// (a symlink, a folder, a FIFO) was put there by something else and is cleared away.
void removeWhatIsNoJournal(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        struct stat status {};
        if (!isJournalName(name) || ::lstat(QFile::encodeName(path).constData(), &status) != 0 ||
            S_ISREG(status.st_mode)) {
            continue;
        }
        const bool removed = S_ISDIR(status.st_mode) ? QDir(path).removeRecursively()
                                                     : ::unlink(QFile::encodeName(path).constData()) == 0;
        qCWarning(qbPlatform) << (removed ? "removed" : "could not remove")
                              << "what is no batch journal:" << path;
    }
}

// Removes the file where nobody holds its lock; true when it is gone.
bool removeUnheld(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT;
    }
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

void removeAbandonedBeginnings(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral(".*") + kBeginningSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        struct stat status {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::time(nullptr) - status.st_mtime >= kAbandonedBeginningSeconds) {
            ::unlink(path.constData());
        }
        ::close(fd);
    }
}

constexpr int kOrderDigits = 12;

// `<order>-<copy>-<random>.batch.json`: the order leads, so one looking for older journals passes
// newer ones unread; the copy tells whose running batch it is (JournalCopies).
QString journalName(qint64 order, const QString& copy, const QString& random) {
    return QStringLiteral("%1-%2-%3").arg(order, kOrderDigits, 10, QLatin1Char('0')).arg(copy, random) +
           kJournalSuffix;
}

QString randomPart() {
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// The parts of a journal's name; none for an earlier version's name, which has no order nor copy.
struct NameParts {
    qint64 order = 0;
    QString copy;
    QString random;
};
std::optional<NameParts> partsOfName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QStringList parts = name.chopped(qMin(name.size(), kJournalSuffix.size())).split(QLatin1Char('-'));
    bool ok = false;
    const qint64 order =
        parts.size() == 3 && parts.first().size() == kOrderDigits ? parts.first().toLongLong(&ok) : 0;
    return ok ? std::optional(NameParts{order, parts[1], parts[2]}) : std::nullopt;
}

std::optional<qint64> orderInName(const QString& path) {
    const auto parts = partsOfName(path);
    return parts ? std::optional(parts->order) : std::nullopt;
}

QStringList journalPaths(const QString& folder) {
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({QLatin1Char('*') + kJournalSuffix}, QDir::Files)) {
        paths << QDir(folder).filePath(name);
    }
    paths << QDir(QFileInfo(folder).path()).filePath(kEarlierJournalName);
    return paths;
}

// A journal as it stands, read without taking its lock (a rewrite replaces it whole); none where it
// is not there or cannot be read.
struct JournalOnDisk {
    QJsonObject json;
    qint64 writtenAt = 0;
};
std::optional<JournalOnDisk> peek(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<JournalOnDisk> journal;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (auto json = journalJsonOf(fd, status)) {
            journal = JournalOnDisk{std::move(*json), microsecondsOf(status.st_mtim)};
        }
    }
    ::close(fd);
    return journal;
}

qint64 highestOrderIn(const QString& folder) {
    qint64 highest = 0;
    for (const QString& path : journalPaths(folder)) {
        if (const auto journal = peek(path)) {
            highest = std::max(highest, countOf(journal->json.value(kOrderKey)));
        }
    }
    return highest;
}

bool makePrivateFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    // Made private once; a folder already so is not changed again at every batch.
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0 || (status.st_mode & 07777) != 0700) {
        ::chmod(path.constData(), 0700);
    }
    return true;
}

} // namespace

QString FolderBatchJournal::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quenterbloom/batches");
}

void FolderBatchJournal::Folders::add(const Entry& entry) {
    m_paths.insert(entry.path);
    if (entry.identity) {
        m_identities.insert(*entry.identity);
    } else {
        m_pathsWithoutIdentity.insert(entry.path);
    }
}

void FolderBatchJournal::Folders::add(const QList<Entry>& entries) {
    for (const Entry& entry : entries) {
        add(entry);
    }
}

bool FolderBatchJournal::Folders::contains(const Entry& entry) const {
    if (entry.identity) {
        return m_identities.contains(*entry.identity) || m_pathsWithoutIdentity.contains(entry.path);
    }
    return m_paths.contains(entry.path);
}

FolderBatchJournal::FolderBatchJournal(QString path, int fd, QList<Entry> entries,
                                       std::optional<EncodedIcon> look, qint64 made, qint64 order)
    : m_path(std::move(path))
    , m_fd(fd)
    , m_entries(std::move(entries))
    , m_look(std::move(look))
    , m_made(made)
    , m_order(order) {}

bool FolderBatchJournal::Order::operator<(const Order& other) const {
    return std::tie(sequence, made, writtenAt, path) <
           std::tie(other.sequence, other.made, other.writtenAt, other.path);
}

FolderBatchJournal::~FolderBatchJournal() {
    release();
}

std::unique_ptr<FolderBatchJournal> FolderBatchJournal::begin(const QString& folder,
                                                              const QList<Entry>& entries,
                                                              const std::optional<EncodedIcon>& look,
                                                              FolderStepObserver* steps) {
    if (folder.isEmpty() || !makePrivateFolder(folder)) {
        return nullptr;
    }
    const QString copy = JournalCopies::ownName(folder);
    if (copy.isEmpty()) {
        return nullptr;
    }
    const qint64 order = JournalSequence::next(folder, [&folder] { return highestOrderIn(folder); });
    if (order <= 0) {
        return nullptr;
    }
    const QString path = QDir(folder).filePath(journalName(order, copy, randomPart()));
    const qint64 made = microsecondsNow();
    const int fd = writeLocked(path, entries, look, made, order);
    if (fd < 0) {
        return nullptr;
    }
    // Held by this copy's lock from now on.
    ::close(fd);
    auto journal =
        std::unique_ptr<FolderBatchJournal>(new FolderBatchJournal(path, -1, entries, look, made, order));
    journal->m_ownCopy = true;
    journal->m_steps = steps;
    reach(steps, FolderStepObserver::Step::journalBegun);
    return journal;
}

int FolderBatchJournal::writeLocked(const QString& path, const QList<Entry>& entries,
                                    const std::optional<EncodedIcon>& look, qint64 made, qint64 order) {
    const QFileInfo info(path);
    const QByteArray temporary = QFile::encodeName(info.dir().filePath(
        QLatin1Char('.') + info.fileName().chopped(kJournalSuffix.size()) + kBeginningSuffix));
    int fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST && removeUnheld(temporary)) {
        // A write of this journal killed before it took its name: whoever holds the journal now
        // writes it.
        fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        qCWarning(qbPlatform) << "could not create a batch journal in" << info.path() << ":"
                              << std::strerror(errno);
        return -1;
    }
    // Locked before it has its name, so no start ever takes a running batch's journal for a killed one.
    const bool written = ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         regular_file::writeAll(fd, toJson(entries, look, made, order)) && ::fsync(fd) == 0;
    if (!written || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int cause = errno;
        qCWarning(qbPlatform) << "could not write the batch journal" << path << ":" << std::strerror(cause);
        ::unlink(temporary.constData());
        ::close(fd);
        errno = cause;
        return -1;
    }
    // The rename is made durable with the folder, or a crash could bring back the journal before it.
    if (const int folder =
            ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return fd;
}

QList<FolderBatchJournal::Entry> FolderBatchJournal::ownEntriesAmong(const QList<Entry>& entries) const {
    Folders among;
    among.add(entries);
    QList<Entry> own = m_entries;
    own.removeIf([&](const Entry& entry) { return !among.contains(entry); });
    return own;
}

bool FolderBatchJournal::rewrite(const QList<Entry>& entries) {
    if (!isHeld()) {
        return false;
    }
    // The new file is locked before it replaces this one, so the journal is never free to take.
    const int fd = writeLocked(m_path, entries, m_look, m_made, m_order);
    if (fd < 0) {
        return false;
    }
    if (m_ownCopy) {
        ::close(fd);
    } else {
        ::close(std::exchange(m_fd, fd));
    }
    m_entries = entries;
    reach(m_steps, FolderStepObserver::Step::journalWritten);
    return true;
}

bool FolderBatchJournal::leave(const QList<Entry>& folders, Leaving why) {
    return leave(LeavingFolders{{why, folders}});
}

bool FolderBatchJournal::leave(const LeavingFolders& folders) {
    std::vector<std::pair<Leaving, Folders>> reasons;
    for (const auto& [why, entries] : folders) {
        if (!entries.isEmpty()) {
            reasons.emplace_back(why, Folders());
            reasons.back().second.add(entries);
        }
    }
    if (!isHeld() || reasons.empty()) {
        return isHeld();
    }
    // An older journal that could not let go of a folder would bring its look back at a start: a
    // folder done stays in this one while an older journal names it, and the start then finds it newer.
    const auto isDone = [](Leaving why) { return why == Leaving::whole || why == Leaving::failedWhole; };
    const bool done = std::any_of(reasons.cbegin(), reasons.cend(),
                                  [&](const auto& reason) { return isDone(reason.first); });
    const Folders older = done ? namedByOthers(true) : Folders();
    bool keptForOlder = false;
    std::map<Leaving, qsizetype> left;
    QList<Entry> staying = m_entries;
    staying.removeIf([&](const Entry& entry) {
        for (const auto& [why, leaving] : reasons) {
            if (!leaving.contains(entry)) {
                continue;
            }
            if (isDone(why) && older.contains(entry)) {
                keptForOlder = true;
                continue;
            }
            ++left[why];
            return true;
        }
        return false;
    });
    if (keptForOlder) {
        qCInfo(qbPlatform) << "folders done stay in the batch journal" << m_path
                           << "while an older journal still names them";
    }
    if (staying.size() == m_entries.size()) {
        return true;
    }
    if (left[Leaving::gone] > 0) {
        qCInfo(qbPlatform) << left[Leaving::gone] << "folders leave the batch journal" << m_path
                           << "as gone (removed, or another folder in their place)";
    }
    if (left[Leaving::unreachableTooLong] > 0) {
        qCInfo(qbPlatform) << left[Leaving::unreachableTooLong] << "folders leave the batch journal" << m_path
                           << "after being out of reach for 30 days; they are not finished";
    }
    if (!staying.isEmpty()) {
        if (rewrite(staying)) {
            return true;
        }
        qCWarning(qbPlatform) << "could not rewrite the batch journal" << m_path
                              << "; it keeps the folders it had";
        return false;
    }
    if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT) {
        qCWarning(qbPlatform) << "could not remove the batch journal" << m_path << ":"
                              << std::strerror(errno);
        return false;
    }
    m_entries.clear();
    reach(m_steps, FolderStepObserver::Step::journalWritten);
    m_ownCopy = false; // nothing left to let go of
    release();
    return true;
}

bool FolderBatchJournal::noteUnreachable(const QList<Entry>& folders) {
    if (!isHeld() || folders.isEmpty()) {
        return isHeld();
    }
    Folders unreachable;
    unreachable.add(folders);
    const qint64 now = microsecondsNow();
    QList<Entry> noted = m_entries;
    QList<Entry> tooLong;
    bool changed = false;
    for (Entry& entry : noted) {
        if (!unreachable.contains(entry)) {
            continue;
        }
        if (entry.unreachableSince == 0 || entry.unreachableSince > now) {
            entry.unreachableSince = now; // a clock stepped back starts the count again
            changed = true;
        } else if (now - entry.unreachableSince > kUnreachableBoundMicroseconds) {
            tooLong << entry;
        }
    }
    if (changed && !rewrite(noted)) {
        qCWarning(qbPlatform) << "could not note folders out of reach in the batch journal" << m_path;
        return false;
    }
    return leave(tooLong, Leaving::unreachableTooLong);
}

QList<FolderBatchJournal::Entry> FolderBatchJournal::namedByNewer(const QList<Entry>& entries) const {
    const Folders newer = namedByOthers(false);
    QList<Entry> named = ownEntriesAmong(entries);
    named.removeIf([&](const Entry& entry) { return !newer.contains(entry); });
    return named;
}

bool FolderBatchJournal::noteMoves(const FolderMoves& moves) {
    QList<Entry> followed = m_entries;
    bool changed = false;
    for (Entry& entry : followed) {
        for (const FolderMove& move : moves) {
            if (entry.identity == move.identity && entry.path == move.from) {
                entry.path = move.to;
                changed = true;
            }
        }
    }
    if (!changed) {
        return true;
    }
    if (!rewrite(followed)) {
        qCWarning(qbPlatform) << "could not note where folders moved in the batch journal" << m_path;
        return false;
    }
    return true;
}

void FolderBatchJournal::release() {
    if (m_ownCopy) {
        m_ownCopy = false;
        // Named after nobody, so any start, of this copy or another, may take it.
        const auto parts = partsOfName(m_path);
        const QString freed =
            QDir(QFileInfo(m_path).path())
                .filePath(journalName(m_order, JournalCopies::kNobody, parts ? parts->random : randomPart()));
        if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(freed).constData()) == 0) {
            m_path = freed;
        } else if (errno != ENOENT) {
            qCWarning(qbPlatform) << "could not let go of the batch journal" << m_path << ":"
                                  << std::strerror(errno) << "; a start after this copy ends takes it";
        }
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FolderBatchJournal::Folders FolderBatchJournal::namedByOthers(bool older) const {
    Folders named;
    const Order own = orderKey();
    for (const QString& path : journalPaths(QFileInfo(m_path).path())) {
        if (path == m_path) {
            continue;
        }
        if (const auto order = orderInName(path); older && order && *order > m_order) {
            continue;
        }
        const auto other = peek(path);
        if (!other) {
            continue;
        }
        const Order theirs{countOf(other->json.value(kOrderKey)), countOf(other->json.value(kMadeKey)),
                           other->writtenAt, path};
        if ((theirs < own) == older) {
            named.add(entriesOf(other->json));
        }
    }
    return named;
}

std::unique_ptr<FolderBatchJournal> FolderBatchJournal::claimAt(const QString& path) {
    if (const auto parts = partsOfName(path);
        parts && JournalCopies::isRunning(QFileInfo(path).path(), parts->copy)) {
        return nullptr; // a running copy's batch holds it
    }
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status {};
    // A running batch holds its journal; one removed meanwhile is finished.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_nlink == 0) {
        ::close(fd);
        return nullptr;
    }
    const std::optional<QJsonObject> json = journalJsonOf(fd, status);
    if (!json) {
        // Held, so no batch is writing it: it is damaged, and would never be acted on.
        setAside(path);
        ::close(fd);
        return nullptr;
    }
    auto journal = std::unique_ptr<FolderBatchJournal>(
        new FolderBatchJournal(path, fd, entriesOf(*json), lookOf(*json), countOf(json->value(kMadeKey)),
                               countOf(json->value(kOrderKey))));
    journal->m_writtenAt = microsecondsOf(status.st_mtim);
    return journal;
}

std::vector<std::unique_ptr<FolderBatchJournal>> FolderBatchJournal::claimUnfinished(const QString& folder) {
    std::vector<std::unique_ptr<FolderBatchJournal>> claimed;
    if (folder.isEmpty()) {
        return claimed;
    }
    removeWhatIsNoJournal(folder);
    removeAbandonedBeginnings(folder);
    for (const QString& path : journalPaths(folder)) {
        if (auto journal = claimAt(path)) {
            claimed.push_back(std::move(journal));
        }
    }
    std::sort(claimed.begin(), claimed.end(),
              [](const auto& left, const auto& right) { return left->orderKey() < right->orderKey(); });
    return claimed;
}

std::vector<FolderBatchJournal::OnDisk> FolderBatchJournal::listUnfinished(const QString& folder) {
    std::vector<OnDisk> listed;
    if (folder.isEmpty()) {
        return listed;
    }
    removeWhatIsNoJournal(folder);
    removeAbandonedBeginnings(folder);
    for (const QString& path : journalPaths(folder)) {
        if (const auto journal = peek(path)) {
            listed.push_back({{countOf(journal->json.value(kOrderKey)),
                               countOf(journal->json.value(kMadeKey)), journal->writtenAt, path},
                              entriesOf(journal->json)});
        } else if (QFileInfo::exists(path)) {
            claimAt(path); // one that cannot be read is set aside, where nobody holds it
        }
    }
    std::sort(listed.begin(), listed.end(),
              [](const OnDisk& left, const OnDisk& right) { return left.order < right.order; });
    QSet<QString> copies;
    for (const QString& path : journalPaths(folder)) {
        if (const auto parts = partsOfName(path)) {
            copies.insert(parts->copy);
        }
    }
    JournalCopies::tidy(folder, copies);
    return listed;
}

QList<FolderBatchJournal::Entry> FolderBatchJournal::takeOverFromOlder(const FolderBatchJournal& newer) {
    Folders taken;
    taken.add(newer.m_entries);
    QList<Entry> takenOver;
    if (taken.isEmpty()) {
        return takenOver;
    }
    for (const QString& path : journalPaths(QFileInfo(newer.m_path).path())) {
        if (path == newer.m_path) {
            continue;
        }
        const auto older = claimAt(path);
        if (!older || !(older->orderKey() < newer.orderKey())) {
            continue;
        }
        QList<Entry> theirs = older->m_entries;
        theirs.removeIf([&](const Entry& entry) { return !taken.contains(entry); });
        if (!theirs.isEmpty() && older->leave(theirs, Leaving::namedByNewer)) {
            qCInfo(qbPlatform) << "a newer batch takes over" << theirs.size()
                               << "folders of the batch journal" << path;
            takenOver << theirs;
        }
    }
    return takenOver;
}

} // namespace qb
