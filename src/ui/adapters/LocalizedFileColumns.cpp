/*
 * Rewords the size and date cells of a file system model on their way to a view, taking the raw
 * size and time from the model instead of translating its finished text.
 */
#include "ui/adapters/LocalizedFileColumns.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace qb {

QVariant LocalizedFileColumns::data(const QModelIndex& index, int role) const {
    const QVariant given = QIdentityProxyModel::data(index, role);
    auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Folders show no size; Qt's empty cells stay empty.
    if (role != Qt::DisplayRole || !files || given.toString().isEmpty()) {
        return given;
    }
    // size() and lastModified() need an index of the file system model itself, not the proxy's.
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case kSizeColumn:
        return QLocale().formattedDataSize(files->size(source));
    case kDateColumn:
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        return given;
    }
}

} // namespace qb
