#pragma once

namespace qb::startuptrace {

// Where a start spends its time, for tools/startup-timer --trace: with QUENTERBLOOM_STARTUP_TRACE set,
// each mark prints "startup-trace <step> <CLOCK_MONOTONIC in ns>" on standard output, which the timer
// lays against the moment it started the process. Without the variable a mark does nothing.
void mark(const char* step);

} // namespace qb::startuptrace
