#pragma once

#include <QList>
#include <algorithm>

namespace qb::recentlist {

// The one rule of every recent list: entries that are the same as the new one leave, the new one goes
// to the front, and the list is cut to `limit`.
template <typename T, typename Same>
QList<T> withNewestFirst(QList<T> list, const T& newest, Same same, qsizetype limit) {
    list.removeIf([&](const T& entry) { return same(entry, newest); });
    list.prepend(newest);
    if (list.size() > limit) {
        list.resize(limit);
    }
    return list;
}

template <typename T> QList<T> withNewestFirst(QList<T> list, const T& newest, qsizetype limit) {
    return withNewestFirst(std::move(list), newest, std::equal_to<T>(), limit);
}

// Every entry for which `matches` holds leaves.
template <typename T, typename Matches> QList<T> without(QList<T> list, Matches matches) {
    list.removeIf(matches);
    return list;
}

} // namespace qb::recentlist
