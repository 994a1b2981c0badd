/*
 * Builds sample gradients, style kits and history records, and loads them into an AppModel. The
 * small builders each return one finished record, and fillCollections combines them into the
 * model's saved collections. The emoji half takes two steps: themes() writes the pictures to disk
 * and describes them, and its result then goes to fillEmojiFavorites, which refers to the icons by
 * their ids.
 */
#include "FavoritesSamples.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace qb::test::favoritessamples {
namespace {

// Each hex string fills both fields of its swatch, so "#F2A65A" is labelled with its own code. The
// order of the list is kept.
QList<ColorSwatch> swatches(const QStringList& hexes) {
    QList<ColorSwatch> list;
    for (const QString& hex : hexes) {
        list.append({hex, hex});
    }
    return list;
}

} // namespace

// Like diffuseGradient, returns the sanitized() copy, so tests should compare against this result
// and not against the raw hex list.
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

// The id is new on each call, so two kits made from the same arguments still differ by id, and no
// test can rely on a fixed one.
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

// The clock is read once, so both times of the preset are exactly equal.
SavedGradientPreset savedGradient(const QString& name, const HomeGradientConfiguration& configuration) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return {QUuid::createUuid(), name, configuration, now, now};
}

// For the first theme this writes <folder>/Garden/icon-1.png to icon-3.png. The folder must last
// as long as the returned themes are used, because they hold paths and not pictures.
QList<EmojiThemeCategory> themes(const QString& folder) {
    const struct {
        QString id;
        QString title;
        QList<QColor> colors;
    } samples[]{
        {u"Garden"_qs, u"Garden Friends"_qs, {QColor("#8FB996"), QColor("#F2A65A"), QColor("#B67A94")}},
        {u"Night"_qs, u"Night Sky"_qs, {QColor("#3A3F58"), QColor("#5C80BC"), QColor("#E0C9A6")}}};
    QList<EmojiThemeCategory> list;
    for (const auto& sample : samples) {
        EmojiThemeCategory theme;
        theme.id = sample.id;
        theme.title = sample.title;
        theme.directoryPath = QDir(folder).filePath(sample.id);
        // save() does not create folders, so the theme's folder, with any missing parents, has to
        // exist before the first picture is written.
        QDir().mkpath(theme.directoryPath);
        for (int i = 0; i < sample.colors.size(); ++i) {
            QImage picture(96, 96, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels. Without this fill, the area around the disc
            // would be noise instead of transparent.
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(sample.colors[i]);
            painter.setPen(Qt::NoPen);
            // The margin is 10 on every side: 10 + 76 + 10 = 96.
            painter.drawEllipse(QRectF(10, 10, 76, 76));
            // The painter must let go of the picture before it is saved.
            painter.end();
            const QString path = QDir(theme.directoryPath).filePath(u"icon-%1.png"_qs.arg(i + 1));
            picture.save(path);
            // The path serves as the icon's id as well as its image path, so ids are unique across
            // themes but change with the folder.
            theme.items.append({path, sample.title + u" "_qs + QString::number(i + 1), path, sample.id});
        }
        // Needs at least one colour in each sample, since first() on an empty list is not allowed.
        theme.representativeIconPath = theme.items.first().imagePath;
        list.append(theme);
    }
    return list;
}

// Needs at least one theme, and at least two icons in each. With the result of themes(), the
// favourites are icon-1 of Garden and of Night, and the recent ones icon-2 of both, in theme
// order.
void fillEmojiFavorites(AppModel& model, const QList<EmojiThemeCategory>& themes) {
    FavoritesLibrary& favorites = model.favorites();
    favorites.setFavoriteEmojiThemeIDs({themes.first().id});
    QSet<QString> icons;
    QStringList recent;
    for (const EmojiThemeCategory& theme : themes) {
        icons.insert(theme.items[0].id);
        recent.append(theme.items[1].id);
    }
    favorites.setFavoriteEmojiIconIDs(icons);
    favorites.setRecentEmojiIconIDs(recent);
}

void fillCollections(AppModel& model) {
    SavedCollections& c = model.collections();
    // Both gradients are used more than once: sunset in a kit, a recent gradient and a recent
    // style, lagoon in a recent gradient and a saved preset. The same colours therefore turn up in
    // several lists under different ids.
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
    // The second record gives only colour and shape, so the list also holds a style with no
    // gradient, material, border or decoration.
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
