/*
 * Hands out rising numbers from a small text file that holds the last one given. Opening, locking,
 * reading, writing and syncing happen in that order, and a number is returned only after the new
 * value is on disk, so a crash may skip a number but does not lead to one being given again. Where
 * the file holds no usable value, the count resumes from the highest number the caller can find.
 */
#include "platform/journal/JournalSequence.h"

#include "platform/PlatformLogging.h"
#include "platform/files/AdvisoryLock.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qb::JournalSequence {
namespace {

// Hidden: it is no journal, and a person looking for journals need not see it.
const QString kCounterName = QStringLiteral(".order");

std::optional<qint64> readCounter(int fd) {
    char bytes[32] = {};
    const ssize_t read = ::pread(fd, bytes, sizeof bytes - 1, 0);
    // A file just created by the open is empty and lands here, so a first draw is handled like a
    // damaged counter.
    if (read <= 0) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = QByteArray(bytes, int(read)).trimmed().toLongLong(&ok);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

bool writeCounter(int fd, qint64 value) {
    const QByteArray bytes = QByteArray::number(value) + '\n';
    // The truncation cuts what a longer old content leaves behind: "42" and its newline written
    // over "garbage" would otherwise leave "bage" after them, and the next read would fail.
    return ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) == bytes.size() &&
           ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
}

} // namespace

qint64 next(const QString& folder, const std::function<qint64()>& highestNoted) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(kCounterName));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(qbPlatform) << "could not open the order of batch journals in" << folder << ":"
                              << std::strerror(errno);
        return 0;
    }
    qint64 drawn = 0;
    int cause = 0;
    {
        const AdvisoryLock lock(fd);
        if (lock.state() == AdvisoryLock::State::busy) {
            cause = EAGAIN;
        } else {
            const std::optional<qint64> counter = readCounter(fd);
            if (!counter) {
                qCInfo(qbPlatform) << "the order of batch journals in" << folder
                                   << "is missing or damaged; it goes on from the journals there";
            }
            // A counter of 41 gives 42; with none and a highest noted order of 7, the result is 8.
            // The clamp to 0 keeps every number drawn above 0, which is reserved for failure.
            const qint64 last = counter ? *counter : std::max<qint64>(0, highestNoted ? highestNoted() : 0);
            if (writeCounter(fd, last + 1)) {
                drawn = last + 1;
            } else {
                cause = errno;
            }
        }
    }
    ::close(fd);
    if (drawn == 0) {
        qCWarning(qbPlatform) << "could not draw the order of a batch journal in" << folder << ":"
                              << std::strerror(cause);
        // Set again because the close and the logging may have changed errno since the cause was
        // saved.
        errno = cause;
    }
    return drawn;
}

} // namespace qb::JournalSequence
