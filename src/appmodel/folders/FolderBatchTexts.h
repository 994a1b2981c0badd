#pragma once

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

// "<folder name>：<message>" for every failed folder in order, joined by two spaces; empty when
// every folder succeeded.
QString failureStatus(const QList<ProcessedFolder>& outcomes);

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
