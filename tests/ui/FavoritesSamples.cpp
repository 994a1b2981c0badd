#include "FavoritesSamples.h"

namespace qb::test::favoritessamples {
namespace {

QList<ColorSwatch> swatches(const QStringList& hexes) {
    QList<ColorSwatch> list;
    for (const QString& hex : hexes) {
        list.append({hex, hex});
    }
    return list;
}

} // namespace

HomeGradientConfiguration linearGradient(const QStringList& hexes, HomeGradientDirection direction) {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::linear;
    gradient.direction = direction;
    gradient.swatches = swatches(hexes);
    return gradient.sanitized();
}

HomeGradientConfiguration diffuseGradient(const QStringList& hexes) {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::diffuse;
    gradient.swatches = swatches(hexes);
    return gradient.sanitized();
}

StyleKitPreset styleKit(const QString& name, const QString& colorHex, FolderShapeOption shape,
                        FolderMaterialOption material, FolderBorderOption border,
                        FolderDecorationOption decoration,
                        std::optional<HomeGradientConfiguration> gradient) {
    StyleKitPreset kit;
    kit.id = QUuid::createUuid();
    kit.name = name;
    kit.colorHex = colorHex;
    kit.shape = shape;
    kit.material = material;
    kit.border = border;
    kit.decoration = decoration;
    kit.gradientConfiguration = std::move(gradient);
    return kit;
}

RecentStyleRecord recentStyle(const QString& colorHex, FolderShapeOption shape, FolderMaterialOption material,
                              FolderBorderOption border, FolderDecorationOption decoration,
                              std::optional<HomeGradientConfiguration> gradient) {
    RecentStyleRecord record;
    record.id = QUuid::createUuid();
    record.colorHex = colorHex;
    record.shape = shape;
    record.material = material;
    record.border = border;
    record.decoration = decoration;
    record.gradientConfiguration = std::move(gradient);
    return record;
}

RecentGradientRecord recentGradient(const QString& name, const HomeGradientConfiguration& configuration) {
    return {QUuid::createUuid(), name, configuration, QDateTime::currentDateTimeUtc()};
}

SavedGradientPreset savedGradient(const QString& name, const HomeGradientConfiguration& configuration) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return {QUuid::createUuid(), name, configuration, now, now};
}

void fillCollections(AppModel& model) {
    SavedCollections& c = model.collections();
    const auto sunset = linearGradient({u"#F2A65A"_qs, u"#B67A94"_qs}, HomeGradientDirection::leftToRight);
    const auto lagoon = diffuseGradient({u"#7FB7BE"_qs, u"#D3F3EE"_qs, u"#5C80BC"_qs});
    c.setSavedStyleKits(
        {styleKit(u"套装 2"_qs, u"#8FB996"_qs, FolderShapeOption::defaultFolder,
                  FolderMaterialOption::frosted, FolderBorderOption::fine, FolderDecorationOption::none,
                  sunset),
         styleKit(u"Studio Notes"_qs, u"#C9A227"_qs, FolderShapeOption::envelope, FolderMaterialOption::paper,
                  FolderBorderOption::dashed, FolderDecorationOption::ribbon)});
    c.setRecentAppliedSwatches(
        {{u"Coral"_qs, u"#FF7F50"_qs}, {u"Sage"_qs, u"#8FB996"_qs}, {u"Ink"_qs, u"#3A3F58"_qs}});
    c.setRecentGradientRecords(
        {recentGradient(u"Sunset band"_qs, sunset), recentGradient(u"Lagoon"_qs, lagoon)});
    c.setRecentStyleRecords(
        {recentStyle(u"#B67A94"_qs, FolderShapeOption::defaultFolder, FolderMaterialOption::frosted,
                     FolderBorderOption::fine, FolderDecorationOption::none, sunset),
         recentStyle(u"#5C80BC"_qs, FolderShapeOption::drawer)});
    c.setSavedGradientPresets(
        {savedGradient(u"Peach fizz"_qs,
                       linearGradient({u"#FFB4A2"_qs, u"#E5989B"_qs}, HomeGradientDirection::topToBottom)),
         savedGradient(u"Lagoon"_qs, lagoon)});
    c.setSavedSwatches(
        {{u"Rose"_qs, u"#B67A94"_qs}, {u"Mint"_qs, u"#98D8C8"_qs}, {u"Sand"_qs, u"#E0C9A6"_qs}});
}

} // namespace qb::test::favoritessamples
