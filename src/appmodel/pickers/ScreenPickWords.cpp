/*
 * Chooses each text of the picking window from a Chinese and English pair at the time of the call,
 * so a language change needs a new call; colorAt keeps its %1 for the window to fill in.
 */
#include "appmodel/pickers/ScreenPickWords.h"

#include "model/AppLanguage.h"

namespace qb {

ScreenPickWording screenPickWording(const AppLanguage& language) {
    return {
        .title = language.text(QStringLiteral("从屏幕取色"), QStringLiteral("Pick a Color from the Screen")),
        .instructions = language.text(
            QStringLiteral("用指针或方向键移到要取的颜色上（按住 Shift 每次移动更多），然后单击或按 "
                           "Enter 取色。按 Esc 取消。"),
            QStringLiteral("Move the pointer or the arrow keys to the color (hold Shift for larger "
                           "steps), then click or press Enter to pick it. Escape cancels.")),
        .colorAt =
            language.text(QStringLiteral("取色点的颜色：%1"), QStringLiteral("Color at the pick point: %1"))};
}

} // namespace qb
