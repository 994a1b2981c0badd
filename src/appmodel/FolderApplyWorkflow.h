#pragma once

#include "appmodel/EncodedIconCache.h"
#include "appmodel/FolderApplyPayload.h"
#include "render/FolderIconError.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <optional>

namespace qb {

class AppLanguage;
class FolderApplyContext;
class FolderIconService;

// Puts icons on folders, or takes them off: folders dropped on the window or chosen in the folder
// picker are cleaned, processed one by one, and reported. Runs on the GUI thread.
class FolderApplyWorkflow : public QObject {
    Q_OBJECT

public:
    FolderApplyWorkflow(FolderIconService& iconService, FolderApplyContext& context,
                        const AppLanguage& language, QObject* parent = nullptr);

    // The URLs of a drop, in drop order. False (with a status text) when none is a local file;
    // otherwise the batch runs from the event loop once the drop has been answered.
    bool handleDrop(const QList<QUrl>& droppedURLs);
    // One batch, to the end: takes the pending payload, processes every folder and reports. The
    // folders are changed on a thread of their own while the window goes on painting; a batch asked
    // for meanwhile runs after this one.
    void handleFolderURLs(const QList<QUrl>& urls);
    // Puts the payload's icon on one folder; nothing on success.
    std::optional<FolderIconError> apply(const FolderApplyPayload& payload, const QUrl& folderURL);

    // The payload the next batch applies instead of what the page shows.
    const std::optional<FolderApplyPayload>& pendingPayload() const { return m_pendingPayload; }
    void setPendingPayload(std::optional<FolderApplyPayload> payload);

private:
    void runBatch(const QList<QUrl>& urls);

    FolderIconService& m_iconService;
    FolderApplyContext& m_context;
    const AppLanguage& m_language;
    std::optional<FolderApplyPayload> m_pendingPayload;
    EncodedIconCache m_encodedIcons;
    bool m_batchRunning = false;
    QList<QList<QUrl>> m_waitingBatches;
};

} // namespace qb
