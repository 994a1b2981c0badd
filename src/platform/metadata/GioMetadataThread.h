#pragma once

#include <functional>
#include <thread>

typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;

namespace qb {

// The thread a batch's metadata calls run on: GIO's asynchronous calls started here answer here, so
// a caller waits only for an answer it wants, and within a bound. Nothing run here blocks, so the
// thread ends as soon as its owner does.
class GioMetadataThread {
public:
    GioMetadataThread();
    ~GioMetadataThread();
    GioMetadataThread(const GioMetadataThread&) = delete;
    GioMetadataThread& operator=(const GioMetadataThread&) = delete;

    // Runs `call` on the thread, after what was asked before it.
    void run(std::function<void()> call);

private:
    GMainContext* m_context = nullptr;
    GMainLoop* m_loop = nullptr;
    std::thread m_thread;
};

} // namespace qb
