/*
 * Holds the page, mode, drop highlight and last batch, and announces changes by signal. The three
 * simple setters stay silent when the value is unchanged, while a new batch is announced every
 * time. The batch's look is stored with its folders, so successes are counted only for the look
 * they belong to.
 */
#include "appmodel/workspace/WorkspaceState.h"

#include "appmodel/folders/FolderBatchTexts.h"
#include "appmodel/records/RecordRoles.h"

#include <QFileInfo>
#include <algorithm>

namespace qb {
namespace {

std::vector<RecordList<ProcessedFolder>::Role> processedFolderRoles() {
    using F = ProcessedFolder;
    // The name is the last part of the local path: /home/me/Photos gives Photos. A folder without
    // a failure message gives an empty text.
    return {
        {"folderID", [](const F& f) { return recordroles::uuidText(f.id); }},
        {"name", [](const F& f) { return QVariant(QFileInfo(f.url.toLocalFile()).fileName()); }},
        {"path", [](const F& f) { return QVariant(f.url.toLocalFile()); }},
        {"succeeded", [](const F& f) { return QVariant(f.succeeded()); }},
        {"message", [](const F& f) { return QVariant(f.failureMessage.value_or(QString())); }},
    };
}

} // namespace

WorkspaceState::WorkspaceState(QObject* parent)
    : QObject(parent)
    , m_recentFolders(processedFolderRoles()) {}

int WorkspaceState::successfulFolderCount(FolderBatchLook look) const {
    if (look != m_lastBatchLook) {
        return 0;
    }
    return int(std::count_if(recentFolders().begin(), recentFolders().end(),
                             [](const ProcessedFolder& folder) { return folder.succeeded(); }));
}

void WorkspaceState::setCurrentPage(WorkspacePage page) {
    if (page != m_page) {
        m_page = page;
        Q_EMIT currentPageChanged();
    }
}

void WorkspaceState::setMode(ActionMode mode) {
    if (mode != m_mode) {
        m_mode = mode;
        Q_EMIT modeChanged();
    }
}

void WorkspaceState::setDropTargeted(bool targeted) {
    if (targeted != m_isDropTargeted) {
        m_isDropTargeted = targeted;
        Q_EMIT dropTargetedChanged();
    }
}

void WorkspaceState::setRecentFolders(const QList<ProcessedFolder>& folders, FolderBatchLook look) {
    // Set before the list and the signal, so whoever reacts to either counts successes against the
    // right look.
    m_lastBatchLook = look;
    m_recentFolders.setRecords(folders);
    Q_EMIT recentFoldersChanged();
}

void WorkspaceState::sayRecentFoldersIn(const AppLanguage& language) {
    // Replaces only the records: the look stays, and recentFoldersChanged is not emitted.
    m_recentFolders.setRecords(folderbatch::wordedIn(recentFolders(), language));
}

} // namespace qb
