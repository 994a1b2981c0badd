/*
 * Hands metadata writes to a GLib main loop on a second thread and gathers the answers. write()
 * queues a Write; sendQueued() and settle() bring it to send(), which notes the path in m_underWay
 * and invokes start() on the loop's context. The D-Bus or GIO answer ends in done(), which clears
 * the path, notes a failure in m_failed and wakes waitUntil(). m_mutex guards m_underWay and
 * m_failed, which both threads use.
 */
#include "platform/GioMetadataWrites.h"

#include "platform/GObjectPointer.h"
#include "platform/GvfsMetadataRoutes.h"
#include "platform/PlatformLogging.h"

#include <QFile>
#include <algorithm>
#include <gio/gio.h>

namespace qb {

// Belongs to the queue until it is sent and to the call afterwards: the answer callback deletes
// it, so a sender must not touch it after send().
struct GioMetadataWrites::Write {
    GioMetadataWrites* owner;
    QString path;
    QList<GioFileMetadata::Change> changes;
    GVariant* directCall = nullptr; // the Set call's parameters; none: through GIO
};

namespace {

constexpr auto kMetadataPrefix = QLatin1String("metadata::");

// The parameters of the metadata service's Set call: an attribute to remove is sent as a byte 0,
// as GIO sends it.
GVariant* setCallParameters(const GvfsMetadataRoutes::Route& route,
                            const QList<GioFileMetadata::Change>& changes) {
    GVariantBuilder data;
    g_variant_builder_init(&data, G_VARIANT_TYPE("a{sv}"));
    for (const auto& [attribute, value] : changes) {
        // The service's keys lack GIO's prefix: metadata::custom-icon is sent as custom-icon.
        const QByteArray key = attribute.mid(kMetadataPrefix.size()).toUtf8();
        g_variant_builder_add(&data, "{sv}", key.constData(),
                              value ? g_variant_new_string(value->toUtf8().constData())
                                    : g_variant_new_byte(0));
    }
    // Sinking the floating reference makes the variant ours; the D-Bus call takes its own
    // reference, and answeredDirectly() releases this one.
    return g_variant_ref_sink(
        g_variant_new("(^ay^aya{sv})", route.treeFile.constData(), route.key.constData(), &data));
}

// Taking back what a write put under a key GIO does not read: its attributes removed there again.
QList<GioFileMetadata::Change> removalOf(const QList<GioFileMetadata::Change>& changes) {
    QList<GioFileMetadata::Change> removal;
    for (const auto& [attribute, value] : changes) {
        // A change that removed an attribute put nothing there, so it needs no taking back.
        if (value) {
            removal.append({attribute, std::nullopt});
        }
    }
    return removal;
}

bool readsBack(const QString& path, const QList<GioFileMetadata::Change>& changes) {
    QStringList attributes;
    for (const auto& change : changes) {
        attributes << change.first;
    }
    const auto values = GioFileMetadata::readStrings(path, attributes);
    for (qsizetype i = 0; i < changes.size(); ++i) {
        // Both sides are optional, so a removed attribute must read back as nothing.
        if (values[i] != changes[i].second) {
            return false;
        }
    }
    return true;
}

} // namespace

GioMetadataWrites::GioMetadataWrites(const QString& treeFolder)
    : m_bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr))
    , m_routes(std::make_unique<GvfsMetadataRoutes>(m_bus, treeFolder))
    , m_context(g_main_context_new())
    , m_loop(g_main_loop_new(m_context, FALSE)) {
    // Started in the body because the thread's callbacks use m_mutex and m_answered, which are
    // declared after m_thread and would not exist yet in its initialiser.
    m_thread = std::thread([this] {
        // The answers of the asynchronous calls made here come back to this context.
        g_main_context_push_thread_default(m_context);
        g_main_loop_run(m_loop);
        g_main_context_pop_thread_default(m_context);
    });
}

GioMetadataWrites::~GioMetadataWrites() {
    finish();
    g_main_context_invoke(
        m_context,
        [](gpointer loop) {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        m_loop);
    // The loop and its context may be released only once the thread running them has ended.
    // finish() comes before the quit because the answers need a running loop.
    m_thread.join();
    g_main_loop_unref(m_loop);
    g_main_context_unref(m_context);
    if (m_bus) {
        g_object_unref(m_bus);
    }
}

void GioMetadataWrites::write(const QString& path, const QList<GioFileMetadata::Change>& changes) {
    if (path.isEmpty() || changes.isEmpty()) {
        return;
    }
    // Unless the wait reaches its bound, a path so has at most one write queued or under way, and
    // m_underWay can be searched by path alone.
    settle(path);
    m_queued << makeWrite(path, changes);
    // The 32nd queued write sends the group, and this call then blocks while the first write of a
    // new kind is checked.
    if (m_queued.size() >= kSentTogether) {
        sendQueued();
    }
}

void GioMetadataWrites::sendQueued() {
    for (Write* write : std::exchange(m_queued, {})) {
        sendByRoute(write);
    }
}

GioMetadataWrites::Write* GioMetadataWrites::makeWrite(const QString& path,
                                                       const QList<GioFileMetadata::Change>& changes) {
    return new Write{this, path, changes};
}

void GioMetadataWrites::sendByRoute(Write* write) {
    // The Set call carries metadata:: attributes only, so a single other attribute sends the whole
    // write through GIO.
    const bool allMetadata =
        std::all_of(write->changes.cbegin(), write->changes.cend(),
                    [](const auto& change) { return change.first.startsWith(kMetadataPrefix); });
    const auto route = allMetadata ? m_routes->routeFor(write->path) : std::nullopt;
    const auto checked = route ? m_checkedRoutes.constFind(route->identity) : m_checkedRoutes.cend();
    // Without a route, or with a kind that failed its check, the write goes through GIO; a kind
    // that passed goes straight to the service, and an unknown one is tried below.
    if (!route || (checked != m_checkedRoutes.cend() && !checked.value())) {
        send(write);
        return;
    }
    write->directCall = setCallParameters(*route, write->changes);
    if (checked != m_checkedRoutes.cend()) {
        send(write);
        return;
    }
    // The first of its kind goes alone, and must read back through GIO.
    const QString path = write->path;
    // Copied, like the path, because the answer may delete the Write as soon as it is sent.
    const QList<GioFileMetadata::Change> changes = write->changes;
    send(write);
    // A failed or missing answer counts as not holding too, so later writes of this kind also go
    // through GIO.
    const bool holds = waitForAnswer(path) && readsBack(path, changes);
    m_checkedRoutes.insert(route->identity, holds);
    if (holds) {
        return;
    }
    qCInfo(qbPlatform) << "metadata of" << route->identity << "goes through GIO: it read back otherwise";
    if (const auto removal = removalOf(changes); !removal.isEmpty()) {
        Write* takeBack = makeWrite(path, removal);
        takeBack->directCall = setCallParameters(*route, removal);
        send(takeBack);
        waitForAnswer(path);
    }
    {
        // Failures of the trial and of taking it back are dropped, since the GIO write sent next
        // decides the outcome for this path.
        const std::lock_guard lock(m_mutex);
        m_failed.removeAll(path);
    }
    send(makeWrite(path, changes));
}

bool GioMetadataWrites::waitForAnswer(const QString& path) {
    std::unique_lock lock(m_mutex);
    waitUntil([&] { return !m_underWay.contains(path); }, lock);
    return !m_failed.contains(path);
}

void GioMetadataWrites::send(Write* write) {
    {
        const std::lock_guard lock(m_mutex);
        // Noted before the hand-over: an answer that came first would find no entry to remove, and
        // one added later would hold up waiters until the bound.
        m_underWay << write->path;
    }
    g_main_context_invoke(m_context, reinterpret_cast<GSourceFunc>(&GioMetadataWrites::start), write);
}

int GioMetadataWrites::start(void* data) {
    auto* write = static_cast<Write*>(data);
    if (write->directCall) {
        g_dbus_connection_call(
            write->owner->m_bus, "org.gtk.vfs.Metadata", "/org/gtk/vfs/metadata", "org.gtk.vfs.Metadata",
            "Set", write->directCall, nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, int(kAnswerBound.count()),
            nullptr, reinterpret_cast<GAsyncReadyCallback>(&GioMetadataWrites::answeredDirectly), write);
        return G_SOURCE_REMOVE;
    }
    // Both are released on return; GIO keeps its own references while the asynchronous call runs.
    const GObjectPtr<GFileInfo> info(GioFileMetadata::fileInfoFor(write->changes));
    const GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(write->path).constData()));
    g_file_set_attributes_async(file.get(), info.get(), G_FILE_QUERY_INFO_NONE, G_PRIORITY_DEFAULT, nullptr,
                                reinterpret_cast<GAsyncReadyCallback>(&GioMetadataWrites::answered), write);
    return G_SOURCE_REMOVE;
}

void GioMetadataWrites::answeredDirectly(void* source, void* result, void* data) {
    auto* write = static_cast<Write*>(data);
    GError* error = nullptr;
    GVariant* reply =
        g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), G_ASYNC_RESULT(result), &error);
    if (reply) {
        g_variant_unref(reply);
    }
    if (error) {
        qCWarning(qbPlatform) << "could not write metadata of" << write->path << ":" << error->message;
        g_error_free(error);
    }
    // The reply is already released and is only compared with null here. The Write goes last, as
    // done() still reads its path.
    write->owner->done(write->path, reply != nullptr);
    g_variant_unref(write->directCall);
    delete write;
}

void GioMetadataWrites::answered(void* source, void* result, void* data) {
    auto* write = static_cast<Write*>(data);
    GFileInfo* unset = nullptr;
    GError* error = nullptr;
    const bool ok = g_file_set_attributes_finish(G_FILE(source), G_ASYNC_RESULT(result), &unset, &error);
    if (error) {
        qCWarning(qbPlatform) << "could not write metadata of" << write->path << ":" << error->message;
        g_error_free(error);
    }
    if (unset) {
        g_object_unref(unset);
    }
    write->owner->done(write->path, ok);
    delete write;
}

void GioMetadataWrites::done(const QString& path, bool ok) {
    const std::lock_guard lock(m_mutex);
    m_underWay.removeOne(path);
    if (!ok) {
        m_failed << path;
    }
    m_answered.notify_all();
}

void GioMetadataWrites::waitUntil(const std::function<bool()>& ready, std::unique_lock<std::mutex>& lock) {
    // The caller holds the lock, which wait_for() gives up while waiting so that done() can take
    // it. On a timeout every path under way counts as failed, not just the one waited for.
    if (!m_answered.wait_for(lock, kAnswerBound, ready)) {
        qCWarning(qbPlatform) << "the metadata service did not answer for" << m_underWay;
        m_failed << m_underWay;
        // Their answers, if any come, are no longer waited for.
        m_underWay.clear();
    }
}

void GioMetadataWrites::settle(const QString& path) {
    const auto queued = std::find_if(m_queued.begin(), m_queued.end(),
                                     [&](const Write* write) { return write->path == path; });
    if (queued != m_queued.end()) {
        // A queued write has no Set parameters yet, so sent from here it goes through GIO whatever
        // is known of its kind.
        Write* write = *queued;
        m_queued.erase(queued);
        send(write);
    }
    std::unique_lock lock(m_mutex);
    waitUntil([&] { return !m_underWay.contains(path); }, lock);
}

QStringList GioMetadataWrites::finish() {
    sendQueued();
    std::unique_lock lock(m_mutex);
    waitUntil([&] { return m_underWay.isEmpty(); }, lock);
    // Handing the list over empties it, so a later finish(), such as the destructor's, reports
    // only failures noted since.
    return std::exchange(m_failed, {});
}

} // namespace qb
