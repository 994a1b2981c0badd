#pragma once

#include "model/StyleDraftSnapshot.h"

#include <QList>
#include <QObject>

namespace qb {

class AppLanguage;
class StatusLine;
class StyleDraft;

// Undo and redo of the Style Studio draft, as whole snapshots taken before each change.
class StyleUndoHistory : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaximumSteps = 60;

    StyleUndoHistory(StyleDraft& draft, StatusLine& status, const AppLanguage& language,
                     QObject* parent = nullptr);

    bool canUndo() const { return !m_undoStack.isEmpty(); }
    bool canRedo() const { return !m_redoStack.isEmpty(); }
    qsizetype undoCount() const { return m_undoStack.size(); }
    qsizetype redoCount() const { return m_redoStack.size(); }

    // Call before changing the draft. An unchanged draft adds no second entry, but every call ends
    // the redo history. Does nothing while a snapshot is being put back.
    void recordStyleSnapshotIfNeeded();
    void undoStyleStep();
    void redoStyleStep();
    // Starts a new history: both stacks emptied.
    void clear();

Q_SIGNALS:
    void availabilityChanged();

private:
    void applyStyleSnapshot(const StyleDraftSnapshot& snapshot);
    void updateAvailability();

    StyleDraft& m_draft;
    StatusLine& m_status;
    const AppLanguage& m_language;
    QList<StyleDraftSnapshot> m_undoStack; // newest last
    QList<StyleDraftSnapshot> m_redoStack; // newest last
    bool m_isRestoringStyleSnapshot = false;
    bool m_couldUndo = false;
    bool m_couldRedo = false;
};

} // namespace qb
