#pragma once

#include <chrono>

namespace qb {

// How long one batch may wait, in all, for something another program holds (a folder's lock, the
// theme folder's lock): the first long wait uses up the budget, and every later one only gets a
// short grace, enough for a writer of ours that lets go within moments. Used from one thread.
class WaitBudget {
public:
    using Clock = std::chrono::steady_clock;

    WaitBudget(std::chrono::milliseconds total, std::chrono::milliseconds grace);

    // How long the next wait may take.
    std::chrono::milliseconds next() const;
    void spend(Clock::duration waited);

private:
    Clock::duration m_left;
    std::chrono::milliseconds m_grace;
};

} // namespace qb
