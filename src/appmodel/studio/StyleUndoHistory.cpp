/*
 * Moves whole draft snapshots between two stacks. Before a change, recordStyleSnapshotIfNeeded
 * saves the old state; undo and redo take the newest entry of one stack, put the present draft on
 * the other and write the entry back. Because such a step moves one entry across, both stacks
 * together stay within kMaximumSteps.
 */
#include "appmodel/studio/StyleUndoHistory.h"

#include "appmodel/studio/StyleDraft.h"
#include "appmodel/workspace/StatusLine.h"
#include "model/AppLanguage.h"

namespace qb {

StyleUndoHistory::StyleUndoHistory(StyleDraft& draft, StatusLine& status, const AppLanguage& language,
                                   QObject* parent)
    : QObject(parent)
    , m_draft(draft)
    , m_status(status)
    , m_language(language) {}

void StyleUndoHistory::recordStyleSnapshotIfNeeded() {
    if (m_isRestoringStyleSnapshot) {
        return;
    }
    StyleDraftSnapshot current = m_draft.snapshot();
    if (m_undoStack.isEmpty() || !(m_undoStack.last() == current)) {
        m_undoStack.append(std::move(current));
        if (m_undoStack.size() > kMaximumSteps) {
            // At 61 entries the one at the front, the oldest, goes.
            m_undoStack.remove(0, m_undoStack.size() - kMaximumSteps);
        }
    }
    // The steps ahead belong to a draft that is about to change, so they no longer follow from it.
    m_redoStack.clear();
    updateAvailability();
}

void StyleUndoHistory::undoStyleStep() {
    if (m_undoStack.isEmpty()) {
        return;
    }
    const StyleDraftSnapshot snapshot = m_undoStack.takeLast();
    // Taken before the restore overwrites the draft; afterwards redo would get the restored state
    // instead.
    m_redoStack.append(m_draft.snapshot());
    applyStyleSnapshot(snapshot);
    updateAvailability();
    m_status.show(m_language, QStringLiteral("已撤回上一步调整。"),
                  QStringLiteral("The previous adjustment has been reverted."));
}

void StyleUndoHistory::redoStyleStep() {
    if (m_redoStack.isEmpty()) {
        return;
    }
    const StyleDraftSnapshot snapshot = m_redoStack.takeLast();
    m_undoStack.append(m_draft.snapshot());
    applyStyleSnapshot(snapshot);
    updateAvailability();
    m_status.show(m_language, QStringLiteral("已恢复下一步调整。"),
                  QStringLiteral("The next adjustment has been restored."));
}

void StyleUndoHistory::clear() {
    m_undoStack.clear();
    m_redoStack.clear();
    updateAvailability();
}

void StyleUndoHistory::applyStyleSnapshot(const StyleDraftSnapshot& snapshot) {
    // Anything listening to the draft may try to record a step while it is being written back.
    m_isRestoringStyleSnapshot = true;
    m_draft.restore(snapshot);
    m_isRestoringStyleSnapshot = false;
}

void StyleUndoHistory::updateAvailability() {
    if (canUndo() != m_couldUndo || canRedo() != m_couldRedo) {
        // Stored before the signal, so a listener that calls back in compares against the new
        // state.
        m_couldUndo = canUndo();
        m_couldRedo = canRedo();
        Q_EMIT availabilityChanged();
    }
}

} // namespace qb
