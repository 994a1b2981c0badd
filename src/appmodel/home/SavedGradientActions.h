#pragma once

#include "appmodel/workspace/StatusLine.h"
#include "model/HomeGradientConfiguration.h"
#include "model/StoredRecords.h"
#include "model/WorkspaceEnums.h"

#include <QObject>
#include <QString>
#include <QUuid>

namespace qb {

class AppLanguage;
class Clock;
class HomeColorActions;
class HomeColorWorkbench;
class SavedCollections;

// The saved gradients: saving the home gradient, opening a saved one as the home gradient, removing
// it. The list runs from the most recently saved or used gradient to the oldest, twelve at most, and a
// gradient counts as saved when a preset looks the same (same cache key).
class SavedGradientActions : public QObject {
    Q_OBJECT
public:
    SavedGradientActions(HomeColorWorkbench& home, SavedCollections& collections,
                         HomeColorActions& homeActions, StatusLine& status, const AppLanguage& language,
                         const Clock& clock, QObject* parent = nullptr);

    // Saves the home gradient, or moves the matching preset to the front.
    void saveCurrentHomeGradientPreset();
    // Saves the home gradient, or removes the matching preset.
    void toggleCurrentHomeGradientPreset();
    bool isCurrentHomeGradientSaved() const;
    // Removes every preset with the preset's id; the message names it even when none was left.
    void removeSavedGradientPreset(const SavedGradientPreset& preset);
    void openSavedGradientPreset(const SavedGradientPreset& preset);
    // Makes the preset the home gradient, then moves it to the front of the list.
    // `announce`, where given, makes the message that tells of it.
    void activateSavedGradientPreset(const SavedGradientPreset& preset, const StatusLine::Wording& announce,
                                     bool navigateHome);
    // Moves the preset with `id` to the front, used now; an unknown id changes nothing.
    void touchSavedGradientPreset(const QUuid& id);
    // Fixed when the preset is made: a later change of language does not rename it.
    QString makeGradientPresetName(const HomeGradientConfiguration& configuration) const;

Q_SIGNALS:
    // The home page should be shown; the model's navigation does it.
    void navigationRequested(qb::WorkspacePage page);

private:
    // A message naming the preset, its name put for %1 in the text of the language in force.
    StatusLine::Wording namingPreset(const SavedGradientPreset& preset, const char16_t* chinese,
                                     const char16_t* english) const;

    HomeColorWorkbench& m_home;
    SavedCollections& m_collections;
    HomeColorActions& m_homeActions;
    StatusLine& m_status;
    const AppLanguage& m_language;
    const Clock& m_clock;
};

} // namespace qb
