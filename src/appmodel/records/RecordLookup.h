#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace qb {

// The record whose id is `id` (as the interface passes it, in text), if the list has one.
template <typename Record>
std::optional<Record> recordWithID(const QList<Record>& records, const QString& id) {
    const QUuid wanted = QUuid::fromString(id);
    if (wanted.isNull()) {
        return std::nullopt;
    }
    for (const Record& record : records) {
        if (record.id == wanted) {
            return record;
        }
    }
    return std::nullopt;
}

} // namespace qb
