#pragma once

#include <atomic>

namespace qb {

// How many descriptors many holders together may keep open, whatever their number: of a long queue
// of batches, the first hold what they need ahead, the later ones only at their turn, and the
// process stays far within its limit of open files.
class DescriptorBudget {
public:
    explicit DescriptorBudget(int descriptors)
        : m_left(descriptors) {}
    DescriptorBudget(const DescriptorBudget&) = delete;
    DescriptorBudget& operator=(const DescriptorBudget&) = delete;

    // One descriptor more; false where none is left.
    bool take() {
        int left = m_left.load();
        while (left > 0 && !m_left.compare_exchange_weak(left, left - 1)) {
        }
        return left > 0;
    }
    void giveBack(int descriptors) { m_left.fetch_add(descriptors); }

private:
    std::atomic<int> m_left;
};

} // namespace qb
