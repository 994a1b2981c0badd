#pragma once

#include <QIdentityProxyModel>

namespace qb {

// The file views of Qt's own file dialog with their size and date columns worded in the default
// locale, which follows the window's language; Qt words them in the system's locale. The other
// columns pass through as Qt gives them.
class LocalizedFileColumns : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of the file system model that file dialogs show.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace qb
