#include "appmodel/folders/FolderBatchAction.h"

#include "appmodel/AppModelLogging.h"
#include "appmodel/folders/EncodedIconCache.h"
#include "appmodel/folders/FolderWaitingErrors.h"
#include "platform/files/DescriptorBudget.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FolderWholeness.h"
#include "platform/folders/PendingFolders.h"
#include "platform/folders/WriteFailures.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/NotedFolderReach.h"
#include "platform/metadata/GioMetadataWrites.h"
#include "render/FolderIconService.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <utility>

namespace qb {
namespace {

FolderIconWriter::Result failed(FolderChangeFailure failure) {
    return FolderIconWriter::Result{.failure = failure};
}

// What a failed change still waits for, where its journal keeps the folder to be finished; none
// where the failure is final. Another writer's lock delays only a folder an older batch had begun:
// elsewhere nothing of ours was written, and the folder is left as it was.
const char* awaitedBy(const FolderIconWriter::Result& result, bool noted, bool begunBefore) {
    if (!noted) {
        return nullptr;
    }
    switch (*result.failure) {
    case FolderChangeFailure::busy:
        return begunBefore ? "the program that holds it" : nullptr;
    case FolderChangeFailure::unanswered:
    case FolderChangeFailure::waiting:
    case FolderChangeFailure::unreachable:
    case FolderChangeFailure::cutOff:
        return "the metadata service";
    case FolderChangeFailure::servicesSilent:
        return "gvfs's main daemon";
    case FolderChangeFailure::takenOver:
        return "a newer batch of another copy";
    default:
        return result.leavesFolderUnfinished() ? "a later start" : nullptr;
    }
}

} // namespace

FolderBatchAction::FolderBatchAction(EncodedIconCache* encodings, ImageMaker makeImage,
                                     FolderStepObserver* steps)
    : m_encodings(encodings)
    , m_makeImage(std::move(makeImage))
    , m_environment(FolderIconWriter::Environment::forNoting(steps)) {}

FolderBatchAction::FolderBatchAction(FolderBatchAction&&) noexcept = default;
FolderBatchAction::~FolderBatchAction() = default;

FolderBatchAction FolderBatchAction::restoring(FolderStepObserver* steps) {
    return FolderBatchAction(nullptr, ImageMaker(), steps);
}

FolderBatchAction FolderBatchAction::applying(EncodedIconCache& encodings, ImageMaker makeImage,
                                              FolderStepObserver* steps) {
    Q_ASSERT(makeImage);
    return FolderBatchAction(&encodings, std::move(makeImage), steps);
}

void FolderBatchAction::begin(const QList<QUrl>& folderURLs,
                              std::shared_ptr<DescriptorBudget> parentsBudget) {
    m_parents = std::make_shared<HeldParents>(std::move(parentsBudget));
    const auto change = m_makeImage ? FolderBatchJournal::Change::apply : FolderBatchJournal::Change::restore;
    QList<FolderBatchJournal::Entry> noted;
    for (const QUrl& url : folderURLs) {
        const FolderValidation::PinnedFolder pinned = FolderValidation::pin(url.toLocalFile());
        m_pinned.insert(url, pinned);
        if (pinned.identity) {
            noted << FolderBatchJournal::Entry{pinned.path, pinned.identity, change, 0, pinned.parent};
            m_parents->hold(FolderDescriptor::openExactly(pinned.path, pinned.identity));
        }
    }
    if (m_makeImage && std::any_of(folderURLs.cbegin(), folderURLs.cend(),
                                   [](const QUrl& url) { return !FolderIconService::validate(url); })) {
        const std::optional<QImage> image = m_makeImage();
        m_encodedIcon = image ? m_encodings->encoded(*image) : std::nullopt;
        if (!m_encodedIcon) {
            qCWarning(qbAppModel) << "no folder icon could be made for this batch"
                                  << (image ? "(PNG encoding failed)"
                                            : "(the image is missing or unreadable)");
        }
    }
    // Nothing is written without a folder, an icon to put on, or a bus that reaches the metadata
    // service (each folder says so): nothing to note.
    if (noted.isEmpty() || (m_makeImage && !m_encodedIcon) || m_environment.metadataUnreachable) {
        return;
    }
    m_journal =
        FolderBatchJournal::begin(m_environment.journalFolder, noted, m_encodedIcon, m_environment.steps);
    if (!m_journal) {
        const int cause = errno;
        qCWarning(qbAppModel) << "could not note the batch's folders in" << m_environment.journalFolder
                              << "; none is changed";
        // More folders than a journal may name: told as such, not as a fault of the data folder.
        m_notNoted = cause == E2BIG ? FolderChangeFailure::tooManyFolders
                                    : WriteFailures::ofDataFolder(m_environment.journalFolder, cause);
        return;
    }
    m_takenOver.add(FolderBatchJournal::takeOverFromOlder(*m_journal));
}

QList<FolderBatchJournal::Entry> FolderBatchAction::noted() const {
    return m_journal ? m_journal->entries() : QList<FolderBatchJournal::Entry>();
}

void FolderBatchAction::takeOver(const QList<FolderBatchJournal::Entry>& entries) {
    m_takenOver.add(entries);
}

FolderIconError FolderBatchAction::failureOf(const FolderIconWriter::Result& result) const {
    return folderIconError(*result.failure, !m_makeImage);
}

std::optional<FolderIconError> FolderBatchAction::toldOf(const FolderIconWriter::Result& done) {
    // Not counted among the folders restored: it had nothing to give back.
    return done.hadNothingOfOurs ? std::optional(FolderIconError::nothingToRestore) : std::nullopt;
}

FolderBatchJournal::Entry FolderBatchAction::entryOf(const QUrl& folderURL) const {
    const FolderValidation::PinnedFolder& pinned = m_pinned[folderURL];
    return {pinned.path, pinned.identity,
            m_makeImage ? FolderBatchJournal::Change::apply : FolderBatchJournal::Change::restore, 0,
            pinned.parent};
}

bool FolderBatchAction::noteParentMove(const FileIdentity& identity, const QString& to) {
    if (!m_journal) {
        return false;
    }
    const auto& entries = m_journal->entries();
    const auto noted =
        std::find_if(entries.cbegin(), entries.cend(),
                     [&](const FolderBatchJournal::Entry& entry) { return entry.identity == identity; });
    if (noted == entries.cend()) {
        return false;
    }
    if (noted->path == to) {
        return true; // noted with the others of its parent
    }
    // Every folder of the journal in that parent moves with it, those finished already too: a kill
    // before the batch's end then leaves none of them where the start cannot find them.
    const QString parent = QFileInfo(noted->path).path();
    FolderMoves moves;
    for (const FolderBatchJournal::Entry& entry : entries) {
        if (!entry.identity || QFileInfo(entry.path).path() != parent) {
            continue;
        }
        const FolderDescriptor found = m_parents->find(entry.path, *entry.identity);
        if (found.isOpen() && found.path() != entry.path) {
            moves << FolderMove{*entry.identity, entry.path, found.path()};
        }
    }
    return m_journal->noteMoves(moves);
}

FolderIconWriter::Result FolderBatchAction::change(const QUrl& folderURL) {
    const FolderValidation::PinnedFolder pinned = m_pinned.value(folderURL);
    if (!pinned.identity) {
        qCInfo(qbAppModel) << "no folder to change at" << folderURL.toLocalFile();
        return failed(FolderValidation::problemWith(folderURL).value_or(FolderChangeFailure::missingFolder));
    }
    // Checked through the folder pinned when the batch began, never through a path that may lead
    // elsewhere by now; where its parent moved, it is changed where it is now, once the journal says
    // so.
    FolderDescriptor folder = m_parents->find(pinned.path, *pinned.identity);
    const bool followed = folder.isOpen() && folder.path() != pinned.path;
    if (!folder.isOpen() || (followed && !noteParentMove(*pinned.identity, folder.path()))) {
        qCWarning(qbAppModel) << "the folder left its path before its turn:" << folderURL.toLocalFile();
        return failed(FolderChangeFailure::replaced);
    }
    if (followed) {
        qCInfo(qbAppModel) << "the folder's parent moved before its turn; it is changed at" << folder.path();
        m_followed.insert(folderURL, folder.path());
        if (m_environment.pending) {
            m_environment.pending->noteFoundMoved(folder.path());
        }
    }
    if (const auto problem = FolderValidation::problemWith(folder)) {
        qCInfo(qbAppModel) << "folder rejected:" << pinned.path << int(*problem);
        return failed(*problem);
    }
    if (m_notNoted) {
        return failed(*m_notNoted);
    }
    if (m_makeImage && !m_encodedIcon) {
        return failed(FolderChangeFailure::unwritten);
    }
    const QString path = folder.path();
    const FileIdentity identity = *folder.identity();
    // An older batch's change of a folder taken over from it may have been cut anywhere.
    const bool begunBefore = m_takenOver.contains(entryOf(folderURL));
    noteIfCrossed(folderURL);
    const auto leftOvers =
        begunBefore ? FolderIconWriter::LeftOvers::lookThrough : FolderIconWriter::LeftOvers::named;
    auto result = m_makeImage
                      ? FolderIconWriter::setIcon(*m_encodedIcon, std::move(folder), m_environment, leftOvers)
                      : FolderIconWriter::removeIcon(std::move(folder), m_environment);
    if (!result) {
        if (const char* awaited = awaitedBy(result, m_journal != nullptr, begunBefore)) {
            qCInfo(qbAppModel) << "the custom icon of" << path << "waits for" << awaited
                               << "and is finished then";
        } else {
            qCWarning(qbAppModel) << "could not" << (m_makeImage ? "write" : "remove") << "the custom icon of"
                                  << path;
        }
        return result;
    }
    if (!result.hadNothingOfOurs) {
        m_changed.append({path, identity, result.iconFileName});
    }
    if (result.pending) {
        m_pendingByPath.insert(path, folderURL);
    }
    if (followed && result.movedTo.isEmpty()) {
        result.movedTo = path;
    }
    return result;
}

void FolderBatchAction::holdParentsAtItsTurn() {
    // Those the queue's budget left out at intake, where they are now; the budget is freer by now.
    for (const FolderValidation::PinnedFolder& pinned : std::as_const(m_pinned)) {
        if (pinned.identity) {
            m_parents->hold(m_parents->find(pinned.path, *pinned.identity));
        }
    }
}

void FolderBatchAction::takeUpEnvironment() {
    FolderIconWriter::Environment atTurn = FolderIconWriter::Environment::current(m_environment.steps);
    // Not noted for want of a bus: nothing is written, whatever the turn finds.
    atTurn.metadataUnreachable = atTurn.metadataUnreachable || m_environment.metadataUnreachable;
    m_environment = std::move(atTurn);
    m_environment.journal = m_journal.get();
    if (m_environment.pending && m_journal) {
        m_environment.pending->setMoveNote(
            [journal = m_journal.get()](const FolderMoves& moves) { journal->noteMoves(moves); });
    }
}

QList<std::optional<FolderIconError>> FolderBatchAction::runAll(const QList<QUrl>& folderURLs,
                                                                const std::atomic<bool>& stop) {
    holdParentsAtItsTurn();
    takeUpEnvironment();
    // Asking the metadata service and reading ahead may wait its bound: off the GUI thread.
    if (m_journal) {
        QStringList paths;
        for (const auto& entry : m_journal->entries()) {
            paths << entry.path;
        }
        FolderIconWriter::prepareBatch(m_environment, paths);
    }
    qsizetype begun = 0;
    for (; begun < folderURLs.size(); ++begun) {
        if (stop.load()) {
            qCInfo(qbAppModel) << "the batch stops after" << begun << "of" << folderURLs.size()
                               << "folders; the others are left as they were";
            break;
        }
        m_results.insert(folderURLs[begun], change(folderURLs[begun]));
    }
    finishFolders();
    // Folders followed to where their parent moved before their turn have the look there.
    for (auto it = m_followed.cbegin(); it != m_followed.cend(); ++it) {
        const bool told = std::any_of(m_moved.cbegin(), m_moved.cend(),
                                      [&](const MovedFolder& moved) { return moved.folder == it.key(); });
        if (m_results.value(it.key()) && !told) {
            m_moved << MovedFolder{it.key(), QUrl::fromLocalFile(it.value())};
        }
    }
    QList<std::optional<FolderIconError>> errors;
    errors.reserve(begun);
    for (const QUrl& url : folderURLs.first(begun)) {
        errors << settle(url);
    }
    // Folders not begun leave the journal where they are whole as they are; one an older batch, of
    // this copy or another, left half done stays, to be finished in this batch's look, and so does
    // every one taken over from an older journal: that batch was not quit.
    if (m_journal) {
        QList<FolderBatchJournal::Entry> notBegun;
        for (const QUrl& url : folderURLs.mid(begun)) {
            if (const FolderBatchJournal::Entry entry = entryOf(url);
                entry.identity && !m_takenOver.contains(entry)) {
                notBegun << entry;
            }
        }
        const auto leaving = FolderIconWriter::leavingAsTheyAre(
            notBegun, FolderBatchJournal::Leaving::quitBeforeItsTurn, m_environment, m_parents.get());
        for (const auto& [why, entries] : leaving) {
            m_leaving[why] << entries;
        }
    }
    // The report names moved folders in the order they were asked for, not the order the metadata
    // service answered.
    QHash<QUrl, qsizetype> place;
    for (qsizetype i = 0; i < folderURLs.size(); ++i) {
        place.insert(folderURLs[i], i);
    }
    std::stable_sort(m_moved.begin(), m_moved.end(), [&](const MovedFolder& a, const MovedFolder& b) {
        return place.value(a.folder) < place.value(b.folder);
    });
    return errors;
}

void FolderBatchAction::finishFolders() {
    const QHash<QString, FolderIconWriter::Result> results =
        FolderIconWriter::finishMetadataWrites(m_environment);
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        const auto url = m_pendingByPath.constFind(it.key());
        if (url == m_pendingByPath.cend()) {
            continue;
        }
        const FolderIconWriter::Result& result = it.value();
        if (result && !result.movedTo.isEmpty()) {
            m_moved << MovedFolder{*url, QUrl::fromLocalFile(result.movedTo)};
            for (ChangedFolder& changed : m_changed) {
                if (changed.path == it.key()) {
                    changed.path = result.movedTo;
                }
            }
        }
        // A restore that could not bring the earlier look back whole still changed the folder.
        if (!result && !isChangedAnyway(failureOf(result))) {
            m_changed.removeIf([&](const ChangedFolder& changed) {
                return changed.path == it.key() || changed.path == result.movedTo;
            });
        }
        m_results.insert(*url, result);
    }
}

void FolderBatchAction::noteIfCrossed(const QUrl& folderURL) {
    // An older batch that writes the folder after this one names it from before this one's journal.
    if (const FolderBatchJournal::Entry entry = entryOf(folderURL);
        m_journal && m_journal->isNamedByOlder(entry)) {
        m_crossed.add(entry);
    }
}

bool FolderBatchAction::showsItsLook(const QString& pathNow, const FolderBatchJournal::Entry& entry) {
    const NotedFolderReach::Found found =
        NotedFolderReach::find(pathNow, entry.identity, m_parents.get(), entry.parent);
    const auto shown = FolderWholeness::wholeLook(
        found.folder, m_environment.metadata ? m_environment.metadataWrites.get() : nullptr);
    if (!shown) {
        return false;
    }
    // A folder made anew at a path may take the picture under a name with more to it.
    return m_encodedIcon ? shown->startsWith(m_encodedIcon->fileName.chopped(4)) : shown->isEmpty();
}

std::optional<FolderIconError> FolderBatchAction::settle(const QUrl& folderURL) {
    const FolderIconWriter::Result result = m_results.value(folderURL);
    const FolderBatchJournal::Entry entry = entryOf(folderURL);
    if (!m_journal || !entry.identity) {
        return result ? toldOf(result) : std::optional(failureOf(result));
    }
    const QString now = result.movedTo.isEmpty() ? m_followed.value(folderURL, entry.path) : result.movedTo;
    FolderIconWriter::Disposition disposition = FolderIconWriter::dispositionOf(
        result, now, entry.identity, m_environment, m_parents.get(), entry.parent);
    // Another program held it past the bound: where no batch of ours had begun it, nothing of ours was
    // written, and it leaves where it is whole as it is.
    if (result.failure == FolderChangeFailure::busy && !m_takenOver.contains(entry) &&
        !FolderIconWriter::leavingAsTheyAre({entry}, FolderBatchJournal::Leaving::failedWhole, m_environment,
                                            m_parents.get())
             .empty()) {
        disposition = FolderIconWriter::Disposition::whole;
    }
    // An older batch may have written its look after this one's went through: looked at first.
    if (disposition == FolderIconWriter::Disposition::whole && result && m_crossed.contains(entry) &&
        !showsItsLook(now, entry)) {
        qCWarning(qbAppModel) << "another copy wrote" << now
                              << "meanwhile; the next start puts this look on it";
        return FolderIconError::changedMeanwhile;
    }
    if (const auto leaving = FolderIconWriter::leavingFor(disposition, result)) {
        m_leaving[*leaving] << entry;
    } else if (disposition == FolderIconWriter::Disposition::waiting) {
        m_waiting << entry;
        return folderwaiting::errorWhileWaiting(*result.failure);
    } // else the journal keeps it for the next start
    return result ? toldOf(result) : std::optional(failureOf(result));
}

void FolderBatchAction::letGoBeforeItsTurn(FolderIconWriter::Environment& environment) {
    if (!m_journal) {
        return;
    }
    // Those taken over from older journals stay: those batches were not quit.
    QList<FolderBatchJournal::Entry> notBegun = m_journal->entries();
    notBegun.removeIf([this](const FolderBatchJournal::Entry& entry) { return m_takenOver.contains(entry); });
    m_journal->leave(FolderIconWriter::leavingAsTheyAre(
        notBegun, FolderBatchJournal::Leaving::quitBeforeItsTurn, environment, m_parents.get()));
    m_journal.reset();
}

std::optional<WaitingBatch> FolderBatchAction::announce(FolderIconService& fileManagers) {
    fileManagers.refreshFinderDisplay(std::exchange(m_changed, {}));
    FolderIconWriter::removeUnusedThemeIcons(m_environment);
    if (!m_journal) {
        return std::nullopt;
    }
    m_journal->leave(m_leaving);
    if (m_waiting.isEmpty()) {
        // What is left in it waits for the next start.
        m_journal.reset();
        return std::nullopt;
    }
    WaitingBatch waiting{0, std::move(m_journal), m_waiting, {}, !m_makeImage, m_parents};
    for (auto it = m_pinned.cbegin(); it != m_pinned.cend(); ++it) {
        if (it->identity) {
            waiting.urlOf.insert(*it->identity, it.key());
        }
    }
    return waiting;
}

} // namespace qb
