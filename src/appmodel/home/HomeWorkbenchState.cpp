/*
 * Keeps the view state of the home workbench on top of the model: a draft gradient while a control
 * is dragged, the selected stop, and the chosen categories and templates. Readers go through
 * effectiveGradient() where the draft should show, and to the model's gradient where the kept
 * value counts. Actions drop the draft before they call the model, which owns the real gradient.
 * The model's signals come back through changed() and followModelGradient(), which brings the
 * selection and draft in line with the new gradient. The last part turns all this into variant
 * maps and lists.
 */
#include "appmodel/home/HomeWorkbenchState.h"

#include "appmodel/AppModel.h"
#include "model/AppLanguage.h"

#include <algorithm>
#include <functional>

namespace qb {
namespace {

// Builds one map per case of the enum, in the order allCases gives. The title and count functions
// come from the caller, so the three kinds of category share this code.
template <typename Enum>
QVariantList categoryChips(Enum selected, QString (*title)(Enum, const AppLanguage&), int (*count)(Enum),
                           const AppLanguage& language) {
    QVariantList chips;
    for (Enum category : allCases<Enum>()) {
        chips.append(QVariantMap{{QStringLiteral("id"), rawValue(category)},
                                 {QStringLiteral("title"), title(category, language)},
                                 {QStringLiteral("count"), count(category)},
                                 {QStringLiteral("isSelected"), category == selected}});
    }
    return chips;
}

// A template's title as the message about it says it: looked up by its id in the language in force
// (the message follows a language change), its title as chosen where the list no longer has it.
template <typename Template, typename Lookup>
std::function<std::optional<QString>()> titleOf(const Template& chosen, const AppLanguage& language,
                                                Lookup withID) {
    // The id and title are copied because the chosen template may be gone by the time the message
    // is told again. The language is held by reference so that each call sees the current one,
    // which means it must outlive the returned function.
    return [&language, withID, id = chosen.id, asChosen = chosen.title]() -> std::optional<QString> {
        const auto found = withID(id, language);
        return found ? found->title : asChosen;
    };
}

} // namespace

HomeWorkbenchState::HomeWorkbenchState(AppModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model) {
    const HomeGradientConfiguration& gradient = m_model.home().homeGradientConfiguration();
    // Records the starting gradient so that the first change signal is compared with what was
    // really there, not with empty values.
    m_seenColorCount = gradient.swatches.size();
    m_seenCacheKey = gradient.cacheKey();
    // Every model change a value here reads ends in derivedStateChanged.
    connect(&m_model, &AppModel::derivedStateChanged, this, &HomeWorkbenchState::changed);
    connect(&m_model, &AppModel::homeGradientConfigurationChanged, this,
            &HomeWorkbenchState::followModelGradient);
}

HomeGradientConfiguration HomeWorkbenchState::effectiveGradient() const {
    // Returns a copy, so callers can derive a changed gradient from it without touching the draft
    // or the model.
    return m_draft.value_or(m_model.home().homeGradientConfiguration());
}

int HomeWorkbenchState::targetStopIndex() const {
    const int count = int(effectiveGradient().swatches.size());
    // Clamps on reading and leaves the stored selection alone: selection 3 with two colours gives
    // min(3, 1) = 1. With no colours the inner max keeps the result at 0 instead of -1.
    return std::min(m_selectedStopIndex, std::max(count - 1, 0));
}

ColorSwatch HomeWorkbenchState::activeSwatch() const {
    if (!m_model.isHomeGradientActive()) {
        return m_model.home().homeSwatch();
    }
    const HomeGradientConfiguration shown = effectiveGradient().sanitized(m_model.presetSwatchValues());
    // The repaired gradient may have a different number of colours than the one targetStopIndex()
    // counted, hence the second clamp. Were it empty, the index would be -1, for which
    // QList::value returns a default swatch instead of reading out of bounds.
    return shown.swatches.value(std::min<qsizetype>(targetStopIndex(), shown.swatches.size() - 1));
}

QColor HomeWorkbenchState::accentColor() const {
    // While a draft exists the accent comes from the model, so it does not follow the average
    // colour of the gradient being dragged.
    if (!m_draft && m_model.isHomeGradientActive()) {
        return effectiveGradient().averageColor().toQColor();
    }
    return m_model.homeAccentColor();
}

bool HomeWorkbenchState::isCurrentSwatchSaved() const {
    return m_model.collections().savedSwatches().contains(m_model.home().homeSwatch());
}

bool HomeWorkbenchState::isCurrentGradientSaved() const {
    const QList<ColorSwatch>& fallback = m_model.presetSwatchValues();
    // Both sides are repaired with the same fallback colours before their keys are compared, so a
    // saved preset that needs repair can still match. The draft counts here: during a drag the
    // answer is about the gradient on screen.
    const QString key = effectiveGradient().sanitized(fallback).cacheKey();
    const QList<SavedGradientPreset>& saved = m_model.collections().savedGradientPresets();
    return std::any_of(saved.begin(), saved.end(), [&](const SavedGradientPreset& preset) {
        return preset.configuration.sanitized(fallback).cacheKey() == key;
    });
}

QString HomeWorkbenchState::title() const {
    const AppLanguage& language = m_model.context().language;
    return m_model.isHomeGradientActive()
               ? language.text(QStringLiteral("渐变细调"), QStringLiteral("Gradient Controls"))
               : language.text(QStringLiteral("颜色细调"), QStringLiteral("Color Controls"));
}

QString HomeWorkbenchState::subtitle() const {
    const AppLanguage& language = m_model.context().language;
    if (m_model.isHomeGradientActive()) {
        return language.text(
            QStringLiteral("可用模板起步，也可自定义颜色、方向和比例。"),
            QStringLiteral("Start from a preset, or customize colors, direction, and balance."));
    }
    return language.text(QStringLiteral("先定主色，需要渐变再切换。"),
                         QStringLiteral("Set the base color first, then switch to gradient if needed."));
}

QList<ColorSwatch> HomeWorkbenchState::gradientPaletteSeed() const {
    if (const auto palette = featuredPalette()) {
        return palette->swatches;
    }
    // Without a featured palette the seed takes as many presets as the gradient has colours, but
    // at least two: four colours give the first four presets. If there are fewer presets than
    // that, mid() returns those it has.
    const qsizetype count =
        std::max<qsizetype>(2, m_model.home().homeGradientConfiguration().swatches.size());
    return m_model.presetSwatchValues().mid(0, count);
}

QList<HomeRecommendedPaletteTemplate> HomeWorkbenchState::shownPalettes() const {
    return builtinpalettes::inCategory(m_paletteCategory, m_model.context().language);
}

std::optional<HomeRecommendedPaletteTemplate> HomeWorkbenchState::featuredPalette() const {
    return builtinpalettes::featured(shownPalettes(), m_focusedPaletteID);
}

void HomeWorkbenchState::applySwatch(const ColorSwatch& swatch) {
    if (!m_model.isHomeGradientActive()) {
        m_model.selectSwatch(swatch);
        return;
    }
    // The draft goes first so that targetStopIndex() on the next line is clamped against the
    // model's gradient, the one about to be changed.
    setDraft(std::nullopt);
    m_model.applySwatchToHomeGradientStop(swatch, targetStopIndex(), true);
}

void HomeWorkbenchState::applySwatch(const QVariantMap& swatch) {
    // Reads the same "name" and "hex" keys that swatchValue() writes; "displayName" is ignored
    // because it is translated text. A missing key becomes an empty string.
    applySwatch(ColorSwatch{swatch.value(QStringLiteral("name")).toString(),
                            swatch.value(QStringLiteral("hex")).toString()});
}

int HomeWorkbenchState::colorToolStopIndex() const {
    // Solid mode gives -1, which is no valid stop index; otherwise the panel and the screen
    // sampler get the same clamped stop that applySwatch() uses.
    return m_model.isHomeGradientActive() ? targetStopIndex() : -1;
}

void HomeWorkbenchState::openColorPanel() {
    m_model.openColorPanel(colorToolStopIndex());
}

void HomeWorkbenchState::sampleScreenColor() {
    m_model.sampleScreenColor(colorToolStopIndex());
}

void HomeWorkbenchState::updateDraftBoundary(int index, double location) {
    // Starts from the draft if there is one, so moves of several controls add up. The model's
    // gradient is not touched until a commit.
    setDraft(effectiveGradient().updatingBoundary(index, location));
}

void HomeWorkbenchState::updateDraftSpread(int index, double spread) {
    setDraft(effectiveGradient().updatingDiffuseSpread(index, spread));
}

void HomeWorkbenchState::clearDraft() {
    setDraft(std::nullopt);
}

void HomeWorkbenchState::selectStop(int index) {
    // Negative indexes become 0. The upper end is not checked here, since targetStopIndex() clamps
    // it against the gradient in force at each read.
    const int selected = std::max(index, 0);
    if (selected != m_selectedStopIndex) {
        m_selectedStopIndex = selected;
        Q_EMIT changed();
    }
}

void HomeWorkbenchState::useSolidMode() {
    // Choosing the mode already in force does nothing: the draft stays and no message is
    // announced.
    if (m_model.isHomeGradientActive()) {
        setDraft(std::nullopt);
        m_model.useHomeSolidColorMode(true);
    }
}

void HomeWorkbenchState::useGradientMode() {
    if (!m_model.isHomeGradientActive()) {
        setDraft(std::nullopt);
        m_model.useHomeGradientMode(true);
    }
}

void HomeWorkbenchState::selectPaletteCategory(HomePaletteCategory category) {
    m_paletteCategory = category;
    // The focus moves to the new category's first palette, as the old id belongs to the category
    // being left.
    m_focusedPaletteID = builtinpalettes::firstID(category);
    Q_EMIT changed();
}

void HomeWorkbenchState::selectPaletteCategory(const QString& rawCategory) {
    // Text that matches no category leaves the category and the focus as they are.
    if (const auto category = fromRawValue<HomePaletteCategory>(rawCategory)) {
        selectPaletteCategory(*category);
    }
}

void HomeWorkbenchState::focusPalette(const QString& id) {
    // The id is taken as given; featuredPalette() looks it up among the palettes of the current
    // category when it is read.
    m_focusedPaletteID = id;
    Q_EMIT changed();
}

void HomeWorkbenchState::selectLinearCategory(const QString& rawCategory) {
    if (const auto category = fromRawValue<HomeGradientTemplateCategory>(rawCategory)) {
        m_linearCategory = *category;
        // Choosing a category only marks its first template as selected; the gradient changes when
        // a template is applied.
        m_selectedLinearTemplateID = lineargradienttemplates::firstID(*category);
        Q_EMIT changed();
    }
}

void HomeWorkbenchState::selectDiffuseCategory(const QString& rawCategory) {
    if (const auto category = fromRawValue<HomeDiffuseTemplateCategory>(rawCategory)) {
        m_diffuseCategory = *category;
        m_selectedDiffuseTemplateID = diffusegradienttemplates::firstID(*category);
        Q_EMIT changed();
    }
}

void HomeWorkbenchState::applyLinearTemplate(const HomeRecommendedGradientTemplate& gradientTemplate) {
    m_selectedLinearTemplateID = gradientTemplate.id;
    // Must come before effectiveGradient() is read below, so that the template takes its direction
    // from the model's gradient and not from an abandoned drag.
    setDraft(std::nullopt);
    const HomeGradientConfiguration configuration = lineargradienttemplates::configurationIn(
        gradientTemplate, effectiveGradient().direction, m_model.presetSwatchValues());
    m_model.applyHomeGradientTemplate(configuration, titleOf(gradientTemplate, m_model.context().language,
                                                             lineargradienttemplates::withID));
}

void HomeWorkbenchState::applyLinearTemplate(const QString& id) {
    // An id that no template has is ignored, and the current selection stays.
    if (const auto found = lineargradienttemplates::withID(id, m_model.context().language)) {
        applyLinearTemplate(*found);
    }
}

void HomeWorkbenchState::applyDiffuseTemplate(
    const HomeRecommendedDiffuseGradientTemplate& gradientTemplate) {
    m_selectedDiffuseTemplateID = gradientTemplate.id;
    setDraft(std::nullopt);
    // The template's own configuration is used as it stands; unlike a linear template, it is not
    // rebuilt for the current direction.
    m_model.applyHomeGradientTemplate(
        gradientTemplate.configuration,
        titleOf(gradientTemplate, m_model.context().language, diffusegradienttemplates::withID));
}

void HomeWorkbenchState::applyDiffuseTemplate(const QString& id) {
    if (const auto found = diffusegradienttemplates::withID(id, m_model.context().language)) {
        applyDiffuseTemplate(*found);
    }
}

bool HomeWorkbenchState::isLinearTemplateActive(
    const HomeRecommendedGradientTemplate& gradientTemplate) const {
    // The model's gradient is what gets compared; a draft lends only its direction. A boundary
    // being dragged therefore does not change the mark until it is committed.
    return lineargradienttemplates::isActive(gradientTemplate, effectiveGradient().direction,
                                             m_model.home().homeGradientConfiguration(),
                                             m_model.presetSwatchValues());
}

QString HomeWorkbenchState::linearSlotTitle(int index) const {
    return lineargradienttemplates::slotTitle(index, effectiveGradient().direction,
                                              m_model.context().language);
}

QString HomeWorkbenchState::linearSlotGroupTitle() const {
    return lineargradienttemplates::slotGroupTitle(effectiveGradient().direction, m_model.context().language);
}

QString HomeWorkbenchState::linearSwapTitle() const {
    return lineargradienttemplates::swapTitle(effectiveGradient().direction, m_model.context().language);
}

void HomeWorkbenchState::setDraft(std::optional<HomeGradientConfiguration> draft) {
    // Clearing an absent draft is silent, so actions can call this without checking first. Setting
    // a draft announces each time, even when it equals the previous one.
    if (!draft && !m_draft) {
        return;
    }
    m_draft = std::move(draft);
    Q_EMIT changed();
}

void HomeWorkbenchState::followModelGradient() {
    // The gradient card's rules hold only while the card is shown, that is while the gradient is in force.
    // The model's derivedStateChanged has already announced the new gradient; announce again only what
    // changes here.
    const HomeGradientConfiguration& gradient = m_model.home().homeGradientConfiguration();
    const qsizetype count = gradient.swatches.size();
    const QString key = gradient.cacheKey();
    // Remembered before the rules run, so the end of the method can tell whether this class's own
    // state moved.
    const int selectedBefore = m_selectedStopIndex;
    const bool hadDraft = m_draft.has_value();
    if (m_model.isHomeGradientActive()) {
        if (count != m_seenColorCount) {
            // With stop 3 selected and a change from four colours to two, the selection becomes
            // min(1, 3) = 1. Here the stored selection itself is lowered, so it does not jump back
            // if colours are added later.
            m_selectedStopIndex = std::min(std::max(int(count) - 1, 0), m_selectedStopIndex);
            m_draft.reset();
        }
        // A changed key drops the draft even when the number of colours is the same, because the
        // draft was built from the earlier gradient.
        if (key != m_seenCacheKey) {
            m_draft.reset();
        }
    }
    // Updated in solid mode too, so that a later change in gradient mode is compared with the
    // latest gradient and not with one from before the switch.
    m_seenColorCount = count;
    m_seenCacheKey = key;
    if (m_selectedStopIndex != selectedBefore || m_draft.has_value() != hadDraft) {
        Q_EMIT changed();
    }
}

QVariantMap HomeWorkbenchState::swatchValue(const ColorSwatch& swatch) const {
    // "name" stays untranslated so the map can be handed back to applySwatch(); "displayName" is
    // the one meant for display.
    return {{QStringLiteral("name"), swatch.name},
            {QStringLiteral("displayName"), m_model.context().language.localizedSwatchName(swatch)},
            {QStringLiteral("hex"), swatch.hex}};
}

QVariantList HomeWorkbenchState::gradientPaletteSeedValue() const {
    QVariantList swatches;
    for (const ColorSwatch& swatch : gradientPaletteSeed()) {
        swatches.append(swatchValue(swatch));
    }
    return swatches;
}

QVariantMap HomeWorkbenchState::paletteValue(const HomeRecommendedPaletteTemplate& palette) const {
    QVariantList swatches;
    for (const ColorSwatch& swatch : palette.swatches) {
        swatches.append(swatchValue(swatch));
    }
    return {{QStringLiteral("id"), palette.id},
            {QStringLiteral("category"), rawValue(palette.category)},
            {QStringLiteral("style"), palette.style},
            {QStringLiteral("title"), palette.title},
            {QStringLiteral("swatches"), swatches}};
}

QVariantList HomeWorkbenchState::paletteCategories() const {
    return categoryChips<HomePaletteCategory>(m_paletteCategory, &builtinpalettes::categoryTitle,
                                              &builtinpalettes::categoryCount, m_model.context().language);
}

QVariantMap HomeWorkbenchState::featuredPaletteValue() const {
    const auto palette = featuredPalette();
    // An empty map stands for no featured palette.
    return palette ? paletteValue(*palette) : QVariantMap();
}

QVariantList HomeWorkbenchState::secondaryPalettes() const {
    QVariantList palettes;
    for (const HomeRecommendedPaletteTemplate& palette :
         builtinpalettes::secondary(shownPalettes(), m_focusedPaletteID)) {
        // These are the palettes of the same category and focus that featuredPalette() uses, so
        // both lists must be read again when either changes; changed() announces that.
        palettes.append(paletteValue(palette));
    }
    return palettes;
}

QVariantList HomeWorkbenchState::linearTemplateCategories() const {
    return categoryChips<HomeGradientTemplateCategory>(
        m_linearCategory, &lineargradienttemplates::categoryTitle, &lineargradienttemplates::categoryCount,
        m_model.context().language);
}

QVariantList HomeWorkbenchState::linearTemplates() const {
    QVariantList templates;
    // Read once before the loop, so all rows are built in one direction, that of the draft if
    // there is one.
    const HomeGradientDirection direction = effectiveGradient().direction;
    for (const HomeRecommendedGradientTemplate& row :
         lineargradienttemplates::inCategory(m_linearCategory, m_model.context().language)) {
        // Built with the same function as applyLinearTemplate(), so the preview and its key belong
        // to the turned gradient and not to the template as listed.
        const HomeGradientConfiguration shown =
            lineargradienttemplates::configurationIn(row, direction, m_model.presetSwatchValues());
        templates.append(QVariantMap{{QStringLiteral("id"), row.id},
                                     {QStringLiteral("style"), row.style},
                                     {QStringLiteral("title"), row.title},
                                     {QStringLiteral("configuration"), shown.toJson().toVariantMap()},
                                     {QStringLiteral("previewKey"), shown.previewCacheKey()},
                                     {QStringLiteral("isActive"), isLinearTemplateActive(row)}});
    }
    return templates;
}

QVariantList HomeWorkbenchState::diffuseTemplateCategories() const {
    return categoryChips<HomeDiffuseTemplateCategory>(
        m_diffuseCategory, &diffusegradienttemplates::categoryTitle, &diffusegradienttemplates::categoryCount,
        m_model.context().language);
}

QVariantList HomeWorkbenchState::diffuseTemplates() const {
    QVariantList templates;
    for (const HomeRecommendedDiffuseGradientTemplate& row :
         diffusegradienttemplates::inCategory(m_diffuseCategory, m_model.context().language)) {
        // Compared with the model's gradient and not the draft, so a drag does not clear the
        // active mark before its commit.
        const bool active = diffusegradienttemplates::isActive(
            row, m_model.home().homeGradientConfiguration(), m_model.presetSwatchValues());
        templates.append(
            QVariantMap{{QStringLiteral("id"), row.id},
                        {QStringLiteral("style"), row.style},
                        {QStringLiteral("title"), row.title},
                        {QStringLiteral("configuration"), row.configuration.toJson().toVariantMap()},
                        {QStringLiteral("previewKey"), row.configuration.previewCacheKey()},
                        {QStringLiteral("isActive"), active}});
    }
    return templates;
}

} // namespace qb
