#pragma once

#include "appmodel/folders/FolderBatchLook.h"
#include "appmodel/folders/ProcessedFolder.h"
#include "appmodel/records/RecordList.h"
#include "model/WorkspaceEnums.h"

#include <QList>
#include <QObject>

namespace qb {

class AppLanguage;

// The page shown, whether folder actions colour or restore, the drop highlight, and the outcome of the
// last batch. None of it is stored.
class WorkspaceState : public QObject {
    Q_OBJECT
public:
    explicit WorkspaceState(QObject* parent = nullptr);

    WorkspacePage currentPage() const { return m_page; }
    ActionMode mode() const { return m_mode; }
    bool isDropTargeted() const { return m_isDropTargeted; }
    const QList<ProcessedFolder>& recentFolders() const { return m_recentFolders.records(); }
    RecordList<ProcessedFolder>& recentFolderList() { return m_recentFolders; }
    // The folders of the last batch that succeeded, when that batch put on the given look; otherwise
    // 0, so a text about a gradient never counts a batch that put on a solid colour, and so on.
    int successfulFolderCount(FolderBatchLook look) const;

    void setCurrentPage(WorkspacePage page);
    void setMode(ActionMode mode);
    void setDropTargeted(bool targeted);
    // Every batch replaces the whole list.
    void setRecentFolders(const QList<ProcessedFolder>& folders, FolderBatchLook look);
    // The language changed: each folder's failure is said in the new one.
    void sayRecentFoldersIn(const AppLanguage& language);

Q_SIGNALS:
    void currentPageChanged();
    void modeChanged();
    void dropTargetedChanged();
    void recentFoldersChanged();

private:
    WorkspacePage m_page = WorkspacePage::home;
    ActionMode m_mode = ActionMode::colorize;
    bool m_isDropTargeted = false;
    RecordList<ProcessedFolder> m_recentFolders;
    FolderBatchLook m_lastBatchLook = FolderBatchLook::other;
};

} // namespace qb
