#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>

// The lookups of a built-in table: an array of rows, each with a Latin-1 `id` and a `category`, and
// `resolve` making a row's value in the language in force. Values are made anew on every call.
namespace qb::builtintable {

template <typename Rows, typename Resolve>
using Resolved =
    std::decay_t<std::invoke_result_t<Resolve, decltype(*std::begin(std::declval<const Rows&>()))>>;

// Table order.
template <typename Rows, typename Resolve>
QList<Resolved<Rows, Resolve>> all(const Rows& rows, Resolve resolve) {
    QList<Resolved<Rows, Resolve>> values;
    for (const auto& row : rows) {
        values.append(resolve(row));
    }
    return values;
}

template <typename Rows, typename Category, typename Resolve>
QList<Resolved<Rows, Resolve>> inCategory(const Rows& rows, Category category, Resolve resolve) {
    QList<Resolved<Rows, Resolve>> values;
    for (const auto& row : rows) {
        if (row.category == category) {
            values.append(resolve(row));
        }
    }
    return values;
}

template <typename Rows, typename Resolve>
std::optional<Resolved<Rows, Resolve>> withID(const Rows& rows, const QString& id, Resolve resolve) {
    for (const auto& row : rows) {
        if (id == QLatin1String(row.id)) {
            return resolve(row);
        }
    }
    return std::nullopt;
}

template <typename Rows, typename Category> int categoryCount(const Rows& rows, Category category) {
    return int(std::count_if(std::begin(rows), std::end(rows),
                             [category](const auto& row) { return row.category == category; }));
}

// The id of the category's first row in table order.
template <typename Rows, typename Category>
std::optional<QString> firstID(const Rows& rows, Category category) {
    for (const auto& row : rows) {
        if (row.category == category) {
            return QString::fromLatin1(row.id);
        }
    }
    return std::nullopt;
}

} // namespace qb::builtintable
