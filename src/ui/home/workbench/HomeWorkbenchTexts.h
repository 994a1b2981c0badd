#pragma once

#include "model/WorkspaceEnums.h"

#include <QList>
#include <QString>

namespace qb {

class AppLanguage;

// The fixed texts of the home workbench controls, in the language in force.
namespace workbenchtexts {

struct ModeTile {
    QString key; // "solid" or "gradient"
    QString title;
    QString subtitle;
    QString symbol;
};

struct ProgressItem {
    QString id; // the destination page: "templates" or "styleStudio"
    QString title;
    QString value;
    QString detail;
    QString symbol;
    // What the card does, for assistive tools: its heading shows in capitals.
    QString action;
};

// Solid first, then gradient.
QList<ModeTile> modeTiles(const AppLanguage& language);
// Templates first, then the Style Studio.
QList<ProgressItem> progressItems(const AppLanguage& language);

QString primaryActionTitle(const AppLanguage& language, ActionMode mode);
QString primaryActionDetail(const AppLanguage& language, ActionMode mode);
QString modeToggleTitle(const AppLanguage& language, ActionMode mode);
// The toggle as assistive tools hear it: one name in both modes, its state telling whether restoring
// is on.
QString modeToggleName(const AppLanguage& language);
QString modeToggleDetail(const AppLanguage& language, ActionMode mode);
QString modeToggleSymbol(ActionMode mode);

QString saveButtonTitle(const AppLanguage& language, bool isSaved);
// What a screen reader calls the save button: the title alone would be the Favourites page's name.
QString saveButtonName(const AppLanguage& language, bool isSaved);
QString saveButtonSymbol(bool isSaved);
// The card as assistive tools hear it, by what a click does: the colour panel on the colour edited.
QString selectedCardName(const AppLanguage& language, bool isGradientActive);
QString selectedCardCaption(const AppLanguage& language, bool isGradientActive);

// "3 个" in Chinese, "3" in English.
QString recentFolderCount(const AppLanguage& language, int count);

} // namespace workbenchtexts
} // namespace qb
