/*
 * Holds the wording and symbol names of the home workbench controls as pure functions of the
 * language, the action mode and a few flags. HomeWorkbenchPresenter calls them while it builds its
 * maps and lists, so a change of language or mode shows when those are read again. Besides
 * translated text, the tile and card lists carry fixed keys that the presenter compares against,
 * and those must stay the same in both languages.
 */
#include "ui/home/workbench/HomeWorkbenchTexts.h"

#include "model/AppLanguage.h"
#include "model/WorkspacePageTitles.h"

namespace qb::workbenchtexts {

// "solid" and "gradient" are matched literally by the presenter's chooseMode and its selection
// test, so renaming one here means renaming it there. The presenter keeps this order for the
// tiles.
QList<ModeTile> modeTiles(const AppLanguage& language) {
    return {
        {QStringLiteral("solid"), language.text(QStringLiteral("纯色"), QStringLiteral("Solid")),
         language.text(QStringLiteral("单色快速上手"), QStringLiteral("Start with one base color")),
         QStringLiteral("swatchpalette")},
        {QStringLiteral("gradient"), language.text(QStringLiteral("渐变"), QStringLiteral("Gradient")),
         language.text(QStringLiteral("模板或自定义"), QStringLiteral("Preset or custom")),
         QStringLiteral("camera.filters")},
    };
}

// The ids are the destinations that openDestination tests for. Titles come from the shared
// workspace page titles instead of being spelled again here. Values are filled in by position: the
// empty fourth one leaves the detail blank and has to stay, or the symbol and the action would
// move up a place.
QList<ProgressItem> progressItems(const AppLanguage& language) {
    return {
        {QStringLiteral("templates"), title(WorkspacePage::templates, language),
         language.text(QStringLiteral("整套主题"), QStringLiteral("Full Themes")), QString(),
         QStringLiteral("square.grid.2x2"),
         language.text(QStringLiteral("打开模板馆"), QStringLiteral("Open Templates"))},
        {QStringLiteral("styleStudio"), title(WorkspacePage::styleStudio, language),
         language.text(QStringLiteral("局部精修"), QStringLiteral("Refine")), QString(),
         QStringLiteral("paintbrush.pointed"),
         language.text(QStringLiteral("打开样式页"), QStringLiteral("Open Style Studio"))},
    };
}

// Only restore is tested, so a mode other than restore gets the apply wording.
QString primaryActionTitle(const AppLanguage& language, ActionMode mode) {
    return mode == ActionMode::restore ? language.text(QStringLiteral("选择文件夹批量恢复"),
                                                       QStringLiteral("Choose Folders to Restore"))
                                       : language.text(QStringLiteral("选择文件夹批量应用"),
                                                       QStringLiteral("Choose Folders to Apply"));
}

QString primaryActionDetail(const AppLanguage& language, ActionMode mode) {
    return mode == ActionMode::restore
               ? language.text(QStringLiteral("移除自定义图标，不改文件夹内容"),
                               QStringLiteral("Removes custom icons without changing folder contents"))
               : language.text(QStringLiteral("支持拖入与批量处理"),
                               QStringLiteral("Supports drag-and-drop and batch processing"));
}

// Names what a press will do, not the mode in force: restore mode offers "Back to Color Mode", and
// colouring offers "Restore Original Icons".
QString modeToggleTitle(const AppLanguage& language, ActionMode mode) {
    return mode == ActionMode::restore
               ? language.text(QStringLiteral("返回上色模式"), QStringLiteral("Back to Color Mode"))
               : language.text(QStringLiteral("恢复原始图标"), QStringLiteral("Restore Original Icons"));
}

// Takes no mode, unlike the title, so the name stays the same whichever way the toggle stands.
QString modeToggleName(const AppLanguage& language) {
    return language.text(QStringLiteral("恢复原始图标模式"), QStringLiteral("Restore Original Icons Mode"));
}

QString modeToggleDetail(const AppLanguage& language, ActionMode mode) {
    return mode == ActionMode::restore
               ? language.text(QStringLiteral("恢复后可继续换色"),
                               QStringLiteral("Return to color editing after restoring"))
               : language.text(QStringLiteral("随时切回默认图标"),
                               QStringLiteral("Switch back to the default icon anytime"));
}

// Follows modeToggleTitle in showing the way out: the palette appears in restore mode, the
// backward arrow otherwise.
QString modeToggleSymbol(ActionMode mode) {
    return mode == ActionMode::restore ? QStringLiteral("paintpalette")
                                       : QStringLiteral("arrow.uturn.backward.circle");
}

// The visible title is a short word; saveButtonName gives the longer form that says it is the
// current colour. Both take the same flag and must be called with the same value to agree.
QString saveButtonTitle(const AppLanguage& language, bool isSaved) {
    return isSaved ? language.text(QStringLiteral("已收藏"), QStringLiteral("Saved"))
                   : language.text(QStringLiteral("收藏"), QStringLiteral("Save"));
}

QString saveButtonName(const AppLanguage& language, bool isSaved) {
    return isSaved ? language.text(QStringLiteral("当前颜色已收藏"), QStringLiteral("Current Color Saved"))
                   : language.text(QStringLiteral("收藏当前颜色"), QStringLiteral("Save the Current Color"));
}

// The filled heart marks a colour that is already saved, matching the "Saved" title.
QString saveButtonSymbol(bool isSaved) {
    return isSaved ? QStringLiteral("heart.fill") : QStringLiteral("heart");
}

// Words the card as an action, to edit the gradient colour or the tone, while selectedCardCaption
// below merely labels what is in force.
QString selectedCardName(const AppLanguage& language, bool isGradientActive) {
    return isGradientActive
               ? language.text(QStringLiteral("调整当前渐变颜色"),
                               QStringLiteral("Edit the Current Gradient Color"))
               : language.text(QStringLiteral("调整当前主色"), QStringLiteral("Edit the Current Tone"));
}

QString selectedCardCaption(const AppLanguage& language, bool isGradientActive) {
    return isGradientActive ? language.text(QStringLiteral("当前渐变"), QStringLiteral("Current Gradient"))
                            : language.text(QStringLiteral("当前主色"), QStringLiteral("Current Tone"));
}

// Chinese adds a measure word and English shows the bare number: 5 folders read "5 个" or "5". Zero
// is not treated specially.
QString recentFolderCount(const AppLanguage& language, int count) {
    return language.usesChinese() ? QStringLiteral("%1 个").arg(count) : QString::number(count);
}

} // namespace qb::workbenchtexts
