#pragma once

#include "platform/GioFileMetadata.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;

namespace qb {

class GvfsMetadataRoutes;

// Metadata writes that do not hold up the file work of a batch: each answer from the metadata
// service takes a D-Bus round trip, and the service's own disk writes slow the fsyncs of a batch
// running beside it on a fast disk, least when they come in groups. So a batch queues its writes
// here, which go out in groups (kSentTogether, and the rest when its files are done) on a thread
// of our own, and collects every answer at the end. A failed write is logged, as
// GioFileMetadata::write() does.
// Where GvfsMetadataRoutes names a folder's tree, the writes go straight to the service's Set call,
// all at once; the first of each kind is sent alone and read back through GIO, and where GIO reads
// something else, that write is taken back and every write of its kind goes through GIO's own
// asynchronous call.
class GioMetadataWrites {
public:
    // An answer that never comes ends the wait after this long; the write counts as failed.
    static constexpr std::chrono::milliseconds kAnswerBound{30000};
    // Queued writes go out once there are this many: a long batch writes its metadata meanwhile.
    static constexpr qsizetype kSentTogether = 32;

    // `treeFolder`: where the metadata service keeps its trees (GvfsMetadataRoutes).
    explicit GioMetadataWrites(const QString& treeFolder = {});
    // Waits for the writes still under way, within the bound.
    ~GioMetadataWrites();
    GioMetadataWrites(const GioMetadataWrites&) = delete;
    GioMetadataWrites& operator=(const GioMetadataWrites&) = delete;

    // Queues the changes to the path's metadata and returns without waiting for an answer. A write
    // to a path with one still queued or under way is queued after that one has its answer, so the
    // later one wins.
    void write(const QString& path, const QList<GioFileMetadata::Change>& changes);
    // Sends the path's queued write, and returns once none is under way, so a read sees it.
    void settle(const QString& path);
    // Sends every queued write and waits for all answers; the paths whose write failed or got no
    // answer in time.
    QStringList finish();

private:
    struct Write;
    Write* makeWrite(const QString& path, const QList<GioFileMetadata::Change>& changes);
    void send(Write* write);
    void sendQueued();
    // Sends it straight to the service where its kind has been checked, or checks it first.
    void sendByRoute(Write* write);
    bool waitForAnswer(const QString& path);
    static int start(void* write);
    static void answered(void* source, void* result, void* write);
    static void answeredDirectly(void* source, void* result, void* write);
    void done(const QString& path, bool ok);
    void waitUntil(const std::function<bool()>& ready, std::unique_lock<std::mutex>& lock);

    GDBusConnection* m_bus = nullptr;
    std::unique_ptr<GvfsMetadataRoutes> m_routes;
    QHash<QString, bool> m_checkedRoutes; // Route::identity: true when GIO reads what was sent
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
