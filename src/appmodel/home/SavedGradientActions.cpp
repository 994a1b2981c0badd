/*
 * Edits the list of saved gradients and moves gradients between that list and the home page. The
 * list itself lives in SavedCollections: an edit takes a copy, changes it, and hands the whole
 * list back through setSavedGradientPresets. Saving, toggling and the saved check share one
 * comparison, indexMatching with the preset swatches as fallback, so they agree on what counts as
 * saved. Opening a preset goes the other way: its configuration is written into
 * HomeColorWorkbench, HomeColorActions records and persists it, and the preset is touched last.
 */
#include "appmodel/home/SavedGradientActions.h"

#include "appmodel/home/HomeColorActions.h"
#include "appmodel/home/HomeColorWorkbench.h"
#include "appmodel/home/SavedGradientPresetList.h"
#include "appmodel/library/PresetSwatches.h"
#include "appmodel/library/SavedCollections.h"
#include "appmodel/workspace/StatusLine.h"
#include "model/AppLanguage.h"
#include "platform/Clock.h"

namespace qb {

// Everything but the parent is kept by reference, so those objects must outlive this one.
SavedGradientActions::SavedGradientActions(HomeColorWorkbench& home, SavedCollections& collections,
                                           HomeColorActions& homeActions, StatusLine& status,
                                           const AppLanguage& language, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_home(home)
    , m_collections(collections)
    , m_homeActions(homeActions)
    , m_status(status)
    , m_language(language)
    , m_clock(clock) {}

void SavedGradientActions::saveCurrentHomeGradientPreset() {
    // Sanitised once here, so the preset's name and its stored configuration come from the same
    // values.
    const HomeGradientConfiguration gradient =
        m_home.homeGradientConfiguration().sanitized(presetswatches::all());
    const qsizetype match = savedgradientpresets::indexMatching(m_collections.savedGradientPresets(),
                                                                gradient, presetswatches::all());
    // A match is not saved twice: the existing preset keeps its id, name and configuration, and
    // only its lastUsedAt and its place change.
    if (match >= 0) {
        touchSavedGradientPreset(m_collections.savedGradientPresets()[match].id);
        m_status.show(m_language, QStringLiteral("这个渐变已经收藏过了。"),
                      QStringLiteral("This gradient has already been saved."));
        return;
    }
    // The clock is read once, so both times of the new preset are equal.
    const QDateTime now = m_clock.now();
    SavedGradientPreset preset{QUuid::createUuid(), makeGradientPresetName(gradient), gradient, now, now};
    QList<SavedGradientPreset> presets = m_collections.savedGradientPresets();
    // When the list is already full, this drops its last entry to make room.
    savedgradientpresets::insertNewest(presets, std::move(preset), SavedCollections::kSavedGradientLimit);
    m_collections.setSavedGradientPresets(presets);
    m_status.show(m_language, QStringLiteral("已收藏当前渐变。"),
                  QStringLiteral("Saved the current gradient."));
}

void SavedGradientActions::toggleCurrentHomeGradientPreset() {
    QList<SavedGradientPreset> presets = m_collections.savedGradientPresets();
    const qsizetype match = savedgradientpresets::indexMatching(presets, m_home.homeGradientConfiguration(),
                                                                presetswatches::all());
    // The save looks for a match again, finds none in the same data, and so takes its inserting
    // path.
    if (match < 0) {
        saveCurrentHomeGradientPreset();
        return;
    }
    // Kept as a copy because the message below still needs the name after the list has lost the
    // preset.
    const SavedGradientPreset removed = presets.takeAt(match);
    m_collections.setSavedGradientPresets(presets);
    m_status.show(namingPreset(removed, u"已取消收藏 %1。", u"Removed %1 from saved gradients."));
}

bool SavedGradientActions::isCurrentHomeGradientSaved() const {
    return savedgradientpresets::indexMatching(m_collections.savedGradientPresets(),
                                               m_home.homeGradientConfiguration(),
                                               presetswatches::all()) >= 0;
}

void SavedGradientActions::removeSavedGradientPreset(const SavedGradientPreset& preset) {
    QList<SavedGradientPreset> presets = m_collections.savedGradientPresets();
    // Compared by id, not by look, so a preset with the same colours under another id stays.
    presets.removeIf([&preset](const SavedGradientPreset& saved) { return saved.id == preset.id; });
    m_collections.setSavedGradientPresets(presets);
    m_status.show(namingPreset(preset, u"已删除 %1。", u"Deleted %1."));
}

void SavedGradientActions::openSavedGradientPreset(const SavedGradientPreset& preset) {
    activateSavedGradientPreset(preset, namingPreset(preset, u"已打开 %1。", u"Opened %1."), true);
}

// Returns a function that makes the text when called, not a finished text. The preset is captured
// by value and so survives its removal from the list, but the two texts are captured as bare
// pointers and must be literals. The function also uses this object, which must still exist when
// it is called.
StatusLine::Wording SavedGradientActions::namingPreset(const SavedGradientPreset& preset,
                                                       const char16_t* chinese,
                                                       const char16_t* english) const {
    // The preset's name follows the language too, where it is a built-in one.
    return [this, preset, chinese, english] {
        const QString name = m_language.localizedGradientName(preset.name, preset.configuration);
        return m_language.text(QString::fromUtf16(chinese).arg(name), QString::fromUtf16(english).arg(name));
    };
}

void SavedGradientActions::activateSavedGradientPreset(const SavedGradientPreset& preset,
                                                       const StatusLine::Wording& announce,
                                                       bool navigateHome) {
    const QList<ColorSwatch>& fallback = presetswatches::all();
    // The colour count is applied before sanitising, so sanitized() works on the final set of
    // colours.
    m_home.setHomeGradientConfiguration(
        preset.configuration.updatingColorCount(2, fallback).sanitized(fallback));
    m_home.setHomeColorApplicationMode(HomeColorApplicationMode::gradient);
    // Read back from the workbench, so the home swatch comes from the gradient just set and not
    // from the preset as stored.
    m_home.setHomeSwatch(m_home.homeGradientConfiguration().primarySwatch());
    m_homeActions.registerHomeGradientSwatches();
    m_homeActions.switchToColorize();
    if (navigateHome) {
        // A directly connected slot runs here, with the new home gradient set but before
        // persistHomeGradientAndMode and the touch below.
        Q_EMIT navigationRequested(WorkspacePage::home);
    }
    m_homeActions.persistHomeGradientAndMode();
    touchSavedGradientPreset(preset.id);
    // An empty wording skips the message.
    if (announce) {
        m_status.show(announce);
    }
}

void SavedGradientActions::touchSavedGradientPreset(const QUuid& id) {
    QList<SavedGradientPreset> presets = m_collections.savedGradientPresets();
    // The list is handed back only when the id was found.
    if (savedgradientpresets::touch(presets, id, m_clock.now())) {
        m_collections.setSavedGradientPresets(presets);
    }
}

QString SavedGradientActions::makeGradientPresetName(const HomeGradientConfiguration& configuration) const {
    return configuration.sanitized(presetswatches::all()).localizedPresetSummary(m_language);
}

} // namespace qb
