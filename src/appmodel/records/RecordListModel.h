#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>

namespace qb {

// The QML face of one list of records. Subclasses hold the rows; replacing the list signals only the
// rows that changed, so a view redraws one delegate rather than the page.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    // Every row again, for texts that follow the language in force.
    void refreshAll() {
        if (rowCount() > 0) {
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
        }
    }

Q_SIGNALS:
    void countChanged();
};

} // namespace qb
