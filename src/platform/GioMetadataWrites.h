#pragma once

#include "platform/GioFileMetadata.h"

#include <QList>
#include <QSet>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;

namespace qb {

// Metadata writes that do not hold up the file work of a batch: each answer from the metadata
// service takes a D-Bus round trip, and the service's own disk writes slow the fsyncs of a batch
// running beside it on a fast disk. So a batch queues its writes here, and sends them together when
// its files are done (several under way at once, through GIO's asynchronous call, driven by a
// thread of our own), then collects every answer. A failed write is logged, as
// GioFileMetadata::write() does.
class GioMetadataWrites {
public:
    // An answer that never comes ends the wait after this long; the write counts as failed.
    static constexpr std::chrono::milliseconds kAnswerBound{30000};

    GioMetadataWrites();
    // Waits for the writes still under way, within the bound.
    ~GioMetadataWrites();
    GioMetadataWrites(const GioMetadataWrites&) = delete;
    GioMetadataWrites& operator=(const GioMetadataWrites&) = delete;

    // Queues the changes to the path's metadata and returns at once. A write to a path with one
    // still queued or under way is queued after that one has its answer, so the later one wins.
    void write(const QString& path, const QList<GioFileMetadata::Change>& changes);
    // Sends the path's queued write, and returns once none is under way, so a read sees it.
    void settle(const QString& path);
    // Sends every queued write and waits for all answers; the paths whose write failed or got no
    // answer in time.
    QStringList finish();

private:
    struct Write;
    void send(Write* write);
    static int start(void* write);
    static void answered(void* source, void* result, void* write);
    void done(const QString& path, bool ok);
    void waitUntil(const std::function<bool()>& ready, std::unique_lock<std::mutex>& lock);

    GMainContext* m_context = nullptr;
    GMainLoop* m_loop = nullptr;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    QList<Write*> m_queued;    // not sent yet; only the caller's thread touches it
    QList<QString> m_underWay; // one entry per write sent and not yet answered
    QStringList m_failed;
};

} // namespace qb
