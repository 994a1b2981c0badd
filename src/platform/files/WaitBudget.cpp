/*
 * Keeps a balance of waiting time: callers ask next() before a wait and report its length to
 * spend().
 */
#include "platform/files/WaitBudget.h"

#include <algorithm>

namespace qb {

WaitBudget::WaitBudget(std::chrono::milliseconds total, std::chrono::milliseconds grace)
    : m_left(total)
    , m_grace(grace) {}

std::chrono::milliseconds WaitBudget::next() const {
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(m_left), m_grace);
}

void WaitBudget::spend(Clock::duration waited) {
    // Waiting 300 ms with 200 left leaves zero, not a debt.
    m_left = std::max(m_left - waited, Clock::duration::zero());
}

} // namespace qb
