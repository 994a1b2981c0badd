#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "appmodel/folders/FolderBatchJobs.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <optional>

namespace qb {

class AppLanguage;
class FolderApplyContext;
class FolderIconService;

// Puts icons on folders, or takes them off: folders dropped on the window or chosen in the folder
// picker become one batch each, which runs off the GUI thread (FolderBatchJobs) and is reported
// here, on the GUI thread, in the order they were asked for.
class FolderApplyWorkflow : public QObject {
    Q_OBJECT

public:
    FolderApplyWorkflow(FolderIconService& iconService, FolderApplyContext& context,
                        const AppLanguage& language, QObject* parent = nullptr);

    // The URLs of a drop, in drop order. False (with a status text) when none is a local file;
    // otherwise they become a batch.
    bool handleDrop(const QList<QUrl>& droppedURLs);
    // One batch: takes the pending payload and what the page shows now, and returns at once; the
    // folders are changed off the GUI thread, after the batches asked for before, and reported.
    void handleFolderURLs(const QList<QUrl>& urls);
    // Lets the batch under way finish, and starts no other: for the app's end.
    void finishBatches();

    // The payload the next batch applies instead of what the page shows.
    const std::optional<FolderApplyPayload>& pendingPayload() const { return m_pendingPayload; }
    void setPendingPayload(std::optional<FolderApplyPayload> payload);

Q_SIGNALS:
    // After each batch has been reported (its outcomes, recents and status line).
    void batchReported();

private:
    void report(const FolderBatchReport& report);

    FolderApplyContext& m_context;
    const AppLanguage& m_language;
    std::optional<FolderApplyPayload> m_pendingPayload;
    FolderBatchJobs m_jobs;
};

} // namespace qb
