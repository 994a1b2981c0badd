/*
 * Carries out the changes a person makes to the home colour and gradient. Each action changes the
 * workbench first and then, as needed, copies the gradient's primary colour to the home swatch,
 * registers used colours, leaves restore mode, persists and shows a message. The helpers that take
 * the primary swatch or register colours read the gradient back from the workbench, so they must
 * run after the new gradient is set. Messages are mostly passed as callables that build their text
 * from the language when called.
 */
#include "appmodel/home/HomeColorActions.h"

#include "appmodel/home/HomeColorTexts.h"
#include "appmodel/home/HomeColorWorkbench.h"
#include "appmodel/library/PresetSwatches.h"
#include "appmodel/library/SavedCollections.h"
#include "appmodel/workspace/StatusLine.h"
#include "appmodel/workspace/WorkspaceState.h"
#include "model/AppLanguage.h"
#include "model/Color.h"

namespace qb {

namespace {

const QString kCustomColorName = QStringLiteral("自定义颜色");

} // namespace

HomeColorActions::HomeColorActions(HomeColorWorkbench& home, SavedCollections& collections,
                                   WorkspaceState& workspace, StatusLine& status, const AppLanguage& language)
    : m_home(home)
    , m_collections(collections)
    , m_workspace(workspace)
    , m_status(status)
    , m_language(language) {}

void HomeColorActions::useHomeSolidColorMode(bool announce) {
    m_home.setHomeColorApplicationMode(HomeColorApplicationMode::solid);
    switchToColorize();
    m_home.persistHomeColorApplicationMode();
    if (announce) {
        m_status.show([this] { return homecolortexts::switchedToSolid(m_language); });
    }
}

// The stored gradient itself is not changed, so only the mode is persisted. The home swatch
// follows the gradient's primary colour.
void HomeColorActions::useHomeGradientMode(bool announce) {
    useGradientColoring();
    switchToColorize();
    takePrimarySwatch();
    m_home.persistHomeColorApplicationMode();
    if (announce) {
        m_status.show([this] { return homecolortexts::switchedToGradient(m_language); });
    }
}

// A new direction brings in no colours, so the home swatch and the used colours are left alone.
void HomeColorActions::updateHomeGradientDirection(HomeGradientDirection direction) {
    HomeGradientConfiguration gradient = m_home.homeGradientConfiguration();
    gradient.direction = direction;
    m_home.setHomeGradientConfiguration(gradient);
    useGradientColoring();
    switchToColorize();
    persistHomeGradientAndMode();
}

void HomeColorActions::updateHomeGradientStyle(HomeGradientStyle style) {
    m_home.setHomeGradientConfiguration(
        m_home.homeGradientConfiguration().updatingStyle(style, presetswatches::all()));
    useGradientColoring();
    // The new style may come with other colours, so the home swatch and the used colours are taken
    // from the gradient just set.
    takePrimarySwatch();
    registerHomeGradientSwatches();
    switchToColorize();
    persistHomeGradientAndMode();
    m_status.show([this, style] { return homecolortexts::switchedStyle(m_language, style); });
}

// Changes the gradient without persisting it, so that it can be called repeatedly while a value is
// still moving; commitHomeGradientBoundary makes the same change and then persists it.
void HomeColorActions::updateHomeGradientBoundary(int index, double location) {
    m_home.setHomeGradientConfiguration(m_home.homeGradientConfiguration().updatingBoundary(index, location));
    useGradientColoring();
    switchToColorize();
}

// Like the boundary update, this leaves persisting to its commit counterpart.
void HomeColorActions::updateHomeDiffuseSpread(int index, double spread) {
    m_home.setHomeGradientConfiguration(
        m_home.homeGradientConfiguration().updatingDiffuseSpread(index, spread));
    useGradientColoring();
    switchToColorize();
}

void HomeColorActions::commitHomeGradientBoundary(int index, double location) {
    updateHomeGradientBoundary(index, location);
    persistHomeGradientAndMode();
}

void HomeColorActions::commitHomeDiffuseSpread(int index, double spread) {
    updateHomeDiffuseSpread(index, spread);
    persistHomeGradientAndMode();
}

void HomeColorActions::applySwatchToHomeGradientStop(const ColorSwatch& swatch, int index, bool announce) {
    // A stop that does not exist would still change the home colour and report a stop as updated.
    if (index < 0 || index >= homeGradientColorCount()) {
        return;
    }
    // The home colour becomes the colour just given, whichever stop it goes to, and not the
    // gradient's primary colour as in the other gradient actions.
    m_home.setHomeSwatch(swatch);
    m_collections.registerUsedSwatch(swatch);
    m_home.setHomeGradientConfiguration(m_home.homeGradientConfiguration().updatingSwatch(swatch, index));
    useGradientColoring();
    switchToColorize();
    persistHomeGradientAndMode();
    if (announce) {
        // Style and index are copied into the callable, so the message still tells of this change
        // if the gradient has changed by the time it is built.
        m_status.show([this, style = m_home.homeGradientConfiguration().style, index] {
            return homecolortexts::updatedStop(m_language, style, index);
        });
    }
}

void HomeColorActions::swapHomeGradientSwatches() {
    // The checks and the swap work on the sanitised gradient, not on the stored one as it stands.
    const HomeGradientConfiguration current =
        m_home.homeGradientConfiguration().sanitized(presetswatches::all());
    // Only a linear gradient of exactly two colours has a plain swap; anything else is left
    // untouched, without a message.
    if (current.style != HomeGradientStyle::linear || current.swatches.size() != 2) {
        return;
    }
    // Built afresh, so only style, colours, weights and direction carry over.
    HomeGradientConfiguration swapped;
    swapped.style = HomeGradientStyle::linear;
    swapped.swatches = {current.swatches[1], current.swatches[0]};
    // Each weight moves with its colour: A and B with 0.3 and 0.7 become B and A with 0.7 and 0.3
    // before sanitising.
    swapped.segmentWeights = {current.segmentWeights[1], current.segmentWeights[0]};
    swapped.direction = current.direction;
    m_home.setHomeGradientConfiguration(swapped.sanitized(presetswatches::all()));
    takePrimarySwatch();
    registerHomeGradientSwatches();
    useGradientColoring();
    switchToColorize();
    persistHomeGradientAndMode();
    m_status.show([this] { return homecolortexts::swappedColors(m_language); });
}

void HomeColorActions::applyPaletteToHomeGradient(const QList<ColorSwatch>& palette) {
    // An empty palette changes nothing, not even the mode.
    if (palette.isEmpty()) {
        return;
    }
    m_home.setHomeGradientConfiguration(
        m_home.homeGradientConfiguration().applyingPalette(palette, presetswatches::all()));
    useGradientColoring();
    takePrimarySwatch();
    registerHomeGradientSwatches();
    switchToColorize();
    persistHomeGradientAndMode();
    m_status.show([this] { return homecolortexts::broughtInPalette(m_language); });
}

void HomeColorActions::applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                                 const std::optional<QString>& name) {
    takeGradientTemplate(configuration);
    // The text is made once, here, from the name as given; the overload below asks for its title
    // each time the message is built.
    m_status.show(homecolortexts::loadedTemplate(m_language, name));
}

void HomeColorActions::applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                                 std::function<std::optional<QString>()> title) {
    takeGradientTemplate(configuration);
    m_status.show([this, title = std::move(title)] {
        // An empty function counts as no title; calling it would throw.
        return homecolortexts::loadedTemplate(m_language, title ? title() : std::nullopt);
    });
}

// The part both template overloads share, all but the message. The template is sanitised before it
// is stored, so the primary swatch and the registered colours come from the sanitised form.
void HomeColorActions::takeGradientTemplate(const HomeGradientConfiguration& configuration) {
    m_home.setHomeGradientConfiguration(configuration.sanitized(presetswatches::all()));
    useGradientColoring();
    takePrimarySwatch();
    registerHomeGradientSwatches();
    switchToColorize();
    persistHomeGradientAndMode();
}

void HomeColorActions::selectSwatch(const ColorSwatch& swatch) {
    m_home.setHomeSwatch(swatch);
    m_collections.registerUsedSwatch(swatch);
    switchToColorize();
    // The colour mode is not switched here, so the message names the mode in force at the
    // selection, while the swatch's name is localised when the text is built.
    m_status.show([this, mode = m_home.homeColorApplicationMode(), swatch] {
        return homecolortexts::selectedSwatch(m_language, mode, m_language.localizedSwatchName(swatch));
    });
}

void HomeColorActions::setCustomColor(const QColor& color, bool announce) {
    // A default-constructed QColor, for one, is invalid and changes nothing.
    if (!color.isValid()) {
        return;
    }
    const QString hex = Color::fromQColor(color).hexRGB();
    const ColorSwatch swatch{kCustomColorName, hex};
    m_home.setHomeSwatch(swatch);
    m_collections.registerUsedSwatch(swatch);
    switchToColorize();
    if (announce) {
        // Only the message shows the hex in upper case; the swatch keeps it as hexRGB gave it.
        m_status.show([this, mode = m_home.homeColorApplicationMode(), hex = hex.toUpper()] {
            return homecolortexts::selectedCustomColor(m_language, mode, hex);
        });
    }
}

void HomeColorActions::registerHomeGradientSwatches() {
    m_collections.registerUsedSwatches(m_home.homeGradientConfiguration().swatches);
}

// Choosing a colour makes no sense while restoring, so restore gives way to colorize; any other
// mode is kept.
void HomeColorActions::switchToColorize() {
    if (m_workspace.mode() == ActionMode::restore) {
        m_workspace.setMode(ActionMode::colorize);
    }
}

void HomeColorActions::persistHomeGradientAndMode() {
    m_home.persistHomeGradientConfiguration();
    m_home.persistHomeColorApplicationMode();
}

void HomeColorActions::useGradientColoring() {
    m_home.setHomeColorApplicationMode(HomeColorApplicationMode::gradient);
}

void HomeColorActions::takePrimarySwatch() {
    m_home.setHomeSwatch(m_home.homeGradientConfiguration().primarySwatch());
}

// Counts the colours after sanitising, which may differ from the stored list. With two colours,
// applySwatchToHomeGradientStop accepts indexes 0 and 1 and turns away -1 and 2.
int HomeColorActions::homeGradientColorCount() const {
    return int(m_home.homeGradientConfiguration().sanitized(presetswatches::all()).swatches.size());
}

} // namespace qb
