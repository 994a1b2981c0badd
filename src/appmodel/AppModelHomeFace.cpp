/*
 * Takes the home page's colour and gradient calls and passes them to homeActions, and the calls
 * about saved gradients to savedGradientActions. Several actions come as a pair of overloads: one
 * takes raw text, a map or an ID, and the other takes the model's own type. The raw one converts
 * or looks up its argument and calls the typed one only if that succeeds, so input that can't be
 * read changes nothing and reports nothing. The typed overloads hold no logic, which leaves the
 * state changes to the parts.
 */
#include "appmodel/AppModel.h"

#include "appmodel/records/RecordLookup.h"

#include <QJsonObject>

// The home colour and gradient actions and the saved gradients: forwarded to their parts, with the
// values QML passes turned into the model's types first.

namespace qb {

namespace {

// Goes through JSON so that maps from QML are read by the same fromJson as other JSON swatches.
// The result is empty when fromJson rejects the map, and the callers below treat that as nothing
// to do.
std::optional<ColorSwatch> swatchFrom(const QVariantMap& value) {
    return ColorSwatch::fromJson(QJsonObject::fromVariantMap(value));
}

} // namespace

void AppModel::useHomeSolidColorMode(bool announce) {
    m_parts.homeActions.useHomeSolidColorMode(announce);
}

void AppModel::useHomeGradientMode(bool announce) {
    m_parts.homeActions.useHomeGradientMode(announce);
}

void AppModel::updateHomeGradientDirection(HomeGradientDirection direction) {
    m_parts.homeActions.updateHomeGradientDirection(direction);
}

void AppModel::updateHomeGradientDirection(const QString& rawDirection) {
    if (const auto direction = fromRawValue<HomeGradientDirection>(rawDirection)) {
        // The dereferenced value is an enum, so this picks the typed overload and doesn't call
        // itself again. The other raw overloads rely on the same thing.
        updateHomeGradientDirection(*direction);
    }
}

void AppModel::updateHomeGradientStyle(HomeGradientStyle style) {
    m_parts.homeActions.updateHomeGradientStyle(style);
}

void AppModel::updateHomeGradientStyle(const QString& rawStyle) {
    if (const auto style = fromRawValue<HomeGradientStyle>(rawStyle)) {
        updateHomeGradientStyle(*style);
    }
}

// Index and location go on exactly as given; no clamping happens at this layer. The same holds for
// the spread and commit calls below.
void AppModel::updateHomeGradientBoundary(int index, double location) {
    m_parts.homeActions.updateHomeGradientBoundary(index, location);
}

void AppModel::updateHomeDiffuseSpread(int index, double spread) {
    m_parts.homeActions.updateHomeDiffuseSpread(index, spread);
}

void AppModel::commitHomeGradientBoundary(int index, double location) {
    m_parts.homeActions.commitHomeGradientBoundary(index, location);
}

void AppModel::commitHomeDiffuseSpread(int index, double spread) {
    m_parts.homeActions.commitHomeDiffuseSpread(index, spread);
}

// Besides the raw overload below, the colour tools call this one through a callback set up in
// AppModelParts.
void AppModel::applySwatchToHomeGradientStop(const ColorSwatch& swatch, int index, bool announce) {
    m_parts.homeActions.applySwatchToHomeGradientStop(swatch, index, announce);
}

void AppModel::applySwatchToHomeGradientStop(const QVariantMap& swatch, int index, bool announce) {
    if (const auto value = swatchFrom(swatch)) {
        applySwatchToHomeGradientStop(*value, index, announce);
    }
}

void AppModel::swapHomeGradientSwatches() {
    m_parts.homeActions.swapHomeGradientSwatches();
}

void AppModel::applyPaletteToHomeGradient(const QList<ColorSwatch>& palette) {
    m_parts.homeActions.applyPaletteToHomeGradient(palette);
}

// Entries that can't be read are dropped and the rest close up, so positions may shift: of three
// entries with a bad second one, the third arrives at index 1. The call is forwarded even if no
// entry is left, so the part may be given an empty palette.
void AppModel::applyPaletteToHomeGradient(const QVariantList& palette) {
    QList<ColorSwatch> swatches;
    for (const QVariant& entry : palette) {
        if (const auto swatch = swatchFrom(entry.toMap())) {
            swatches.append(*swatch);
        }
    }
    applyPaletteToHomeGradient(swatches);
}

void AppModel::applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                         const std::optional<QString>& name) {
    m_parts.homeActions.applyHomeGradientTemplate(configuration, name);
}

void AppModel::applyHomeGradientTemplate(const QVariantMap& configuration, const QString& name) {
    if (const auto gradient =
            HomeGradientConfiguration::fromJson(QJsonObject::fromVariantMap(configuration))) {
        // The plain text converts to an optional that holds a value, even when the name is empty;
        // only callers of the typed overload can pass no name at all.
        applyHomeGradientTemplate(*gradient, name);
    }
}

void AppModel::selectSwatch(const ColorSwatch& swatch) {
    m_parts.homeActions.selectSwatch(swatch);
}

void AppModel::selectSwatch(const QVariantMap& swatch) {
    if (const auto value = swatchFrom(swatch)) {
        selectSwatch(*value);
    }
}

// Also the target of the colour tools' second callback, so a colour picked there takes the same
// path as one set from the home page.
void AppModel::setCustomColor(const QColor& color, bool announce) {
    m_parts.homeActions.setCustomColor(color, announce);
}

void AppModel::saveCurrentHomeGradientPreset() {
    m_parts.savedGradientActions.saveCurrentHomeGradientPreset();
}

void AppModel::toggleCurrentHomeGradientPreset() {
    m_parts.savedGradientActions.toggleCurrentHomeGradientPreset();
}

void AppModel::removeSavedGradientPreset(const SavedGradientPreset& preset) {
    m_parts.savedGradientActions.removeSavedGradientPreset(preset);
}

void AppModel::openSavedGradientPreset(const SavedGradientPreset& preset) {
    m_parts.savedGradientActions.openSavedGradientPreset(preset);
}

void AppModel::openSavedGradientPreset(const QString& id) {
    // Looks the ID up in the saved presets at the time of the call, so an ID whose preset has
    // since been removed opens nothing.
    if (const auto preset = recordWithID(m_parts.collections.savedGradientPresets(), id)) {
        openSavedGradientPreset(*preset);
    }
}

} // namespace qb
