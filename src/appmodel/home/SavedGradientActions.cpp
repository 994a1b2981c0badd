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
    const HomeGradientConfiguration gradient =
        m_home.homeGradientConfiguration().sanitized(presetswatches::all());
    const qsizetype match = savedgradientpresets::indexMatching(m_collections.savedGradientPresets(),
                                                                gradient, presetswatches::all());
    if (match >= 0) {
        touchSavedGradientPreset(m_collections.savedGradientPresets()[match].id);
        m_status.show(m_language.text(QStringLiteral("这个渐变已经收藏过了。"),
                                      QStringLiteral("This gradient has already been saved.")));
        return;
    }
    const QDateTime now = m_clock.now();
    SavedGradientPreset preset{QUuid::createUuid(), makeGradientPresetName(gradient), gradient, now, now};
    QList<SavedGradientPreset> presets = m_collections.savedGradientPresets();
    savedgradientpresets::insertNewest(presets, std::move(preset), SavedCollections::kSavedGradientLimit);
    m_collections.setSavedGradientPresets(presets);
    m_status.show(
        m_language.text(QStringLiteral("已收藏当前渐变。"), QStringLiteral("Saved the current gradient.")));
}

void SavedGradientActions::toggleCurrentHomeGradientPreset() {
    QList<SavedGradientPreset> presets = m_collections.savedGradientPresets();
    const qsizetype match = savedgradientpresets::indexMatching(presets, m_home.homeGradientConfiguration(),
                                                                presetswatches::all());
    if (match < 0) {
        saveCurrentHomeGradientPreset();
        return;
    }
    const SavedGradientPreset removed = presets.takeAt(match);
    m_collections.setSavedGradientPresets(presets);
    const QString name = m_language.localizedGradientName(removed.name, removed.configuration);
    m_status.show(
        m_language.text(QStringLiteral("已取消收藏 ") + name + QStringLiteral("。"),
                        QStringLiteral("Removed ") + name + QStringLiteral(" from saved gradients.")));
}

bool SavedGradientActions::isCurrentHomeGradientSaved() const {
    return savedgradientpresets::indexMatching(m_collections.savedGradientPresets(),
                                               m_home.homeGradientConfiguration(),
                                               presetswatches::all()) >= 0;
}

void SavedGradientActions::removeSavedGradientPreset(const SavedGradientPreset& preset) {
    QList<SavedGradientPreset> presets = m_collections.savedGradientPresets();
    presets.removeIf([&preset](const SavedGradientPreset& saved) { return saved.id == preset.id; });
    m_collections.setSavedGradientPresets(presets);
    const QString name = m_language.localizedGradientName(preset.name, preset.configuration);
    m_status.show(m_language.text(QStringLiteral("已删除 ") + name + QStringLiteral("。"),
                                  QStringLiteral("Deleted ") + name + QStringLiteral(".")));
}

void SavedGradientActions::openSavedGradientPreset(const SavedGradientPreset& preset) {
    const QString name = m_language.localizedGradientName(preset.name, preset.configuration);
    activateSavedGradientPreset(preset,
                                m_language.text(QStringLiteral("已打开 ") + name + QStringLiteral("。"),
                                                QStringLiteral("Opened ") + name + QStringLiteral(".")),
                                true);
}

void SavedGradientActions::activateSavedGradientPreset(const SavedGradientPreset& preset,
                                                       const std::optional<QString>& announce,
                                                       bool navigateHome) {
    const QList<ColorSwatch>& fallback = presetswatches::all();
    m_home.setHomeGradientConfiguration(
        preset.configuration.updatingColorCount(2, fallback).sanitized(fallback));
    m_home.setHomeColorApplicationMode(HomeColorApplicationMode::gradient);
    m_home.setHomeSwatch(m_home.homeGradientConfiguration().primarySwatch());
    m_homeActions.registerHomeGradientSwatches();
    m_homeActions.switchToColorize();
    if (navigateHome) {
        Q_EMIT navigationRequested(WorkspacePage::home);
    }
    m_homeActions.persistHomeGradientAndMode();
    touchSavedGradientPreset(preset.id);
    if (announce) {
        m_status.show(*announce);
    }
}

void SavedGradientActions::touchSavedGradientPreset(const QUuid& id) {
    QList<SavedGradientPreset> presets = m_collections.savedGradientPresets();
    if (savedgradientpresets::touch(presets, id, m_clock.now())) {
        m_collections.setSavedGradientPresets(presets);
    }
}

QString SavedGradientActions::makeGradientPresetName(const HomeGradientConfiguration& configuration) const {
    return configuration.sanitized(presetswatches::all()).localizedPresetSummary(m_language);
}

} // namespace qb
