/*
 * Supplies the gradient card's wording in Chinese or English, picked by the AppLanguage passed in.
 * The per-stop functions turn zero-based indexes into titles, replaceHint wraps a title that is
 * already localized, and fixedTexts gathers the constant wording into one map. Nothing is cached,
 * so a caller gets the other language by calling again.
 */
#include "ui/home/gradient/HomeGradientTexts.h"

#include "model/AppLanguage.h"
#include "model/LinearGradientTemplates.h"

#include <cmath>

namespace qb::homegradienttexts {

// Two stops borrow the left-to-right slot titles whatever direction the gradient has, since no
// direction is passed in. Other counts number the stops as blooms: index 2 of 4 reads "Bloom 3".
QString fallbackChipTitle(const AppLanguage& language, int index, int count) {
    if (count == 2) {
        return lineargradienttemplates::slotTitle(index, HomeGradientDirection::leftToRight, language);
    }
    return bloomTitle(language, index);
}

// The index counts from zero and the shown number from one: index 0 gives "Bloom 1". The space
// before the number belongs to the translated prefix.
QString bloomTitle(const AppLanguage& language, int index) {
    return language.text(QStringLiteral("色团 "), QStringLiteral("Bloom ")) + QString::number(index + 1);
}

QString replaceHint(const AppLanguage& language, const QString& activeTitle) {
    return language.usesChinese() ? QStringLiteral("已选中 ") + activeTitle +
                                        QStringLiteral("：点右侧配色或上方最近使用即可替换。")
                                  : QStringLiteral("Selected ") + activeTitle +
                                        QStringLiteral(": click a palette or recent color to replace it.");
}

// The rounding has to come before the integer cast, which truncates: 0.29 * 100 lies slightly
// below 29 in binary floating point and would otherwise read "28%".
QString percentText(double fraction) {
    // std::round rounds halves away from zero.
    return QString::number(qint64(std::round(fraction * 100))) + QStringLiteral("%");
}

QVariantMap fixedTexts(const AppLanguage& language) {
    // The literals are narrow strings that hold Chinese, so they are decoded as UTF-8 explicitly.
    const auto t = [&](const char* chinese, const char* english) {
        return language.text(QString::fromUtf8(chinese), QString::fromUtf8(english));
    };
    return {
        {QStringLiteral("fixedHint"),
         t("选一个色位，再点颜色替换。", "Select a slot, then click a color to replace it.")},
        {QStringLiteral("direction"), t("方向", "Direction")},
        {QStringLiteral("vertical"), t("上下", "Vertical")},
        {QStringLiteral("horizontal"), t("左右", "Horizontal")},
        {QStringLiteral("style"), t("样式", "Style")},
        {QStringLiteral("linear"), t("双色", "Linear")},
        {QStringLiteral("diffuse"), t("弥散", "Diffuse")},
        {QStringLiteral("actions"), t("操作", "Actions")},
        {QStringLiteral("save"), t("收藏", "Save")},
        {QStringLiteral("saved"), t("已收藏", "Saved")},
        // What the save toggle does, for a screen reader: "Save" alone is also the Favourites page.
        {QStringLiteral("saveName"), t("收藏当前渐变", "Save the Current Gradient")},
        {QStringLiteral("unsaveName"), t("取消收藏当前渐变", "Remove the Current Gradient from Saved")},
        {QStringLiteral("distribution"), t("渐变比例", "Distribution")},
        {QStringLiteral("useFeaturedPalette"), t("带入焦点配色", "Use Featured Palette")},
        {QStringLiteral("editing"), t("替换中", "Editing")},
        {QStringLiteral("colorBlooms"), t("色团颜色", "Color Blooms")},
        {QStringLiteral("bloomSize"), t("晕染面积", "Bloom Size")},
        {QStringLiteral("diffuseFooter"), t("点任一颜色替换当前色团，再用滑杆微调晕染面积。",
                                            "Replace the active bloom with any color, then refine the spread "
                                            "with the sliders.")},
        {QStringLiteral("linearFooter"),
         t("点任一颜色替换当前高亮色位，再继续微调比例。",
           "Replace the highlighted stop with any color, then refine the balance.")},
    };
}

} // namespace qb::homegradienttexts
