#pragma once

#include "appmodel/folders/FolderApplyContext.h"

namespace qb::test {

// The rest of the model as a batch sees it, when only the folders' outcomes matter.
class OutcomeKeepingContext : public FolderApplyContext {
public:
    PageApplyState state;
    QList<ProcessedFolder> recentFolders;
    QString status;          // the last status text
    bool statusKept = false; // it stays until dismissed

    PageApplyState pageApplyState() const override { return state; }
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind, FolderBatchLook) override {
        recentFolders = outcomes;
    }
    void showStatus(const QString& text, double, bool kept) override {
        status = text;
        statusKept = kept;
    }
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}
};

} // namespace qb::test
