#pragma once

#include "appmodel/faces/AppModelSettingsFace.h"

namespace qb {

// Where the person is: the page shown, the action mode, the drop target and the recent folders.
class AppModelWorkspaceFace : public AppModelSettingsFace {
    Q_OBJECT
    Q_PROPERTY(QString currentPage READ currentPageText NOTIFY currentPageChanged)
    Q_PROPERTY(QString mode READ modeText WRITE setModeText NOTIFY modeChanged)
    Q_PROPERTY(bool isDropTargeted READ isDropTargeted WRITE setDropTargeted NOTIFY dropTargetedChanged)
    Q_PROPERTY(qb::RecordListModel* recentFolders READ recentFolderList CONSTANT)

public:
    WorkspaceState& workspace() { return m_parts.workspace; }
    const WorkspaceState& workspace() const { return m_parts.workspace; }
    bool isDropTargeted() const { return m_parts.workspace.isDropTargeted(); }
    void setDropTargeted(bool targeted) { m_parts.workspace.setDropTargeted(targeted); }

    // The page changes without animation; the page already shown changes nothing.
    void navigate(WorkspacePage page);
    Q_INVOKABLE void navigate(const QString& rawPage);

Q_SIGNALS:
    void currentPageChanged();
    void modeChanged();
    void dropTargetedChanged();

protected:
    using AppModelSettingsFace::AppModelSettingsFace;

private:
    QString currentPageText() const;
    QString modeText() const;
    void setModeText(const QString& raw);
    RecordListModel* recentFolderList() { return &m_parts.workspace.recentFolderList(); }
};

} // namespace qb
