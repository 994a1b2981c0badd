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
    return isVisible ? pick(usesChinese, u"隐藏密码", u"Hide Password")
                     : pick(usesChinese, u"显示密码", u"Show Password");
}

QString ControlNames::remove(bool usesChinese) {
    return pick(usesChinese, u"删除", u"Delete");
}

} // namespace qb
