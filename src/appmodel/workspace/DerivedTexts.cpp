/*
 * Builds display texts purely from the values passed in and keeps no state, so a caller has to ask
 * again when the mode, a count or the language changes. Where a text depends on the mode, early
 * returns settle the case from the broadest choice to the narrowest, and the language object picks
 * between the Chinese and English wording.
 */
#include "appmodel/workspace/DerivedTexts.h"

#include "model/AppLanguage.h"
#include "model/EnglishCount.h"

namespace qb::derivedtexts {

// Only the hex text is put in upper case, so ff8800 is shown as FF8800 while the name keeps its
// own case.
QString swatchBadge(const ColorSwatch& swatch, const AppLanguage& language) {
    return language.localizedSwatchName(swatch) + QStringLiteral(" · ") + swatch.hex.toUpper();
}

// Restore is tested first and wins over both home settings; the gradient style matters only when
// the home mode is not solid. Within each case the count decides between reporting a result and
// inviting a drop.
QString headline(ActionMode mode, HomeColorApplicationMode homeMode, HomeGradientStyle gradientStyle,
                 int successCount, const AppLanguage& language) {
    const QString n = QString::number(successCount);
    // English needs a singular and a plural noun, so it goes through englishCount. The Chinese
    // noun does not change with the number, and n is simply put into the sentence.
    const QString folders = englishCount(successCount, u"folder", u"folders");
    // A count of 0, which also stands for a batch where every folder failed, gives the invitation
    // to drop folders.
    const bool done = successCount > 0;
    if (mode == ActionMode::restore) {
        return done ? language.text(QStringLiteral("已恢复 ") + n + QStringLiteral(" 个文件夹的默认图标"),
                                    QStringLiteral("Restored the default icon on ") + folders)
                    : language.text(QStringLiteral("拖入文件夹，恢复默认图标"),
                                    QStringLiteral("Drop folders to restore the default icon"));
    }
    if (homeMode == HomeColorApplicationMode::solid) {
        return done ? language.text(QStringLiteral("已给 ") + n + QStringLiteral(" 个文件夹换色"),
                                    QStringLiteral("Updated the color on ") + folders)
                    : language.text(QStringLiteral("拖入文件夹，应用当前颜色"),
                                    QStringLiteral("Drop folders to apply the current color"));
    }
    if (gradientStyle == HomeGradientStyle::linear) {
        return done ? language.text(QStringLiteral("已给 ") + n + QStringLiteral(" 个文件夹应用渐变"),
                                    QStringLiteral("Applied the gradient to ") + folders)
                    : language.text(QStringLiteral("拖入文件夹，应用当前渐变"),
                                    QStringLiteral("Drop folders to apply the current gradient"));
    }
    // Any gradient style other than linear ends here, so a style added later would be worded as
    // diffuse until it gets its own branch.
    return done ? language.text(QStringLiteral("已给 ") + n + QStringLiteral(" 个文件夹应用弥散渐变"),
                                QStringLiteral("Applied the diffuse gradient to ") + folders)
                : language.text(QStringLiteral("拖入文件夹，应用当前弥散渐变"),
                                QStringLiteral("Drop folders to apply the current diffuse gradient"));
}

QString subtitle(const QString& statusMessage, ActionMode mode, HomeColorApplicationMode homeMode,
                 HomeGradientStyle gradientStyle, const AppLanguage& language) {
    // The message is returned as it stands, without translation; its language is up to whoever
    // made it.
    if (!statusMessage.isEmpty()) {
        return statusMessage;
    }
    if (mode == ActionMode::restore) {
        return language.text(
            QStringLiteral("恢复模式仅移除自定义图标，不影响文件夹内容。"),
            QStringLiteral("Restore mode removes only custom icons and does not affect folder "
                           "contents."));
    }
    if (homeMode == HomeColorApplicationMode::solid) {
        return language.text(QStringLiteral("主页换色已开放；拖入即可应用当前颜色，并支持批量处理与恢复。"),
                             QStringLiteral("Home color application is available. Drop folders to apply the "
                                            "current color, with batch processing and restore support."));
    }
    // Same order of cases as headline(), so the two lines describe the same mode.
    if (gradientStyle == HomeGradientStyle::linear) {
        return language.text(
            QStringLiteral("双色渐变支持方向和占比；中间过渡会更柔和，可先实时预览，再决定是否批量应用。"),
            QStringLiteral(
                "Two-color gradients support direction and balance, with a softer blend through the "
                "center. Preview it live before applying in batch."));
    }
    return language.text(QStringLiteral("弥散渐变支持多色晕染和面积调节；先看柔和预览，再决定是否批量应用。"),
                         QStringLiteral("Diffuse gradients support multi-color bloom and spread control. "
                                        "Preview the soft blend before applying in batch."));
}

QString decorationBadge(FolderDecorationOption decoration, int drawnStickerCount,
                        const AppLanguage& language) {
    // The sticker count is ignored here; it matters only for the emoji option.
    if (decoration != FolderDecorationOption::emoji) {
        return title(decoration, language);
    }
    // With 3 stickers the Chinese badge reads "3 个 Emoji". With none drawn, the general name below
    // is used in place of a zero.
    if (drawnStickerCount > 0) {
        return language.text(QString::number(drawnStickerCount) + QStringLiteral(" 个 Emoji"),
                             englishCount(drawnStickerCount, u"emoji icon", u"emoji icons"));
    }
    return language.text(QStringLiteral("Emoji 图标"), QStringLiteral("Emoji Icons"));
}

} // namespace qb::derivedtexts
