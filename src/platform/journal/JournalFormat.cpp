/*
 * Turns a batch's folders, look, time made and order into one compact JSON object, and reads each
 * part back separately. A file passes through journalJsonOf, which accepts only an object with a
 * list of folders; the part readers then work on that object. A missing or malformed part comes
 * back as 0, as nothing or as a dropped entry, so one bad field does not cost the rest of the
 * journal. Writer and readers share the key names, so a changed key makes journals already on disk
 * unreadable in that part.
 */
#include "platform/journal/JournalFormat.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileIdentityJson.h"
#include "platform/files/OwnFileNames.h"
#include "platform/files/RegularFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <fcntl.h>
#include <unistd.h>

namespace qb::journal_format {
namespace {

const QString kFoldersKey = QStringLiteral("folders");
const QString kMadeKey = QStringLiteral("made");
const QString kOrderKey = QStringLiteral("order");
const QString kUnreachableSinceKey = QStringLiteral("unreachableSince");
const QString kPathKey = QStringLiteral("path");
const QString kParentKey = QStringLiteral("parent");
const QString kChangeKey = QStringLiteral("change");
const QString kLookKey = QStringLiteral("look");
const QString kLookNameKey = QStringLiteral("name");
const QString kLookPngKey = QStringLiteral("png");
const QString kRestore = QStringLiteral("restore");
const QString kApply = QStringLiteral("apply");

// A whole positive number a journal keeps (microseconds, an order); 0 where it keeps none.
qint64 countOf(const QJsonValue& value) {
    const double number = value.toDouble();
    return number > 0 && number < 9e15 ? qint64(number) : 0;
}

} // namespace

QByteArray toJson(const QList<FolderBatchJournal::Entry>& entries, const std::optional<EncodedIcon>& look,
                  qint64 made, qint64 order) {
    QJsonArray folders;
    for (const auto& entry : entries) {
        // As an earlier version wrote it: a journal kept for later starts never grows.
        if (!entry.identity && !entry.parent && entry.change == FolderBatchJournal::Change::apply &&
            !entry.unreachableSince) {
            folders.append(entry.path);
            continue;
        }
        QJsonObject folder{
            {kPathKey, entry.path},
            {kChangeKey, entry.change == FolderBatchJournal::Change::restore ? kRestore : kApply}};
        if (entry.identity) {
            FileIdentityJson::insert(folder, *entry.identity);
        }
        if (entry.parent) {
            // The parent's identity goes through the same insert as the folder's own, so it needs
            // an object of its own to keep the two apart.
            QJsonObject parent;
            FileIdentityJson::insert(parent, *entry.parent);
            folder.insert(kParentKey, parent);
        }
        if (entry.unreachableSince > 0) {
            folder.insert(kUnreachableSinceKey, double(entry.unreachableSince));
        }
        folders.append(folder);
    }
    // Microseconds fit a JSON number exactly (53 bits) for some hundred years yet.
    QJsonObject journal{{kMadeKey, double(made)}, {kFoldersKey, folders}};
    // 0 stands for no order: the key is left out, and orderOf reads its absence back as 0.
    if (order > 0) {
        journal.insert(kOrderKey, double(order));
    }
    if (look) {
        journal.insert(kLookKey, QJsonObject{{kLookNameKey, look->fileName},
                                             {kLookPngKey, QString::fromLatin1(look->pngBytes.toBase64())}});
    }
    return QJsonDocument(journal).toJson(QJsonDocument::Compact);
}

std::optional<EncodedIcon> lookOf(const QJsonObject& journal) {
    const QJsonObject look = journal.value(kLookKey).toObject();
    const QString name = look.value(kLookNameKey).toString();
    // Without the abort flag the decoder skips characters that are not Base64 and would return
    // altered bytes as if they were the picture.
    const auto png = QByteArray::fromBase64Encoding(look.value(kLookPngKey).toString().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (name.isEmpty() || !png || png.decoded.isEmpty() || OwnFileNames::iconFileName(png.decoded) != name) {
        // A journal without a look gives an empty object here, which is no damage and gets no
        // warning.
        if (!look.isEmpty()) {
            qCWarning(qbPlatform)
                << "a batch journal's look is damaged; its folders are made whole as they are";
        }
        return std::nullopt;
    }
    return EncodedIcon{png.decoded, name};
}

qint64 microsecondsOf(const timespec& time) {
    // Whole division drops the part below a microsecond: 2 s and 5999 ns give 2000005.
    return qint64(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
}

qint64 microsecondsNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return microsecondsOf(now);
}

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
            entry.parent = FileIdentityJson::read(folder.value(kParentKey).toObject());
            // Only the exact word for restore reads as restore; a missing or unknown change reads
            // as apply.
            entry.change = folder.value(kChangeKey).toString() == kRestore
                               ? FolderBatchJournal::Change::restore
                               : FolderBatchJournal::Change::apply;
            entry.unreachableSince = countOf(folder.value(kUnreachableSinceKey));
        }
        // Drops empty and relative paths, and with them list values that are neither strings nor
        // objects, whose path was never set. JournalSalvage counts on this to shed stray strings
        // it picks up.
        if (entry.path.startsWith(QLatin1Char('/'))) {
            entries << entry;
        }
    }
    return entries;
}

std::optional<QJsonObject> journalJsonOf(int fd, const struct stat& status) {
    if (status.st_size > kSizeLimit) {
        return std::nullopt;
    }
    // The limit is given again because the file may have grown since its status was taken.
    const regular_file::ReadResult read = regular_file::readFrom(fd, kSizeLimit);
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

qint64 orderOf(const QJsonObject& journal) {
    return countOf(journal.value(kOrderKey));
}

qint64 madeOf(const QJsonObject& journal) {
    return countOf(journal.value(kMadeKey));
}

std::optional<Peeked> peek(const QString& path) {
    // O_NONBLOCK keeps the open from hanging on a FIFO put at this path, and O_NOFOLLOW makes a
    // symlink there fail.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<Peeked> journal;
    // The status comes from the open descriptor, not the path, so the type, size and time checked
    // belong to the very file that is read.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (auto json = journalJsonOf(fd, status)) {
            // This is the file's modification time, which each rewrite moves on, unlike the time
            // made that the JSON carries.
            journal = Peeked{std::move(*json), microsecondsOf(status.st_mtim)};
        }
    }
    ::close(fd);
    return journal;
}

} // namespace qb::journal_format
