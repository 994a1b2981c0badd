#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace qb {

// Runs `work` on a thread of its own and waits for it at most `bound`: for calls into libraries
// whose own waits are far longer than the caller may take (GIO asks the metadata service with its
// 25 s D-Bus default). A call that takes longer is left to end on its own; its result is dropped.
// `work` must own what it uses.
template <typename Result>
std::optional<Result> callWithin(std::chrono::milliseconds bound, std::function<Result()> work) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)] {
        Result result = work();
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->done.notify_all();
    }).detach();
    std::unique_lock lock(shared->mutex);
    shared->done.wait_for(lock, bound, [&] { return shared->result.has_value(); });
    return std::move(shared->result);
}

} // namespace qb
