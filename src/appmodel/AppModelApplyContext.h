#pragma once

#include "appmodel/folders/FolderApplyContext.h"
#include "appmodel/folders/FolderBatchLook.h"

#include <optional>

namespace qb {

class AppModel;

// The folder apply workflow's view of the application model: what the current page shows, where the
// outcomes go, and how a successful batch is written into the recent lists.
class AppModelApplyContext : public FolderApplyContext {
public:
    explicit AppModelApplyContext(AppModel& model)
        : m_model(model) {}

    PageApplyState pageApplyState() const override;
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind kind,
                          FolderBatchLook look) override;
    void showStatus(const QString& text, double seconds, bool keptUntilDismissed) override;
    void showWordedStatus(const std::function<QString()>& wording, double seconds,
                          bool keptUntilDismissed) override;
    void recordSuccessfulApply(const QList<applyrecording::Step>& steps) override;

private:
    void record(const applyrecording::Step& step);

    AppModel& m_model;
};

} // namespace qb
