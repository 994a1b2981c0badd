#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace qb::pixels {

// Runs `paint` where Qt paints serially, and returns once it is done.
//
// Qt's raster engine splits a large fill over its global thread pool unless the painting thread is
// one of that pool's own. On icon-sized pictures the wake-ups cost more than the split saves (a drawn
// folder takes about twice as long), so the picture is painted on a free pool thread while the caller
// waits. When no pool thread is free, or the caller already is one, the caller paints: it never
// waits behind other work.
void paintSerially(const std::function<void()>& paint);

// Painting started now on Qt's pool, to be waited for later: several at once spread over the pool's
// threads. Painting still queued when it is waited for is taken back and done as paintSerially()
// does, so it never waits behind other work; painting started from a pool thread is done when
// waited for. The destructor waits.
class PaintingAhead {
public:
    explicit PaintingAhead(std::function<void()> paint);
    ~PaintingAhead();
    PaintingAhead(const PaintingAhead&) = delete;
    PaintingAhead& operator=(const PaintingAhead&) = delete;

    void wait();

private:
    struct Task;
    std::unique_ptr<Task> m_task;
};

// Has Qt's pool start all its threads now, with nothing to do: for a moment the calling thread would
// otherwise wait, so painting started later finds them running instead of creating them.
void startPoolThreads();

// The same for painting that makes a value (a picture, usually).
template <typename Paint> auto paintedSerially(Paint&& paint) {
    std::optional<decltype(paint())> result;
    paintSerially([&] { result.emplace(paint()); });
    return std::move(*result);
}

} // namespace qb::pixels
