/*
 * Gives the home page typed and QML-facing ways to change its colour and gradient, and chooses
 * what its preview draws. An overload taking a map or raw text parses it and calls the typed
 * overload of the same name, so both kinds of caller share one route into the parts. Input that
 * cannot be parsed stops there, with no change and no status. The value getters run the other way,
 * from model types to maps and text. No state is kept here: the previews read the mode, colour and
 * gradient from the parts at each call.
 */
#include "appmodel/faces/AppModelHomeFace.h"

#include "appmodel/previews/PreviewIcons.h"
#include "appmodel/records/RecordLookup.h"
#include "appmodel/records/RecordRoles.h"

#include <QJsonObject>
#include <QSet>

// The home colour and gradient actions and the saved gradients: forwarded to their parts, with the
// values QML passes turned into the model's types first. Then the home preview and its warm-up.

namespace qb {

namespace {

// Empty when the map is not a valid swatch. Callers with a single swatch then do nothing, while
// the palette overload drops that entry and goes on.
std::optional<ColorSwatch> swatchFrom(const QVariantMap& value) {
    return ColorSwatch::fromJson(QJsonObject::fromVariantMap(value));
}

} // namespace

void AppModelHomeFace::useHomeSolidColorMode(bool announce) {
    m_parts.homeActions.useHomeSolidColorMode(announce);
}

void AppModelHomeFace::useHomeGradientMode(bool announce) {
    m_parts.homeActions.useHomeGradientMode(announce);
}

void AppModelHomeFace::updateHomeGradientDirection(HomeGradientDirection direction) {
    m_parts.homeActions.updateHomeGradientDirection(direction);
}

// Text that names no direction leaves the gradient as it is.
void AppModelHomeFace::updateHomeGradientDirection(const QString& rawDirection) {
    if (const auto direction = fromRawValue<HomeGradientDirection>(rawDirection)) {
        updateHomeGradientDirection(*direction);
    }
}

void AppModelHomeFace::updateHomeGradientStyle(HomeGradientStyle style) {
    m_parts.homeActions.updateHomeGradientStyle(style);
}

void AppModelHomeFace::updateHomeGradientStyle(const QString& rawStyle) {
    if (const auto style = fromRawValue<HomeGradientStyle>(rawStyle)) {
        updateHomeGradientStyle(*style);
    }
}

void AppModelHomeFace::updateHomeGradientBoundary(int index, double location) {
    m_parts.homeActions.updateHomeGradientBoundary(index, location);
}

void AppModelHomeFace::updateHomeDiffuseSpread(int index, double spread) {
    m_parts.homeActions.updateHomeDiffuseSpread(index, spread);
}

void AppModelHomeFace::commitHomeGradientBoundary(int index, double location) {
    m_parts.homeActions.commitHomeGradientBoundary(index, location);
}

void AppModelHomeFace::commitHomeDiffuseSpread(int index, double spread) {
    m_parts.homeActions.commitHomeDiffuseSpread(index, spread);
}

void AppModelHomeFace::applySwatchToHomeGradientStop(const ColorSwatch& swatch, int index, bool announce) {
    m_parts.homeActions.applySwatchToHomeGradientStop(swatch, index, announce);
}

void AppModelHomeFace::applySwatchToHomeGradientStop(const QVariantMap& swatch, int index, bool announce) {
    if (const auto value = swatchFrom(swatch)) {
        applySwatchToHomeGradientStop(*value, index, announce);
    }
}

void AppModelHomeFace::swapHomeGradientSwatches() {
    m_parts.homeActions.swapHomeGradientSwatches();
}

void AppModelHomeFace::applyPaletteToHomeGradient(const QList<ColorSwatch>& palette) {
    m_parts.homeActions.applyPaletteToHomeGradient(palette);
}

void AppModelHomeFace::applyPaletteToHomeGradient(const QVariantList& palette) {
    QList<ColorSwatch> swatches;
    for (const QVariant& entry : palette) {
        if (const auto swatch = swatchFrom(entry.toMap())) {
            // Only readable entries are kept, so later ones move up: of three entries with the
            // second unreadable, the third becomes the second colour. If none can be read, an
            // empty palette is still passed on.
            swatches.append(*swatch);
        }
    }
    applyPaletteToHomeGradient(swatches);
}

void AppModelHomeFace::applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                                 const std::optional<QString>& name) {
    m_parts.homeActions.applyHomeGradientTemplate(configuration, name);
}

// `title` is called again each time the message is said, so whatever it captures must outlive this
// call.
void AppModelHomeFace::applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                                 std::function<std::optional<QString>()> title) {
    m_parts.homeActions.applyHomeGradientTemplate(configuration, std::move(title));
}

void AppModelHomeFace::applyHomeGradientTemplate(const QVariantMap& configuration, const QString& name) {
    if (const auto gradient =
            HomeGradientConfiguration::fromJson(QJsonObject::fromVariantMap(configuration))) {
        // A QString selects the overload with the optional name, and that optional is set even
        // when the name is empty.
        applyHomeGradientTemplate(*gradient, name);
    }
}

void AppModelHomeFace::selectSwatch(const ColorSwatch& swatch) {
    m_parts.homeActions.selectSwatch(swatch);
}

void AppModelHomeFace::selectSwatch(const QVariantMap& swatch) {
    if (const auto value = swatchFrom(swatch)) {
        selectSwatch(*value);
    }
}

void AppModelHomeFace::setCustomColor(const QColor& color, bool announce) {
    m_parts.homeActions.setCustomColor(color, announce);
}

void AppModelHomeFace::saveCurrentHomeGradientPreset() {
    m_parts.savedGradientActions.saveCurrentHomeGradientPreset();
}

void AppModelHomeFace::toggleCurrentHomeGradientPreset() {
    m_parts.savedGradientActions.toggleCurrentHomeGradientPreset();
}

void AppModelHomeFace::removeSavedGradientPreset(const SavedGradientPreset& preset) {
    m_parts.savedGradientActions.removeSavedGradientPreset(preset);
}

void AppModelHomeFace::openSavedGradientPreset(const SavedGradientPreset& preset) {
    m_parts.savedGradientActions.openSavedGradientPreset(preset);
}

void AppModelHomeFace::openSavedGradientPreset(const QString& id) {
    if (const auto preset = recordWithID(m_parts.collections.savedGradientPresets(), id)) {
        openSavedGradientPreset(*preset);
    }
}

QVariantMap AppModelHomeFace::homeSwatchValue() const {
    return recordroles::swatchValue(m_parts.home.homeSwatch(), m_context.language);
}

QString AppModelHomeFace::homeColorApplicationModeText() const {
    return rawValue(m_parts.home.homeColorApplicationMode());
}

// The same JSON form that the map overload of applyHomeGradientTemplate reads, so QML can hand a
// value back unchanged.
QVariantMap AppModelHomeFace::homeGradientValue() const {
    return m_parts.home.homeGradientConfiguration().toJson().toVariantMap();
}

QImage AppModelHomeFace::previewIcon() {
    return homePreviewIcon(std::nullopt, false);
}

// `gradient` stands in for the home gradient in this one picture and is not stored. The mode, the
// solid colour and the choice between colour and gradient still come from the current state.
QImage AppModelHomeFace::homePreviewIcon(const std::optional<HomeGradientConfiguration>& gradient,
                                         bool prefersInteractiveResolution) {
    return previewicons::homePreview(m_context.iconService, m_parts.workspace.mode(),
                                     m_parts.home.homeColorApplicationMode(), m_parts.home.homeSwatch(),
                                     gradient.value_or(m_parts.home.homeGradientConfiguration()),
                                     prefersInteractiveResolution);
}

void AppModelHomeFace::warmHomePreviewCache() {
    // The list is built at this moment; a colour chosen or saved later is not part of this run.
    m_parts.previewWarmUp.start(warmUpPreviews());
}

// Order is priority here. With red as the home colour, blue and red recently used, red and green
// as quick colours and blue saved, the colours come down to red, blue, green. The home gradient
// then goes in second, giving red, gradient, blue, green, and the saved gradients follow.
QList<PreviewWarmUp::Preview> AppModelHomeFace::warmUpPreviews() const {
    // The home colour goes in unconditionally, so the list built below has at least one entry and
    // inserting at index 1 stays in range even when the other lists are empty.
    QList<ColorSwatch> colors{m_parts.home.homeSwatch()};
    colors += m_parts.collections.recentUsedSwatches();
    colors += presetSwatchValues();
    colors += m_parts.collections.savedSwatches();
    QList<PreviewWarmUp::Preview> previews;
    // Only tells whether a colour has come up already. The order is kept by `previews`, since a
    // QSet has none, and a repeated colour stays at its earliest, likeliest place.
    QSet<ColorSwatch> seen;
    for (const ColorSwatch& color : colors) {
        if (!seen.contains(color)) {
            seen.insert(color);
            previews.append(color);
        }
    }
    // The home gradient is the stage's other picture, one switch away.
    previews.insert(1, m_parts.home.homeGradientConfiguration());
    // With fewer presets than the limit, mid() returns them all.
    for (const SavedGradientPreset& preset :
         m_parts.collections.savedGradientPresets().mid(0, PreviewWarmUp::kSavedGradientLimit)) {
        previews.append(preset.configuration);
    }
    return previews;
}

} // namespace qb
