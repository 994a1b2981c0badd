#pragma once

#include "appmodel/folders/MovedFolder.h"
#include "platform/folders/ChangedFolder.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/FolderValidation.h"
#include "render/FolderIconError.h"

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace qb {

class EncodedIconCache;
class FolderIconService;

// Folders of a batch whose files are written and whose metadata the metadata service has not
// answered for (FolderChangeFailure::waiting), with the batch's journal still held for them.
struct WaitingBatch {
    std::unique_ptr<FolderBatchJournal> journal; // keeps at least the folders below
    QList<FolderBatchJournal::Entry> folders;    // those to finish
    QHash<FileIdentity, QUrl> urlOf;             // the folders' URLs as the batch was asked
    bool restoring = false;
};

// What one batch does to each of its folders: put one icon on it, or take our icon off. The icon is
// made at most once per batch, when the first folder has passed its check, since it is the same for
// every folder, and encoded only when no earlier batch encoded that very image (EncodedIconCache);
// the folders' metadata is read ahead, and the file managers hear of all changed folders together
// when the batch is done. Each folder is pinned when the batch begins: a path that leads elsewhere
// by its turn (moved, or swapped for a symlink) is not written through.
// All of it runs on the thread of folder batches (FolderBatchJobs), with an icon service of its own.
class FolderBatchAction {
public:
    using ImageMaker = std::function<std::optional<QImage>()>;

    static FolderBatchAction restoring(FolderIconService& service);
    static FolderBatchAction applying(FolderIconService& service, EncodedIconCache& encodings,
                                      ImageMaker makeImage);
    FolderBatchAction(FolderBatchAction&&) noexcept;
    ~FolderBatchAction();

    // Pins the folders the batch is about to change and notes them, so a start after a kill can make
    // them whole, and takes them over from older batches' journals no batch holds (the newest batch on
    // a folder decides its look); makes the icon once a folder can take it.
    void begin(const QList<QUrl>& folderURLs);
    // The folders it noted, as begin() found them.
    const QList<FolderBatchJournal::Entry>& noted() const { return m_noted; }
    // Asks the metadata service once and reads the folders' metadata ahead, sets or removes the icon
    // of each folder in turn, then waits for the metadata still on its way (one bound in all). What failed
    // for each folder, in their order; nothing for one that is done. Once `stop` is set, no other
    // folder is begun: the result then ends with the last folder begun, and the others are as they were.
    QList<std::optional<FolderIconError>> runAll(const QList<QUrl>& folderURLs,
                                                 const std::atomic<bool>& stop);
    // Tells the file managers about every folder changed, keeps the unused theme icons within their
    // budget, and lets go of the batch's note of its folders, keeping those left unfinished; where
    // some wait for the metadata service, the note stays held and comes back with them.
    std::optional<WaitingBatch> announce();
    // Folders that moved while they were changed, where they are now.
    const QList<MovedFolder>& movedFolders() const { return m_moved; }

private:
    // Checks the folder, then sets or removes the icon; nothing on success. The folder may still wait
    // for its metadata: finishFolders() tells.
    std::optional<FolderIconError> run(const QUrl& folderURL);
    // The folders whose metadata did not land after all, with why.
    QHash<QUrl, FolderIconError> finishFolders();
    FolderBatchAction(FolderIconService& service, EncodedIconCache* encodings, ImageMaker makeImage);
    FolderIconError failureOf(const FolderIconWriter::Result& result) const;

    FolderIconService& m_service;
    EncodedIconCache* m_encodings; // none when restoring
    ImageMaker m_makeImage;        // empty when restoring
    std::optional<FolderIconWriter::EncodedIcon> m_encodedIcon;
    FolderIconWriter::Environment m_environment;
    std::unique_ptr<FolderBatchJournal> m_journal;
    QHash<QUrl, FolderValidation::PinnedFolder> m_pinned;
    QList<FolderBatchJournal::Entry> m_noted;
    QHash<QString, QUrl> m_pendingByPath; // pinned path of a folder whose metadata is on its way
    ChangedFolders m_changed;             // what to tell file managers of
    QList<MovedFolder> m_moved;
    FolderBatchJournal::Folders m_unfinished;
    bool m_someWait = false;
};

} // namespace qb
