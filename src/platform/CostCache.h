#pragma once

#include <QHash>
#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

namespace qb {

// A memory cache safe to use from any thread, bounded by an entry count and by a total cost. When a
// limit is exceeded the least recently used entries go first (a look-up counts as a use). An entry
// whose cost alone exceeds the cost limit is not kept, so one oversized value cannot flush the rest.
// Values are returned by copy; use implicitly shared types (QImage, QByteArray) for cheap copies.
template <typename Key, typename Value> class CostCache {
public:
    CostCache(qsizetype countLimit, qint64 totalCostLimit)
        : m_countLimit(countLimit)
        , m_totalCostLimit(totalCostLimit) {
        Q_ASSERT(countLimit > 0 && totalCostLimit > 0);
    }
    CostCache(const CostCache&) = delete;
    CostCache& operator=(const CostCache&) = delete;

    qsizetype countLimit() const { return m_countLimit; }
    qint64 totalCostLimit() const { return m_totalCostLimit; }

    std::optional<Value> object(const Key& key) const {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(key);
        if (it == m_entries.end()) {
            return std::nullopt;
        }
        m_useOrder.splice(m_useOrder.end(), m_useOrder, it->useOrderPosition);
        return it->value;
    }

    bool contains(const Key& key) const {
        std::lock_guard lock(m_mutex);
        return m_entries.contains(key);
    }

    // Stores the value, replacing any value under the key; a negative cost counts as 0.
    void insert(const Key& key, Value value, qint64 cost) {
        cost = std::max<qint64>(cost, 0);
        std::lock_guard lock(m_mutex);
        removeLocked(key);
        if (cost > m_totalCostLimit) {
            return;
        }
        m_useOrder.push_back(key);
        m_entries.insert(key, Entry{std::move(value), cost, std::prev(m_useOrder.end())});
        m_totalCost += cost;
        while (m_entries.size() > m_countLimit || m_totalCost > m_totalCostLimit) {
            removeLocked(m_useOrder.front());
        }
    }

    void remove(const Key& key) {
        std::lock_guard lock(m_mutex);
        removeLocked(key);
    }

    void clear() {
        std::lock_guard lock(m_mutex);
        m_entries.clear();
        m_useOrder.clear();
        m_totalCost = 0;
    }

    qsizetype count() const {
        std::lock_guard lock(m_mutex);
        return m_entries.size();
    }

    qint64 totalCost() const {
        std::lock_guard lock(m_mutex);
        return m_totalCost;
    }

private:
    struct Entry {
        Value value;
        qint64 cost = 0;
        typename std::list<Key>::iterator useOrderPosition;
    };

    void removeLocked(const Key& key) {
        const auto it = m_entries.find(key);
        if (it == m_entries.end()) {
            return;
        }
        m_totalCost -= it->cost;
        m_useOrder.erase(it->useOrderPosition);
        m_entries.erase(it);
    }

    const qsizetype m_countLimit;
    const qint64 m_totalCostLimit;
    mutable std::mutex m_mutex;
    QHash<Key, Entry> m_entries;
    mutable std::list<Key> m_useOrder; // least recently used first
    qint64 m_totalCost = 0;
};

} // namespace qb
