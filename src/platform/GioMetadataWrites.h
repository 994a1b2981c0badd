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

// Metadata writes that go on while the caller does other work: each answer from the metadata
// service takes a D-Bus round trip, so a batch starts its writes here (several are under way at
// once, through GIO's asynchronous call, driven by a thread of our own) and collects every answer
// before it ends. A failed write is logged, as GioFileMetadata::write() does.
class GioMetadataWrites {
public:
    // An answer that never comes ends the wait after this long; the write counts as failed.
    static constexpr std::chrono::milliseconds kAnswerBound{30000};

    GioMetadataWrites();
    // Waits for the writes still under way, within the bound.
    ~GioMetadataWrites();
    GioMetadataWrites(const GioMetadataWrites&) = delete;
    GioMetadataWrites& operator=(const GioMetadataWrites&) = delete;

    // Starts writing the changes to the path's metadata and returns at once. A write to a path
    // with one still under way starts after that one has its answer, so the later one wins.
    void write(const QString& path, const QList<GioFileMetadata::Change>& changes);
    // Returns once no write to the path is under way, so a read sees what was written.
    void settle(const QString& path);
    // Waits for every write started so far; the paths whose write failed or got no answer in time.
    QStringList finish();

private:
    struct Write;
    static int start(void* write);
    static void answered(void* source, void* result, void* write);
    void done(const QString& path, bool ok);
    void waitUntil(const std::function<bool()>& ready, std::unique_lock<std::mutex>& lock);

    GMainContext* m_context = nullptr;
    GMainLoop* m_loop = nullptr;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    QList<QString> m_underWay; // one entry per write not yet answered
    QStringList m_failed;
};

} // namespace qb
