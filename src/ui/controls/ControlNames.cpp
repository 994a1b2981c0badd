/*
 * Supplies the spoken names and hints of controls in Chinese or English, as the caller's flag
 * asks. No language is remembered, so a caller passes the flag each time and asks again after a
 * switch.
 */
#include "ui/controls/ControlNames.h"

namespace qb {
namespace {

QString pick(bool usesChinese, const char16_t* chinese, const char16_t* english) {
    return QString::fromUtf16(usesChinese ? chinese : english);
}

} // namespace

QString ControlNames::menu(bool usesChinese) {
    return pick(usesChinese, u"菜单", u"Menu");
}

QString ControlNames::passwordVisibility(bool isVisible, bool usesChinese) {
    // Names what a press will do, not the present state: a visible password gives "Hide Password".
    return isVisible ? pick(usesChinese, u"隐藏密码", u"Hide Password")
                     : pick(usesChinese, u"显示密码", u"Show Password");
}

QString ControlNames::remove(bool usesChinese) {
    return pick(usesChinese, u"删除", u"Delete");
}

QString ControlNames::resultLength(bool isUnfolded, bool usesChinese) {
    return isUnfolded ? pick(usesChinese, u"收起结果", u"Show Less of the Result")
                      : pick(usesChinese, u"显示完整结果", u"Show the Whole Result");
}

QString ControlNames::dismissResult(bool usesChinese) {
    return pick(usesChinese, u"关闭结果", u"Close the Result");
}

QString ControlNames::forItem(const QString& action, const QString& item, bool usesChinese) {
    if (item.isEmpty()) {
        return action;
    }
    // "Delete" and "Cat" give "Delete: Cat"; the Chinese colon is full-width and takes no space.
    // The action comes ready worded, so it should be in the same language as the flag.
    return action + (usesChinese ? QStringLiteral("：") : QStringLiteral(": ")) + item;
}

QString ControlNames::arrowKeysMove(bool usesChinese) {
    return pick(usesChinese, u"用方向键在这一组里移动，Tab 键跳出这一组。",
                u"Use the arrow keys to move within this group; Tab leaves it.");
}

} // namespace qb
