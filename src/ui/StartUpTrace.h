#pragma once

class QQuickWindow;

namespace qb::startuptrace {

// Where a start spends its time, for tools/startup-timer --trace: with QUENTERBLOOM_STARTUP_TRACE set,
// each mark prints "startup-trace <step> <CLOCK_MONOTONIC in ns>" on standard output, which the timer
// lays against the moment it started the process. Without the variable a mark does nothing.
void mark(const char* step);

// Marks "frame-sync" when the window's first frame starts synchronising with the scene graph and
// "frame-rendered" once it is rendered, on whichever thread renders it.
void markFirstFrame(QQuickWindow& window);

} // namespace qb::startuptrace
