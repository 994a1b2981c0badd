#pragma once

#include "appmodel/folders/FolderApplyContext.h"

namespace qb::test {

// The rest of the model as a batch sees it, when only the folders' outcomes matter.
class OutcomeKeepingContext : public FolderApplyContext {
public:
    PageApplyState state;
    QList<ProcessedFolder> recentFolders;
    QString status; // the last status text

    PageApplyState pageApplyState() const override { return state; }
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind, FolderBatchLook) override {
        recentFolders = outcomes;
    }
    void showStatus(const QString& text, double, bool) override { status = text; }
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}
};

} // namespace qb::test
