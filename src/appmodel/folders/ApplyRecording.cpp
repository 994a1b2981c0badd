/*
 * Turns a finished batch into the steps its recent lists need and into a success message in
 * Chinese or English. It changes no list itself: the steps are plain values that the caller
 * carries out in order. Steps and message each have a payload form, and a page form for a batch
 * that had no payload and is described by the page state alone.
 */
#include "appmodel/folders/ApplyRecording.h"

#include "appmodel/folders/RecentApplicationLists.h"
#include "model/AppLanguage.h"
#include "model/EnglishCount.h"

#include <ranges>

namespace qb::applyrecording {
namespace {

template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };

// The English count, with the noun in the singular or plural form.
QString folders(int count) {
    return englishCount(count, u"folder", u"folders");
}

// Both lists end up beginning with the gradient's first colour.
void recordGradientColors(QList<Step>& steps, const HomeGradientConfiguration& configuration) {
    const QList<ColorSwatch>& swatches = configuration.swatches;
    // Goes backwards because the swatch recorded last ends up first in its list. Colours A, B, C
    // give the steps C, B, A, once for the used list and then once for the applied list.
    for (const ColorSwatch& swatch : std::views::reverse(swatches)) {
        steps.append(UsedSwatch{swatch});
    }
    for (const ColorSwatch& swatch : std::views::reverse(swatches)) {
        steps.append(AppliedSwatch{swatch});
    }
}

// `name` as it shows in the language in force.
QString appliedMessage(const QString& name, int count, const AppLanguage& language) {
    // The Chinese text takes the bare number, since its noun does not change; the English one goes
    // through folders().
    const QString n = QString::number(count);
    return language.text(QStringLiteral("已成功把 ") + name + QStringLiteral(" 批量应用到 ") + n +
                             QStringLiteral(" 个文件夹。"),
                         QStringLiteral("Applied ") + name + QStringLiteral(" to ") + folders(count) +
                             QStringLiteral(" in a batch."));
}

QString swatchMessage(const ColorSwatch& swatch, int count, const AppLanguage& language) {
    return appliedMessage(language.localizedSwatchName(swatch), count, language);
}

StyleRecord draftStyleRecord(const PageApplyState& state) {
    // The gradient is recorded only with the default folder shape, and sanitised first. With
    // another shape the record gets none, even while the draft still holds one.
    std::optional<HomeGradientConfiguration> gradient;
    if (state.selectedShape == FolderShapeOption::defaultFolder && state.styleDraftGradientConfiguration) {
        gradient = state.styleDraftGradientConfiguration->sanitized(state.presetSwatches);
    }
    return {recentlists::makeStyleRecord(state.styleDraftSwatch, gradient, state.selectedShape,
                                         state.selectedMaterial, state.selectedBorder,
                                         state.selectedDecoration, state.presetSwatches)};
}

} // namespace

QList<Step> forPayload(const FolderApplyPayload& payload, int successCount,
                       const QList<ColorSwatch>& presetSwatches) {
    QList<Step> steps;
    if (successCount <= 0) {
        return steps;
    }
    // Steps are appended in the order they are to run. A saved gradient of colours A and B gives
    // six: used B, used A, applied B, applied A, the gradient record, and the touch of its preset.
    std::visit(Overloaded{
                   [&](const ColorSwatch& swatch) { steps << UsedSwatch{swatch} << AppliedSwatch{swatch}; },
                   [&](const FolderApplyPayload::Gradient& gradient) {
                       recordGradientColors(steps, gradient.configuration);
                       steps << GradientRecord{gradient.configuration, gradient.name};
                       // Only a gradient from the saved list has an id to touch; for others the
                       // gradient record is the last step.
                       if (gradient.presetID) {
                           steps << TouchSavedGradient{*gradient.presetID};
                       }
                   },
                   [&](const FolderStyleBatchPayload& style) {
                       // Takes the options as saved, not style.configuration, which is only the
                       // drawable form.
                       steps << StyleRecord{recentlists::makeStyleRecord(
                           style.swatch, style.gradientConfiguration, style.shape, style.material,
                           style.border, style.decoration, presetSwatches)};
                   },
                   [&](const FolderApplyPayload::EmojiAsset& asset) {
                       // An asset without a recent icon adds no step, so a successful batch can
                       // still record nothing.
                       if (asset.recentIcon) {
                           steps << EmojiIcon{*asset.recentIcon};
                       }
                   },
               },
               payload.value);
    return steps;
}

QList<Step> forPage(const PageApplyState& state) {
    QList<Step> steps;
    // Restoring puts no look on a folder. This comes before the switch because the page may still
    // hold a selection that was not applied.
    if (state.mode == ActionMode::restore) {
        return steps;
    }
    // There is no default case, so a compiler that checks enum switches can point here when a page
    // is added.
    switch (state.currentPage) {
    case WorkspacePage::templates:
        if (state.selectedEmojiIcon) {
            steps << EmojiIcon{*state.selectedEmojiIcon};
        }
        break;
    case WorkspacePage::styleStudio:
        steps << draftStyleRecord(state);
        break;
    case WorkspacePage::home:
        if (state.homeColorApplicationMode == HomeColorApplicationMode::gradient) {
            recordGradientColors(steps, state.homeGradientConfiguration);
            // The page state gives no name for this gradient, so one is made from the gradient
            // itself.
            steps << GradientRecord{state.homeGradientConfiguration, std::nullopt};
        } else {
            steps << UsedSwatch{state.activeApplySwatch()} << AppliedSwatch{state.activeApplySwatch()};
        }
        break;
    // These pages add no steps, although myAssets can put an image on folders.
    case WorkspacePage::myAssets:
    case WorkspacePage::favorites:
        break;
    }
    return steps;
}

QString successMessage(const FolderApplyPayload& payload, int count, const AppLanguage& language) {
    const QString n = QString::number(count);
    return std::visit(
        Overloaded{
            [&](const ColorSwatch& swatch) { return swatchMessage(swatch, count, language); },
            [&](const FolderApplyPayload::Gradient& gradient) {
                return appliedMessage(language.localizedGradientName(gradient.name, gradient.configuration),
                                      count, language);
            },
            [&](const FolderStyleBatchPayload& style) {
                // The same test as in applyimage::forPayload, so the text speaks of a gradient
                // only when one was drawn. A style with a gradient but another shape gets the
                // plain wording.
                if (style.gradientConfiguration && style.configuration.usesSystemShape) {
                    return language.text(
                        QStringLiteral("已成功把 ") + style.name + QStringLiteral(" 渐变样式批量应用到 ") +
                            n + QStringLiteral(" 个文件夹。"),
                        QStringLiteral("Applied the ") + style.name + QStringLiteral(" gradient style to ") +
                            folders(count) + QStringLiteral(" in a batch."));
                }
                return appliedMessage(style.name, count, language);
            },
            [&](const FolderApplyPayload::EmojiAsset& asset) {
                return appliedMessage(asset.name, count, language);
            },
        },
        payload.value);
}

// Apart from restoring, this tests the same pages and selections as applyimage::forPage, so the
// message names what was drawn. A change to the conditions in one must be made in the other.
QString pageSuccessMessage(const PageApplyState& state, int count, const AppLanguage& language) {
    const QString n = QString::number(count);
    // The mode is tested before the page, since a restore applies nothing the page shows. The
    // English text has "icon" for a count of 1 and "icons" otherwise.
    if (state.mode == ActionMode::restore) {
        return language.text(QStringLiteral("已成功批量恢复 ") + n + QStringLiteral(" 个文件夹的原始图标。"),
                             (count == 1 ? QStringLiteral("Restored the original icon for ")
                                         : QStringLiteral("Restored original icons for ")) +
                                 folders(count) + QStringLiteral(" in a batch."));
    }
    if (state.currentPage == WorkspacePage::templates && state.selectedEmojiIcon) {
        return appliedMessage(state.selectedEmojiIcon->title, count, language);
    }
    if (state.currentPage == WorkspacePage::myAssets && state.selectedCustomAsset) {
        // The asset's title goes through the language first, while the emoji title above is used
        // as it stands. The wording is separate too: the English text ends without "in a batch".
        const QString title = language.localizedAssetTitle(state.selectedCustomAsset->title);
        return language.text(QStringLiteral("已把 ") + title + QStringLiteral(" 批量应用到 ") + n +
                                 QStringLiteral(" 个文件夹。"),
                             QStringLiteral("Applied ") + title + QStringLiteral(" to ") + folders(count) +
                                 QLatin1Char('.'));
    }
    if (state.currentPage == WorkspacePage::styleStudio && state.isStyleDefaultGradientActive()) {
        return language.text(QStringLiteral("已成功把当前渐变样式批量应用到 ") + n +
                                 QStringLiteral(" 个文件夹。"),
                             QStringLiteral("Applied the current gradient style to ") + folders(count) +
                                 QStringLiteral(" in a batch."));
    }
    if (state.currentPage == WorkspacePage::home &&
        state.homeColorApplicationMode == HomeColorApplicationMode::gradient) {
        return language.text(QStringLiteral("已成功把当前渐变批量应用到 ") + n +
                                 QStringLiteral(" 个文件夹。"),
                             QStringLiteral("Applied the current gradient to ") + folders(count) +
                                 QStringLiteral(" in a batch."));
    }
    // Reached by home outside gradient mode, the style studio without an active gradient,
    // favorites, and templates or myAssets with nothing selected.
    return swatchMessage(state.activeApplySwatch(), count, language);
}

} // namespace qb::applyrecording
