/*
 * Passes style kit calls to styleKitActions, looking a kit up by ID where QML has only that, and
 * answers the title for an imported asset without touching model state.
 */
#include "appmodel/AppModel.h"

#include "appmodel/library/ImportedAssetTitle.h"
#include "appmodel/records/RecordLookup.h"

#include <QUuid>

namespace qb {

void AppModel::saveCurrentStyleKit() {
    m_parts.styleKitActions.saveCurrentStyleKit();
}

void AppModel::applyStyleKit(const StyleKitPreset& kit) {
    m_parts.styleKitActions.applyStyleKit(kit);
}

// Searches the saved kits as they are now; an ID that matches none applies nothing and gives no
// message.
void AppModel::applyStyleKit(const QString& id) {
    if (const auto kit = recordWithID(m_parts.collections.savedStyleKits(), id)) {
        m_parts.styleKitActions.applyStyleKit(*kit);
    }
}

void AppModel::loadStyleKit(const StyleKitPreset& kit) {
    m_parts.styleKitActions.loadStyleKit(kit);
}

void AppModel::announceStyleStudio() {
    m_parts.styleKitActions.announceStyleStudio();
}

void AppModel::prepareStyleDraftFromHome() {
    m_parts.styleKitActions.prepareStyleDraftFromHome();
}

QString AppModel::importedAssetTitle(const QString& filePath, int fallbackIndex) {
    return importedassets::importedAssetTitle(filePath, fallbackIndex);
}

} // namespace qb
