/*
 * Turns saved styles, gradients, swatches and emoji items into QVariantMaps of finished texts,
 * colours and paths for cards to show. For a kit or a recent style, displayedStyleGradient() first
 * decides whether a gradient shows at all; that one result then feeds both the summary text and
 * withGradient(), so the two agree. Nothing is kept between calls, so texts follow the language
 * passed in each time.
 */
#include "ui/favorites/FavoriteCardValues.h"

#include "appmodel/records/RecordRoles.h"
#include "model/AppLanguage.h"
#include "model/Color.h"
#include "model/EnglishCount.h"
#include "model/FolderStyleOptions.h"
#include "render/shapes/ShapePalette.h"

#include <QStringList>

namespace qb::favoritecards {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString kSeparator = u" · "_s;

// Both keys are set in either case, so a reader need not test for them: with no gradient,
// hasGradient is false and gradient is an empty map.
QVariantMap withGradient(QVariantMap values, const std::optional<HomeGradientConfiguration>& gradient) {
    values.insert(u"hasGradient"_s, gradient.has_value());
    values.insert(u"gradient"_s, gradient ? gradient->toJson().toVariantMap() : QVariantMap());
    return values;
}

} // namespace

std::optional<HomeGradientConfiguration>
displayedStyleGradient(FolderShapeOption shape, const std::optional<HomeGradientConfiguration>& stored) {
    // A gradient shows only on the default folder shape. With another shape the stored one is left
    // out of the result but stays untouched in its record.
    if (shape != FolderShapeOption::defaultFolder || !stored) {
        return std::nullopt;
    }
    return stored->sanitized(HomeGradientConfiguration::defaultSwatches());
}

QString primarySummary(FolderShapeOption shape, FolderMaterialOption material, const AppLanguage& language) {
    QString summary = title(shape, language);
    if (material != FolderMaterialOption::none) {
        summary += kSeparator + title(material, language);
    }
    return summary;
}

QString secondarySummary(const std::optional<HomeGradientConfiguration>& displayedGradient,
                         FolderBorderOption border, FolderDecorationOption decoration,
                         const AppLanguage& language) {
    QStringList details;
    if (border != FolderBorderOption::none) {
        details << title(border, language);
    }
    if (decoration != FolderDecorationOption::none) {
        details << title(decoration, language);
    }
    // Handled last but prepended, so the gradient's badge leads, followed by border and
    // decoration.
    if (displayedGradient) {
        details.prepend(displayedGradient->localizedBadgeText(language));
    }
    // A style with no gradient, border or decoration still gets a line of text rather than an
    // empty one.
    if (details.isEmpty()) {
        return language.text(u"基础样式"_s, u"Base Style"_s);
    }
    return details.join(kSeparator);
}

QVariantMap styleKit(const StyleKitPreset& kit, const AppLanguage& language) {
    const auto gradient = displayedStyleGradient(kit.shape, kit.gradientConfiguration);
    // A kit whose hex text does not parse falls back to pink, unlike recent styles and swatches,
    // which fall back to blue.
    const Color color = Color::fromHex(kit.colorHex).value_or(palette::systemPink());
    return withGradient(
        {{u"id"_s, recordroles::uuidText(kit.id)},
         {u"title"_s, language.localizedKitName(kit.name)},
         {u"topSummary"_s, primarySummary(kit.shape, kit.material, language)},
         {u"bottomSummary"_s, secondarySummary(gradient, kit.border, kit.decoration, language)},
         {u"color"_s, color.toQColor()}},
        gradient);
}

QVariantMap recentStyle(const RecentStyleRecord& record, const AppLanguage& language) {
    const auto gradient = displayedStyleGradient(record.shape, record.gradientConfiguration);
    return withGradient(
        {{u"id"_s, recordroles::uuidText(record.id)},
         {u"primarySummary"_s, primarySummary(record.shape, record.material, language)},
         {u"secondarySummary"_s, secondarySummary(gradient, record.border, record.decoration, language)},
         {u"color"_s, colorFromHexOrSystemBlue(record.colorHex).toQColor()}},
        gradient);
}

QVariantMap gradient(const QUuid& id, const QString& name, const HomeGradientConfiguration& configuration,
                     const AppLanguage& language) {
    // Name, badge, summary and gradient data all come from this sanitized copy, so the texts
    // describe the gradient that is handed out.
    const HomeGradientConfiguration shown =
        configuration.sanitized(HomeGradientConfiguration::defaultSwatches());
    return {{u"id"_s, recordroles::uuidText(id)},
            {u"name"_s, language.localizedGradientName(name, shown)},
            {u"badge"_s, shown.localizedBadgeText(language)},
            {u"summary"_s, shown.localizedPresetSummary(language)},
            {u"gradient"_s, shown.toJson().toVariantMap()}};
}

QVariantMap swatch(const ColorSwatch& swatch) {
    return {{u"id"_s, swatch.id()},
            {u"hexText"_s, swatch.hex.toUpper()},
            {u"color"_s, colorFromHexOrSystemBlue(swatch.hex).toQColor()}};
}

QVariantMap emojiIcon(const EmojiThemeIcon& icon, const std::optional<EmojiThemeCategory>& theme,
                      const AppLanguage& language) {
    // The theme is optional; without one, its name is looked up from the icon's category id.
    return {{u"id"_s, icon.id},
            {u"title"_s, icon.title},
            {u"imagePath"_s, icon.imagePath},
            {u"themeName"_s, theme ? theme->title : language.localizedThemeName(icon.categoryID)}};
}

QVariantMap emojiTheme(const EmojiThemeCategory& theme, const AppLanguage& language) {
    const qsizetype count = theme.items.size();
    // Both wordings of the count are built before language.text() picks one; a theme without a
    // representative icon gets an empty path.
    return {{u"id"_s, theme.id},
            {u"title"_s, theme.title},
            {u"countText"_s,
             language.text(QString::number(count) + u" 个图标"_s, englishCount(count, u"icon", u"icons"))},
            {u"imagePath"_s, theme.representativeIconPath.value_or(QString())}};
}

} // namespace qb::favoritecards
