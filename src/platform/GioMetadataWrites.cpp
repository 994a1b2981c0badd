#include "platform/GioMetadataWrites.h"

#include "platform/PlatformLogging.h"

#include <QFile>
#include <algorithm>
#include <gio/gio.h>

namespace qb {

struct GioMetadataWrites::Write {
    GioMetadataWrites* owner;
    QString path;
    GFile* file;
    GFileInfo* info;
};

GioMetadataWrites::GioMetadataWrites()
    : m_context(g_main_context_new())
    , m_loop(g_main_loop_new(m_context, FALSE)) {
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
    m_thread.join();
    g_main_loop_unref(m_loop);
    g_main_context_unref(m_context);
}

void GioMetadataWrites::write(const QString& path, const QList<GioFileMetadata::Change>& changes) {
    if (path.isEmpty() || changes.isEmpty()) {
        return;
    }
    settle(path);
    GFileInfo* info = g_file_info_new();
    for (const auto& [attribute, value] : changes) {
        const QByteArray name = attribute.toUtf8();
        if (value) {
            g_file_info_set_attribute_string(info, name.constData(), value->toUtf8().constData());
        } else {
            // An attribute of no type is removed by the metadata service.
            g_file_info_set_attribute(info, name.constData(), G_FILE_ATTRIBUTE_TYPE_INVALID, nullptr);
        }
    }
    m_queued << new Write{this, path, g_file_new_for_path(QFile::encodeName(path).constData()), info};
}

void GioMetadataWrites::send(Write* write) {
    {
        const std::lock_guard lock(m_mutex);
        m_underWay << write->path;
    }
    g_main_context_invoke(m_context, reinterpret_cast<GSourceFunc>(&GioMetadataWrites::start), write);
}

int GioMetadataWrites::start(void* data) {
    auto* write = static_cast<Write*>(data);
    g_file_set_attributes_async(write->file, write->info, G_FILE_QUERY_INFO_NONE, G_PRIORITY_DEFAULT, nullptr,
                                reinterpret_cast<GAsyncReadyCallback>(&GioMetadataWrites::answered), write);
    return G_SOURCE_REMOVE;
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
    g_object_unref(write->file);
    g_object_unref(write->info);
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
        Write* write = *queued;
        m_queued.erase(queued);
        send(write);
    }
    std::unique_lock lock(m_mutex);
    waitUntil([&] { return !m_underWay.contains(path); }, lock);
}

QStringList GioMetadataWrites::finish() {
    for (Write* write : std::exchange(m_queued, {})) {
        send(write);
    }
    std::unique_lock lock(m_mutex);
    waitUntil([&] { return m_underWay.isEmpty(); }, lock);
    return std::exchange(m_failed, {});
}

} // namespace qb
