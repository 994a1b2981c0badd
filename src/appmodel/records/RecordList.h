/*
 * Holds a list of records and shows it to QML through a table of named getters. A role's number is
 * its position in that table, which roleNames() announces and data() reverses. setRecords() is the
 * only way to change the rows: it finds the differing middle by comparing with ==, overwrites what
 * it can and then removes or inserts the rest, so views keep their unchanged rows.
 */
#pragma once

#include "appmodel/records/RecordListModel.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace qb {

// A list model over QList<Record>, with one role per named getter.
template <typename Record> class RecordList : public RecordListModel {
public:
    using Getter = std::function<QVariant(const Record&)>;
    using Role = std::pair<QByteArray, Getter>;

    explicit RecordList(std::vector<Role> roles, QObject* parent = nullptr)
        : RecordListModel(parent)
        , m_roles(std::move(roles)) {}

    const QList<Record>& records() const { return m_records; }

    // Keeps the rows that stay the same at the start and the end, and signals only the span between.
    void setRecords(const QList<Record>& records) {
        qsizetype head = 0;
        const qsizetype shorter = std::min(m_records.size(), records.size());
        while (head < shorter && m_records[head] == records[head]) {
            ++head;
        }
        qsizetype tail = 0;
        // The bound keeps a row from counting in both head and tail. From [A, A] to [A, A, A] the
        // head is 2 and the tail 0, so one row is inserted at 2.
        while (tail < shorter - head &&
               m_records[m_records.size() - 1 - tail] == records[records.size() - 1 - tail]) {
            ++tail;
        }
        const qsizetype oldMiddle = m_records.size() - head - tail;
        const qsizetype newMiddle = records.size() - head - tail;
        // Rows present in both middles are overwritten in place. From [A, B, C, D] to [A, X, D]
        // head and tail are 1 and the middles 2 and 1, so row 1 changes and row 2 is removed.
        const qsizetype changed = std::min(oldMiddle, newMiddle);
        for (qsizetype i = 0; i < changed; ++i) {
            m_records[head + i] = records[head + i];
        }
        // With nothing overwritten the last index would lie before the first.
        if (changed > 0) {
            Q_EMIT dataChanged(index(int(head)), index(int(head + changed - 1)));
        }
        if (oldMiddle > newMiddle) {
            // Qt wants the begin call before the rows change and the end call after, with an
            // inclusive last row.
            beginRemoveRows({}, int(head + changed), int(head + oldMiddle - 1));
            m_records.remove(head + changed, oldMiddle - newMiddle);
            endRemoveRows();
        } else if (newMiddle > oldMiddle) {
            beginInsertRows({}, int(head + changed), int(head + newMiddle - 1));
            for (qsizetype i = changed; i < newMiddle; ++i) {
                // Going upwards puts each record at its final index and pushes the kept tail down.
                m_records.insert(head + i, records[head + i]);
            }
            endInsertRows();
        }
        if (oldMiddle != newMiddle) {
            Q_EMIT countChanged();
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // The list is flat, so a row has no children.
        return parent.isValid() ? 0 : int(m_records.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // Built-in roles such as Qt::DisplayRole lie below Qt::UserRole, come out negative and get
        // an empty value.
        const int column = role - Qt::UserRole;
        if (!index.isValid() || index.row() >= m_records.size() || column < 0 ||
            column >= int(m_roles.size())) {
            return {};
        }
        // The getter runs on every read, so a text that depends on the language is current once a
        // view reads again.
        return m_roles[column].second(m_records[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (int i = 0; i < int(m_roles.size()); ++i) {
            names.insert(Qt::UserRole + i, m_roles[i].first);
        }
        return names;
    }

private:
    std::vector<Role> m_roles;
    QList<Record> m_records;
};

} // namespace qb
