/*
 * Words the status messages for home colour and gradient changes. Each function builds a Chinese
 * and an English wording and lets AppLanguage::text return one of them. Nothing is stored or shown
 * here: the caller gets a finished string, so following a later language change takes another
 * call.
 */
#include "appmodel/home/HomeColorTexts.h"

namespace qb::homecolortexts {

QString switchedToSolid(const AppLanguage& language) {
    return language.text(QStringLiteral("主页已切回纯色换色。"),
                         QStringLiteral("Home has switched back to solid color application."));
}

QString switchedToGradient(const AppLanguage& language) {
    return language.text(
        QStringLiteral("主页已切到渐变上色，可先预览再应用。"),
        QStringLiteral("Home has switched to gradient application. Preview it first, then apply."));
}

QString switchedStyle(const AppLanguage& language, HomeGradientStyle style) {
    if (style == HomeGradientStyle::diffuse) {
        return language.text(QStringLiteral("主页已切到弥散渐变。"),
                             QStringLiteral("Home switched to diffuse gradients."));
    }
    return language.text(QStringLiteral("主页已切到双色渐变。"),
                         QStringLiteral("Home switched to two-color gradients."));
}

// The index counts from zero while the message counts from one: index 2 of a diffuse gradient
// gives "Updated the color 3 color."
QString updatedStop(const AppLanguage& language, HomeGradientStyle style, int index) {
    if (style == HomeGradientStyle::diffuse) {
        const QString number = QString::number(index + 1);
        return language.text(QStringLiteral("已更新第 %1 色。").arg(number),
                             QStringLiteral("Updated the color %1 color.").arg(number));
    }
    // Outside the diffuse style there are two names, so index 0 is left and any other index reads
    // as right.
    if (index == 0) {
        return language.text(QStringLiteral("已更新左色。"), QStringLiteral("Updated the left color."));
    }
    return language.text(QStringLiteral("已更新右色。"), QStringLiteral("Updated the right color."));
}

QString swappedColors(const AppLanguage& language) {
    return language.text(QStringLiteral("已交换左右颜色。"),
                         QStringLiteral("Swapped the left and right colors."));
}

QString broughtInPalette(const AppLanguage& language) {
    return language.text(QStringLiteral("已把当前配色带入渐变工作台。"),
                         QStringLiteral("The current palette has been brought into the gradient workbench."));
}

QString loadedTemplate(const AppLanguage& language, const std::optional<QString>& name) {
    // The presence test has to come first, because reading an absent optional is undefined.
    if (!name || name->isEmpty()) {
        return language.text(QStringLiteral("已载入推荐渐变。"),
                             QStringLiteral("Loaded the recommended gradient."));
    }
    // The same name goes into both wordings, so the caller must pass it already in the language
    // being shown.
    return language.text(QStringLiteral("已载入 ") + *name + QStringLiteral(" 渐变。"),
                         QStringLiteral("Loaded the ") + *name + QStringLiteral(" gradient."));
}

// In gradient mode the name is left out: the pick changes the base colour while the gradient
// stays, so the text points to the slots instead.
QString selectedSwatch(const AppLanguage& language, HomeColorApplicationMode mode, const QString& name) {
    if (mode == HomeColorApplicationMode::gradient) {
        return language.text(QStringLiteral("已切换当前主色；可点下方渐变色块替换颜色，或直接应用当前渐变。"),
                             QStringLiteral("Updated the current base color. Replace a gradient slot below, "
                                            "or apply the current gradient directly."));
    }
    return language.text(
        QStringLiteral("已切换到 ") + name + QStringLiteral("，接下来拖入文件夹就会应用这个颜色。"),
        QStringLiteral("Switched to ") + name + QStringLiteral(". Dropped folders will now use this color."));
}

// The hex text is inserted unchanged, so its form is up to the caller: "#FF8800" in solid mode
// gives "Switched to custom color #FF8800. Dropped folders will now use it."
QString selectedCustomColor(const AppLanguage& language, HomeColorApplicationMode mode, const QString& hex) {
    if (mode == HomeColorApplicationMode::gradient) {
        return language.text(
            QStringLiteral("已更新当前主色；可点下方渐变色块替换为 ") + hex + QStringLiteral("。"),
            QStringLiteral("Updated the current base color. Replace a gradient slot below with ") + hex +
                QStringLiteral("."));
    }
    return language.text(QStringLiteral("已切换到自定义颜色 ") + hex +
                             QStringLiteral("，接下来拖入文件夹就会应用这个颜色。"),
                         QStringLiteral("Switched to custom color ") + hex +
                             QStringLiteral(". Dropped folders will now use it."));
}

} // namespace qb::homecolortexts
