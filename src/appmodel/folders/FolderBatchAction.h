#pragma once

#include "appmodel/folders/MovedFolder.h"
#include "platform/folders/ChangedFolder.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/FolderValidation.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/HeldParents.h"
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

class DescriptorBudget;
class EncodedIconCache;
class FolderIconService;
class FolderStepObserver;

// Folders of a batch that wait to be finished (the metadata service did not answer, the bus went
// away, another writer held them), with the batch's journal still held for them.
struct WaitingBatch {
    quint64 batch = 0;                           // FolderBatchReport::batch
    std::unique_ptr<FolderBatchJournal> journal; // names at least the folders below
    QList<FolderBatchJournal::Entry> folders;    // those to finish
    QHash<FileIdentity, QUrl> urlOf;             // the folders' URLs as the batch was asked
    bool restoring = false;
    // Where the folders were when they began waiting, to find them again where their parents go.
    std::shared_ptr<HeldParents> parents = std::make_shared<HeldParents>();
};

// What one batch does to each of its folders: put one icon on it, or take our icon off. The icon is
// made at most once per batch, when the first folder has passed its check, since it is the same for
// every folder, and encoded only when no earlier batch encoded that very image (EncodedIconCache);
// the folders' metadata is read ahead, and the file managers hear of all changed folders together
// when the batch is done. Each folder is pinned when the batch begins: a path that leads elsewhere
// by its turn (moved, or swapped for a symlink) is not written through.
// Every folder is noted in the batch's journal, with the icon, before the first is written, and
// leaves it only by the journal's rule (FolderBatchJournal): a folder the batch could not finish now
// waits, in this run or for the next start.
// begin() runs where the batch is taken in, as it is asked (so a kill before its turn still finishes
// it); the rest on the thread of folder batches (FolderBatchJobs), one batch after another.
class FolderBatchAction {
public:
    using ImageMaker = std::function<std::optional<QImage>()>;

    static FolderBatchAction restoring(FolderStepObserver* steps = nullptr);
    static FolderBatchAction applying(EncodedIconCache& encodings, ImageMaker makeImage,
                                      FolderStepObserver* steps = nullptr);
    FolderBatchAction(FolderBatchAction&&) noexcept;
    ~FolderBatchAction();

    // Pins the folders the batch is about to change, makes the icon once a folder can take it, and
    // notes them with it in the batch's journal, taking them over from older journals no batch holds
    // (the newest batch on a folder decides its look). Where the journal cannot be written, nothing
    // is: runAll() fails every folder.
    // `parentsBudget`: the descriptors all batches queued or waiting may hold for their folders'
    // parents, together.
    void begin(const QList<QUrl>& folderURLs, std::shared_ptr<DescriptorBudget> parentsBudget = nullptr);
    // The folders it noted, as begin() found them; none where it could not note them.
    QList<FolderBatchJournal::Entry> noted() const;
    // Folders of older batches still waiting in this run that this one takes over: it finishes them
    // in its look, even where the person quits before their turn.
    void takeOver(const QList<FolderBatchJournal::Entry>& entries);
    // Asks the metadata service once and reads the folders' metadata ahead, sets or removes the icon
    // of each folder in turn, then waits for the metadata still on its way (one bound in all). What
    // failed for each folder, in their order; nothing for one that is done. Once `stop` is set, no
    // other folder is begun: the result then ends with the last folder begun; the others are as
    // they were, and leave the journal where they are whole as they are.
    QList<std::optional<FolderIconError>> runAll(const QList<QUrl>& folderURLs,
                                                 const std::atomic<bool>& stop);
    // Tells the file managers about every folder changed (through `fileManagers`), keeps the unused
    // theme icons within their budget, and lets go of the batch's journal; where some folders wait,
    // it stays held and comes back with them.
    std::optional<WaitingBatch> announce(FolderIconService& fileManagers);
    // The person quit before the batch's turn: its folders whole as they are (in whatever look) leave
    // its journal; the others, half done by an older batch, stay to be finished by a start, and so do
    // those it took over from older journals.
    // `environment`: what reads the folders' metadata, one for every batch let go of at once.
    void letGoBeforeItsTurn(FolderIconWriter::Environment& environment);
    // Folders that moved while they were changed, where they are now.
    const QList<MovedFolder>& movedFolders() const { return m_moved; }

private:
    // At its turn, what the batch writes with: the bus asked whether the metadata service is there,
    // the theme icon folder opened, the metadata writes' thread started. Nothing of it is held while
    // the batch waits in the queue.
    void takeUpEnvironment();
    // At its turn: the parents of its folders the budget left out at intake, held where it allows.
    void holdParentsAtItsTurn();
    // Checks the folder through the one pinned, then sets or removes the icon. The folder may still
    // wait for its metadata: finishFolders() tells.
    FolderIconWriter::Result change(const QUrl& folderURL);
    // Notes in the journal that the folder's parent moved (the folder is at `to` now), for all its
    // folders at once; false where the journal cannot say so.
    bool noteParentMove(const FileIdentity& identity, const QString& to);
    // The results of the folders whose metadata was on its way.
    void finishFolders();
    // What the person is told of a folder, and what the journal does with it.
    std::optional<FolderIconError> settle(const QUrl& folderURL);
    // Notes a folder an older journal names as this batch changes it.
    void noteIfCrossed(const QUrl& folderURL);
    // Whether the folder, where it is now, is whole in the look this batch asked for.
    bool showsItsLook(const QString& pathNow, const FolderBatchJournal::Entry& entry);
    FolderBatchAction(EncodedIconCache* encodings, ImageMaker makeImage, FolderStepObserver* steps);
    FolderIconError failureOf(const FolderIconWriter::Result& result) const;
    // What the person is told of a folder whose change went through.
    static std::optional<FolderIconError> toldOf(const FolderIconWriter::Result& done);
    FolderBatchJournal::Entry entryOf(const QUrl& folderURL) const;

    EncodedIconCache* m_encodings; // none when restoring
    ImageMaker m_makeImage;        // empty when restoring
    std::optional<FolderIconWriter::EncodedIcon> m_encodedIcon;
    FolderIconWriter::Environment m_environment; // only what noting needs, until runAll()
    std::unique_ptr<FolderBatchJournal> m_journal;
    // Why the journal could not be begun; none where it was, or where nothing needs one.
    std::optional<FolderChangeFailure> m_notNoted;
    QHash<QUrl, FolderValidation::PinnedFolder> m_pinned;
    QHash<QUrl, FolderIconWriter::Result> m_results;
    FolderBatchJournal::Folders m_takenOver;
    // Folders an older journal named as this batch changed them: that batch may have written its look
    // since, so each is looked at before it leaves the journal.
    FolderBatchJournal::Folders m_crossed;
    QHash<QString, QUrl> m_pendingByPath; // pinned path of a folder whose metadata is on its way
    ChangedFolders m_changed;             // what to tell file managers of
    QList<MovedFolder> m_moved;
    FolderBatchJournal::LeavingFolders m_leaving;
    QList<FolderBatchJournal::Entry> m_waiting;
    // The parents of the pinned folders, to follow them where their parents go.
    std::shared_ptr<HeldParents> m_parents = std::make_shared<HeldParents>();
    QHash<QUrl, QString> m_followed; // folders changed where their parent moved before their turn
};

} // namespace qb
