#pragma once

#include "appmodel/folders/FolderURLCleaning.h"
#include "appmodel/folders/MovedFolder.h"
#include "appmodel/folders/ProcessedFolder.h"
#include "appmodel/folders/StartMendingReport.h"
#include "model/WorkspaceEnums.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace qb {

class AppLanguage;

// The status texts of the folder apply workflow.
namespace folderbatch {

// The shortest time a batch's result stays, a success's as much as a failure's.
inline constexpr double kApplyStatusSeconds = 5.0;

// The sentences of one result, as each language sets them: a space after an English full stop, none
// after a Chinese one.
QString sentences(const QStringList& parts, const AppLanguage& language);
// A folder's name (or the names of several) and what happened to it: "Locked: <cause>" in English,
// "Locked：<cause>" in Chinese.
QString namedCause(const QString& names, const QString& cause, const AppLanguage& language);
// The outcomes with each failure that came from a folder change said in the language in force.
QList<ProcessedFolder> wordedIn(QList<ProcessedFolder> outcomes, const AppLanguage& language);
// What failed: each cause once, after the names of its folders (the first three, and how many
// more), in the order the causes came. Empty when every folder succeeded.
QString failureStatus(const QList<ProcessedFolder>& outcomes, const AppLanguage& language);
// The whole result of a batch: what was done (`doneMessage`, empty where nothing was), then, where
// some folders failed, how many were not changed (those changed anyway are not counted) and why
// (failureStatus).
QString batchResult(const QString& doneMessage, const QList<ProcessedFolder>& outcomes,
                    const AppLanguage& language);
// How long a batch's result stays: long enough to read it, never shorter than a success's
// kApplyStatusSeconds, and at most a minute.
double resultSeconds(const QString& text);
// Where the batch followed symlinks, which folders got the icon (or lost ours) in their place; empty
// where it followed none.
QString followedLinksText(const QList<folderurls::FollowedLink>& links, FolderBatchKind kind,
                          const AppLanguage& language);
// Folders that moved while the batch changed them, and that they have its result where they are now;
// empty where none moved.
QString movedFoldersText(const QList<MovedFolder>& moved, FolderBatchKind kind, const AppLanguage& language);
// Folders that waited for the file manager's metadata service are through, each done.
QString waitingFinishedText(qsizetype count, const AppLanguage& language);
// What the start did with the folders earlier runs left unfinished: how many it finished, how many
// wait and for what (their drive, the folder they were in, access to them, the file manager's
// services or its metadata service), and what it gave up (folders gone, by name, or out of reach too
// long, journals that could not be read whole); empty where it has nothing to tell.
QString startMendingText(const StartMendingReport& report, const AppLanguage& language);
// Folders an earlier session left that still wait for the file manager's services (gvfs's main
// daemon, `forDaemon`) or its metadata service, after others were finished; empty where none waits.
QString stillWaitingText(qsizetype count, bool forDaemon, const AppLanguage& language);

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
