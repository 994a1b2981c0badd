#pragma once

#include "appmodel/FolderApplyContext.h"
#include "appmodel/FolderBatchLook.h"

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
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind kind) override;
    void showStatus(const QString& text, double seconds) override;
    void recordSuccessfulApply(const QList<applyrecording::Step>& steps) override;

    // The payload the batch about to run takes, or none; the workflow reports only whether a batch
    // coloured or restored, so what it put on is told here.
    void setBatchPayload(const std::optional<FolderApplyPayload>& payload);

private:
    void record(const applyrecording::Step& step);

    AppModel& m_model;
    std::optional<FolderBatchLook> m_payloadLook;
};

} // namespace qb
