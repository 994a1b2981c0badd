#pragma once

#include "appmodel/records/RecordList.h"
#include "model/ColorSwatch.h"
#include "model/StoredRecords.h"
#include "platform/settings/UserDefaults.h"

#include <QObject>

namespace qb {

class AppLanguage;

// The saved and recently applied colours, gradients, styles and style kits, newest first, with the
// writers that store each list under its key. Loaded whole at start; lists are cut only by the actions
// that add to them.
class SavedCollections : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kSavedSwatchLimit = 8;
    static constexpr qsizetype kRecentUsedSwatchLimit = 8;
    static constexpr qsizetype kSavedGradientLimit = 12;
    static constexpr qsizetype kSavedStyleKitLimit = 12;
    static constexpr qsizetype kRecentLimit = 18;

    // An empty list of recently used colours starts as the start colour alone, without being written.
    SavedCollections(UserDefaults& defaults, const AppLanguage& language, QObject* parent = nullptr);

    const QList<ColorSwatch>& savedSwatches() const { return m_savedSwatches.records(); }
    const QList<SavedGradientPreset>& savedGradientPresets() const { return m_savedGradients.records(); }
    const QList<ColorSwatch>& recentUsedSwatches() const { return m_recentUsedSwatches.records(); }
    const QList<ColorSwatch>& recentAppliedSwatches() const { return m_recentAppliedSwatches.records(); }
    const QList<RecentGradientRecord>& recentGradientRecords() const { return m_recentGradients.records(); }
    const QList<RecentStyleRecord>& recentStyleRecords() const { return m_recentStyles.records(); }
    const QList<StyleKitPreset>& savedStyleKits() const { return m_savedStyleKits.records(); }

    // Each setter replaces the list and writes it under its key at once.
    void setSavedSwatches(const QList<ColorSwatch>& swatches);
    void setSavedGradientPresets(const QList<SavedGradientPreset>& presets);
    void setRecentUsedSwatches(const QList<ColorSwatch>& swatches);
    void setRecentAppliedSwatches(const QList<ColorSwatch>& swatches);
    void setRecentGradientRecords(const QList<RecentGradientRecord>& records);
    void setRecentStyleRecords(const QList<RecentStyleRecord>& records);
    void setSavedStyleKits(const QList<StyleKitPreset>& kits);

    // Moves the colour to the front of the recently used colours, taking out an equal entry (same name
    // and same hex text), keeps the newest eight and writes the list.
    void registerUsedSwatch(const ColorSwatch& swatch);
    // Registers each colour from the last to the first, so that the first ends in front; one write.
    void registerUsedSwatches(const QList<ColorSwatch>& swatches);

    RecordList<ColorSwatch>& savedSwatchList() { return m_savedSwatches; }
    RecordList<SavedGradientPreset>& savedGradientList() { return m_savedGradients; }
    RecordList<ColorSwatch>& recentUsedSwatchList() { return m_recentUsedSwatches; }
    RecordList<ColorSwatch>& recentAppliedSwatchList() { return m_recentAppliedSwatches; }
    RecordList<RecentGradientRecord>& recentGradientList() { return m_recentGradients; }
    RecordList<RecentStyleRecord>& recentStyleList() { return m_recentStyles; }
    RecordList<StyleKitPreset>& savedStyleKitList() { return m_savedStyleKits; }

    // The colour goes to the front of the recently applied colours (same name and hex leave), newest 18
    // kept.
    void registerAppliedSwatch(const ColorSwatch& swatch);

    // Confirmed removals: every entry that matches leaves, and the list is written even when none did.
    void removeSavedSwatch(const ColorSwatch& swatch);
    void removeRecentAppliedSwatch(const ColorSwatch& swatch);
    void removeRecentGradientRecord(const QUuid& id);
    void removeRecentStyleRecord(const QUuid& id);
    void removeSavedGradientPreset(const QUuid& id);
    void removeStyleKit(const QUuid& id);

    // Display names follow the language: every row is read again.
    void refreshTexts();

Q_SIGNALS:
    void savedSwatchesChanged();
    void savedGradientPresetsChanged();
    void recentUsedSwatchesChanged();
    void recentAppliedSwatchesChanged();
    void recentGradientRecordsChanged();
    void recentStyleRecordsChanged();
    void savedStyleKitsChanged();

private:
    template <typename Record, typename Signal>
    void replace(RecordList<Record>& list, const QList<Record>& records, const QString& key, Signal changed);

    UserDefaults& m_defaults;
    RecordList<ColorSwatch> m_savedSwatches;
    RecordList<SavedGradientPreset> m_savedGradients;
    RecordList<ColorSwatch> m_recentUsedSwatches;
    RecordList<ColorSwatch> m_recentAppliedSwatches;
    RecordList<RecentGradientRecord> m_recentGradients;
    RecordList<RecentStyleRecord> m_recentStyles;
    RecordList<StyleKitPreset> m_savedStyleKits;
};

} // namespace qb
