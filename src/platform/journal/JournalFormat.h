#pragma once

#include "platform/journal/EncodedIcon.h"
#include "platform/journal/FolderBatchJournal.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <ctime>
#include <optional>
#include <sys/stat.h>

// What a batch journal holds, as JSON: its folders, the look they are to take, when it was made and
// its order among the journals of every copy.
namespace qb::journal_format {

QByteArray toJson(const QList<FolderBatchJournal::Entry>& entries, const std::optional<EncodedIcon>& look,
                  qint64 made, qint64 order);
// Entries of a journal of this version or an earlier one (paths only, made by a batch that applied).
QList<FolderBatchJournal::Entry> entriesOf(const QJsonObject& journal);
// The look a journal keeps, where it is whole: its name is the one its picture's bytes give.
std::optional<EncodedIcon> lookOf(const QJsonObject& journal);
// Its order; 0 for an earlier version's, which carries none.
qint64 orderOf(const QJsonObject& journal);
// When it was made, in microseconds since the epoch; 0 for an earlier version's.
qint64 madeOf(const QJsonObject& journal);

// The most a journal holds, and all a start reads of one: some three hundred thousand folders. One
// larger is none of ours, since nothing larger is ever written.
inline constexpr qint64 kSizeLimit = qint64(64) * 1024 * 1024;
// The most a batch's journal holds as it is begun, so that the notes it takes later (where its folders
// moved, since when one is out of reach) still fit: a batch of more folders is refused before anything
// is written.
inline constexpr qint64 kBegunSizeLimit = kSizeLimit / 2;

// A journal's JSON, where it is one: an object whose folders are a list. None where it is cut short,
// damaged or far too large.
std::optional<QJsonObject> journalJsonOf(int fd, const struct stat& status);

// A journal as it stands, read without taking its lock (a rewrite replaces it whole); none where it
// is not there or cannot be read.
struct Peeked {
    QJsonObject json;
    qint64 writtenAt = 0;
};
std::optional<Peeked> peek(const QString& path);

qint64 microsecondsOf(const timespec& time);
qint64 microsecondsNow();

} // namespace qb::journal_format
