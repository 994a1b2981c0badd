/*
 * Passes style kit requests on to the style kit actions object and keeps no state of its own. A
 * kit named by id is first looked up among the saved kits, so QML can apply one without holding
 * the record.
 */
#include "appmodel/faces/AppModelStyleKitFace.h"

#include "appmodel/records/RecordLookup.h"

#include <QUuid>

namespace qb {

void AppModelStyleKitFace::saveCurrentStyleKit() {
    m_parts.styleKitActions.saveCurrentStyleKit();
}

void AppModelStyleKitFace::applyStyleKit(const StyleKitPreset& kit) {
    m_parts.styleKitActions.applyStyleKit(kit);
}

void AppModelStyleKitFace::applyStyleKit(const QString& id) {
    if (const auto kit = recordWithID(m_parts.collections.savedStyleKits(), id)) {
        m_parts.styleKitActions.applyStyleKit(*kit);
    }
}

void AppModelStyleKitFace::loadStyleKit(const StyleKitPreset& kit) {
    m_parts.styleKitActions.loadStyleKit(kit);
}

void AppModelStyleKitFace::announceStyleStudio() {
    m_parts.styleKitActions.announceStyleStudio();
}

void AppModelStyleKitFace::prepareStyleDraftFromHome() {
    m_parts.styleKitActions.prepareStyleDraftFromHome();
}

} // namespace qb
