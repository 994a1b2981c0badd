#pragma once

#include "appmodel/folders/FolderURLCleaning.h"
#include "appmodel/folders/MovedFolder.h"
#include "appmodel/folders/ProcessedFolder.h"
#include "model/WorkspaceEnums.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace qb {

class AppLanguage;

// The status texts of the folder apply workflow.
namespace folderbatch {

inline constexpr double kShortStatusSeconds = 3.0;
inline constexpr double kApplyStatusSeconds = 5.0;

// What failed, each message once: "<folder name>：<message>" for one folder; "3 folders：<message>"
// where several failed for one cause; where causes differ, each cause once after the names of its
// folders (the first few, and how many more), in the order the causes came, joined by two spaces.
// Empty when every folder succeeded.
QString failureStatus(const QList<ProcessedFolder>& outcomes, const AppLanguage& language);
// Where the batch followed symlinks, which folders got the icon (or lost ours) in their place; empty
// where it followed none.
QString followedLinksText(const QList<folderurls::FollowedLink>& links, FolderBatchKind kind,
                          const AppLanguage& language);
// Folders that moved while the batch changed them, and that they have its result where they are now;
// empty where none moved.
QString movedFoldersText(const QList<MovedFolder>& moved, FolderBatchKind kind, const AppLanguage& language);
// Folders that waited for the file manager's metadata service are through, each done.
QString waitingFinishedText(qsizetype count, const AppLanguage& language);

// The success message followed by the hint to click the folder when the desktop has not redrawn it.
QString applyStatus(const QString& successMessage, const AppLanguage& language);
// The standing advice beside the places that put icons on folders.
QString refreshAdvice(const AppLanguage& language);

// Nothing in a drop was a file.
QString noDroppedFilesText(const AppLanguage& language);
// No folder was left after cleaning.
QString noFoldersText(const AppLanguage& language);

// After the action mode changed; the colour mode says what colouring applies.
QString modeSwitchedText(ActionMode newMode, HomeColorApplicationMode homeColorMode,
                         const AppLanguage& language);
QString noCustomAssetSelectedText(const AppLanguage& language);
QString themeWithoutCoverIconText(const AppLanguage& language);
// The name of a theme's cover icon in a success message.
QString coverIconName(const QString& themeTitle, const AppLanguage& language);
} // namespace folderbatch
} // namespace qb
