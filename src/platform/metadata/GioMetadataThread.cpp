/*
 * Runs a private GLib main context on its own thread: closures from other threads are queued
 * there, and the asynchronous calls they start are answered there.
 */
#include "platform/metadata/GioMetadataThread.h"

#include <gio/gio.h>

namespace qb {

GioMetadataThread::GioMetadataThread()
    : m_context(g_main_context_new())
    , m_loop(g_main_loop_new(m_context, FALSE)) {
    m_thread = std::thread([this] {
        // The answers of the asynchronous calls started here come back to this context.
        g_main_context_push_thread_default(m_context);
        g_main_loop_run(m_loop);
        g_main_context_pop_thread_default(m_context);
    });
}

GioMetadataThread::~GioMetadataThread() {
    // Queued rather than called directly: a quit made before the new thread reached
    // g_main_loop_run() would be lost, and the join would wait forever.
    run([loop = m_loop] { g_main_loop_quit(loop); });
    m_thread.join();
    g_main_loop_unref(m_loop);
    g_main_context_unref(m_context);
}

void GioMetadataThread::run(std::function<void()> call) {
    using Call = std::function<void()>;
    g_main_context_invoke_full(
        m_context, G_PRIORITY_DEFAULT,
        [](gpointer data) {
            (*static_cast<Call*>(data))();
            return G_SOURCE_REMOVE;
        },
        new Call(std::move(call)), [](gpointer data) { delete static_cast<Call*>(data); });
}

} // namespace qb
