#pragma once

#include <chrono>
#include <condition_variable>
#include <gio/gio.h>
#include <mutex>
#include <optional>

namespace qb {

// The answer of a GIO call made on another thread (GioMetadataThread), which the caller waits for
// at most a bound. Shared by the caller and the call, so a call answered after the caller gave up
// writes into what is still there.
template <typename Value> class GioAnswer {
public:
    GioAnswer()
        : m_cancellable(g_cancellable_new()) {}
    ~GioAnswer() { g_object_unref(m_cancellable); }
    GioAnswer(const GioAnswer&) = delete;
    GioAnswer& operator=(const GioAnswer&) = delete;

    // What the call passes to GIO, so a caller that gives up cancels it.
    GCancellable* cancellable() const { return m_cancellable; }

    void give(Value value) {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
        m_given.notify_all();
    }
    // The answer, once given, taken once; none when `bound` ran out first, and the call is cancelled.
    std::optional<Value> wait(std::chrono::milliseconds bound) {
        std::unique_lock lock(m_mutex);
        if (!m_given.wait_for(lock, bound, [this] { return m_value.has_value(); })) {
            g_cancellable_cancel(m_cancellable);
            return std::nullopt;
        }
        return std::move(m_value);
    }

private:
    GCancellable* m_cancellable;
    std::mutex m_mutex;
    std::condition_variable m_given;
    std::optional<Value> m_value;
};

} // namespace qb
