#pragma once

#include <functional>

namespace qb {

// Runs `work` on a thread of its own and returns when it is done. Meanwhile the GUI thread goes on
// painting and running its timers, but takes no user input, so nothing the person does can start
// another change before this one is over. Off the GUI thread, or without an application, `work`
// simply runs here.
void runKeepingWindowPainted(const std::function<void()>& work);

} // namespace qb
