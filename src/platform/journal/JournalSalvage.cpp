/*
 * Recovers what it can from a journal's bytes when they no longer parse as a whole. A scanner
 * finds where each entry ends, and the JSON parser then judges that slice alone, so damage in one
 * entry does not reject its neighbours. The rebuilt object has the journal's usual shape, so the
 * readers of JournalFormat serve it unchanged. Members are looked for after the folder list
 * because QJsonObject writes its keys sorted, which puts "folders" ahead of "look", "made" and
 * "order". The damaged file must be set aside before anything is read from it or removed.
 */
#include "platform/journal/JournalSalvage.h"

#include "platform/PlatformLogging.h"
#include "platform/files/RegularFile.h"
#include "platform/journal/JournalFolder.h"
#include "platform/journal/JournalFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace qb::journal_salvage {
namespace {

// The quotes are part of the search. A quote inside a JSON string is written with a backslash, so
// a path containing this word in quotes does not match.
const QByteArray kFoldersKey = QByteArrayLiteral("\"folders\"");

qsizetype skipSpace(const QByteArray& bytes, qsizetype at) {
    while (at < bytes.size() && QChar::isSpace(uchar(bytes[at]))) {
        ++at;
    }
    return at;
}

// One past the end of the string or object that starts at `from`; -1 where it does not end.
qsizetype endOfEntry(const QByteArray& bytes, qsizetype from) {
    // The scan relies on this: a string returns from inside the loop, while an object raises the
    // depth to 1 at once.
    if (from >= bytes.size() || (bytes[from] != '"' && bytes[from] != '{')) {
        return -1;
    }
    int depth = 0;
    bool inString = false;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so the \" in "a\"b" does not end the string. A
                // backslash as the last byte runs past the end and gives -1.
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 0) {
                    return i + 1;
                }
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Braces and brackets share one count, so mismatched pairs can pass here; entryIn
            // rejects them when it parses the slice.
            ++depth;
        } else if ((c == '}' || c == ']') && --depth <= 0) {
            return depth == 0 ? i + 1 : -1;
        }
    }
    return -1;
}

std::optional<QJsonValue> entryIn(const QByteArray& bytes, qsizetype from, qsizetype end) {
    QJsonParseError error{};
    // A JSON document is parsed here as an array, so that a bare string or number can be read as
    // well as an object. The size check then makes sure the slice held exactly one value.
    const QJsonDocument document = QJsonDocument::fromJson('[' + bytes.mid(from, end - from) + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1) {
        return std::nullopt;
    }
    return document.array().first();
}

// Where the next entry begins after a damaged one: after the next separator that an entry follows.
qsizetype nextEntry(const QByteArray& bytes, qsizetype from) {
    for (qsizetype at = bytes.indexOf(',', from); at >= 0; at = bytes.indexOf(',', at + 1)) {
        const qsizetype next = skipSpace(bytes, at + 1);
        if (next < bytes.size() && (bytes[next] == '"' || bytes[next] == '{')) {
            return next;
        }
    }
    return -1;
}

// One past the end of the number that starts at `from`.
qsizetype endOfNumber(const QByteArray& bytes, qsizetype from) {
    qsizetype at = from;
    // Only gathers characters a number may use; whether they form one, as "1.2.3" does not, is
    // left to entryIn.
    while (at < bytes.size() &&
           (QChar::isDigit(uchar(bytes[at])) || QByteArrayView("+-.eE").contains(bytes[at]))) {
        ++at;
    }
    return at;
}

// The members after the folders (`,"look":{…},"made":…`), each that is whole, up to the first that
// is not.
QJsonObject wholeMembersFrom(const QByteArray& bytes, qsizetype at) {
    QJsonObject members;
    for (at = skipSpace(bytes, at); at < bytes.size() && bytes[at] == ','; at = skipSpace(bytes, at)) {
        const qsizetype key = skipSpace(bytes, at + 1);
        const qsizetype keyEnd = endOfEntry(bytes, key);
        const auto name = keyEnd > 0 ? entryIn(bytes, key, keyEnd) : std::nullopt;
        const qsizetype colon = keyEnd > 0 ? skipSpace(bytes, keyEnd) : bytes.size();
        // Without a whole key and its colon there is no telling where the next member starts, so
        // reading stops and keeps what it has.
        if (!name || !name->isString() || colon >= bytes.size() || bytes[colon] != ':') {
            break;
        }
        const qsizetype value = skipSpace(bytes, colon + 1);
        // Strings and objects have a findable end; anything else is tried as a number. A list,
        // true, false or null gives an empty slice, which ends the reading.
        const qsizetype end =
            endOfEntry(bytes, value) > 0 ? endOfEntry(bytes, value) : endOfNumber(bytes, value);
        const qsizetype after = skipSpace(bytes, end);
        // A number cut short reads as a smaller one: only one that something follows is whole.
        const auto parsed =
            end > value && after < bytes.size() && (bytes[after] == ',' || bytes[after] == '}')
                ? entryIn(bytes, value, end)
                : std::nullopt;
        if (!parsed) {
            break;
        }
        members.insert(name->toString(), *parsed);
        at = end;
    }
    return members;
}

} // namespace

QJsonObject readable(const QByteArray& bytes) {
    QJsonArray folders;
    qsizetype after = -1; // where what follows the folders begins, where their list ends whole
    const qsizetype key = bytes.indexOf(kFoldersKey);
    qsizetype at = key < 0 ? -1 : skipSpace(bytes, key + kFoldersKey.size());
    if (at >= 0 && at < bytes.size() && bytes[at] == ':') {
        at = skipSpace(bytes, at + 1);
    }
    if (at >= 0 && at < bytes.size() && bytes[at] == '[') {
        at = skipSpace(bytes, at + 1);
        while (at >= 0 && at < bytes.size()) {
            // Covers an empty list, and a list that closes after a trailing comma.
            if (bytes[at] == ']') {
                after = at + 1;
                break;
            }
            const qsizetype end = endOfEntry(bytes, at);
            // For [{"path":"/a"},{"pa the first object is kept and the second has no end, so the
            // search for a later entry begins.
            if (const auto entry = end > 0 ? entryIn(bytes, at, end) : std::nullopt) {
                folders.append(*entry);
                const qsizetype next = skipSpace(bytes, end);
                if (next < bytes.size() && bytes[next] == ',') {
                    at = skipSpace(bytes, next + 1);
                    continue;
                }
                if (next < bytes.size() && bytes[next] == ']') {
                    after = next + 1;
                    break;
                }
            }
            // Starting one byte further on guarantees progress. The search may land inside the
            // damaged entry: in {"change":"apply","path":"/b cut short it finds the key "path" and
            // adds it as a string, which entriesOf drops for lack of a leading slash.
            at = nextEntry(bytes, at + 1);
        }
    }
    // Members are read only where the list's closing bracket was reached; otherwise the look, time
    // and order count as lost.
    QJsonObject journal = after > 0 ? wholeMembersFrom(bytes, after) : QJsonObject();
    // Inserted last and even when empty, so the result has a folder list whatever the members
    // held.
    journal.insert(QStringLiteral("folders"), folders);
    return journal;
}

std::optional<Salvaged> setAsideAndRead(const QString& path, int fd) {
    // Comes first because the steps below may remove the journal; without a copy kept, nothing is
    // touched.
    if (!journal_folder::setAside(path, fd)) {
        qCWarning(qbPlatform) << "a batch journal cannot be read whole, and stays as it is until it can be"
                              << "set aside:" << path;
        return std::nullopt;
    }
    QJsonObject json;
    // The descriptor came in already open, and earlier reading may have moved its offset. If the
    // seek or the read fails, the JSON stays empty and the journal is treated as naming no folder.
    if (::lseek(fd, 0, SEEK_SET) == 0) {
        const regular_file::ReadResult read = regular_file::readFrom(fd, journal_format::kSizeLimit);
        if (read.status == regular_file::ReadStatus::read) {
            json = readable(read.bytes);
        }
    }
    Salvaged salvaged{journal_format::entriesOf(json), journal_format::lookOf(json),
                      journal_format::madeOf(json),
                      // Its name carries its order; what it says of it may be what was lost.
                      journal_folder::orderInName(path).value_or(journal_format::orderOf(json))};
    if (salvaged.entries.isEmpty()) {
        // ENOENT is no failure here: the file is already gone, which is what was wanted.
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
            qCWarning(qbPlatform) << "could not remove the batch journal set aside:" << path << ":"
                                  << std::strerror(errno);
        }
        qCWarning(qbPlatform) << "the batch journal set aside names no folder that can still be read:"
                              << path;
        return std::nullopt;
    }
    qCWarning(qbPlatform) << "the" << salvaged.entries.size()
                          << "folders still read whole in the damaged batch journal" << path << "are finished"
                          << (salvaged.look ? "in its look" : "as they are");
    return salvaged;
}

} // namespace qb::journal_salvage
