/*
 * Translates between the enums of the workspace state and the raw strings QML reads and writes;
 * the state itself lives in the workspace object.
 */
#include "appmodel/faces/AppModelWorkspaceFace.h"

namespace qb {

void AppModelWorkspaceFace::navigate(WorkspacePage page) {
    // QML switches pages without a transition; the model only publishes the page.
    m_parts.workspace.setCurrentPage(page);
}

void AppModelWorkspaceFace::navigate(const QString& rawPage) {
    // Text that names no page is dropped, and the current page stays.
    if (const auto page = fromRawValue<WorkspacePage>(rawPage)) {
        navigate(*page);
    }
}

QString AppModelWorkspaceFace::currentPageText() const {
    return rawValue(m_parts.workspace.currentPage());
}

QString AppModelWorkspaceFace::modeText() const {
    return rawValue(m_parts.workspace.mode());
}

void AppModelWorkspaceFace::setModeText(const QString& raw) {
    // An unknown mode leaves the current one in force.
    if (const auto mode = fromRawValue<ActionMode>(raw)) {
        m_parts.workspace.setMode(*mode);
    }
}

} // namespace qb
