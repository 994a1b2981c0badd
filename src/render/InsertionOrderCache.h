#pragma once

#include <QHash>
#include <QList>

namespace qb {

// A bounded map that forgets its oldest stored key first. Reading an entry never changes the order,
// so this is not least-recently-used: only storing a key (again) moves it to the end.
template <typename Key, typename Value> class InsertionOrderCache {
public:
    explicit InsertionOrderCache(qsizetype limit)
        : m_limit(limit) {}

    qsizetype limit() const { return m_limit; }
    qsizetype size() const { return m_values.size(); }
    bool contains(const Key& key) const { return m_values.contains(key); }
    // Oldest first.
    const QList<Key>& keysInInsertionOrder() const { return m_order; }

    // The stored value, or null; the entry keeps its place.
    const Value* find(const Key& key) const {
        const auto found = m_values.constFind(key);
        return found == m_values.cend() ? nullptr : &found.value();
    }

    void insert(const Key& key, Value value) {
        m_values.insert(key, std::move(value));
        m_order.removeAll(key);
        m_order.append(key);
        while (m_order.size() > m_limit) {
            m_values.remove(m_order.takeFirst());
        }
    }

private:
    qsizetype m_limit;
    QHash<Key, Value> m_values;
    QList<Key> m_order;
};

} // namespace qb
