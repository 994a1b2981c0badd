#include "appmodel/folders/FolderBatchAction.h"

#include "appmodel/AppModelLogging.h"
#include "appmodel/folders/EncodedIconCache.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/PendingFolders.h"
#include "render/FolderIconService.h"

#include <algorithm>
#include <utility>

namespace qb {

FolderBatchAction::FolderBatchAction(FolderIconService& service, EncodedIconCache* encodings,
                                     ImageMaker makeImage)
    : m_service(service)
    , m_encodings(encodings)
    , m_makeImage(std::move(makeImage))
    , m_environment(FolderIconWriter::Environment::current()) {}

FolderBatchAction::FolderBatchAction(FolderBatchAction&&) noexcept = default;
FolderBatchAction::~FolderBatchAction() = default;

FolderBatchAction FolderBatchAction::restoring(FolderIconService& service) {
    return FolderBatchAction(service, nullptr, ImageMaker());
}

FolderBatchAction FolderBatchAction::applying(FolderIconService& service, EncodedIconCache& encodings,
                                              ImageMaker makeImage) {
    Q_ASSERT(makeImage);
    return FolderBatchAction(service, &encodings, std::move(makeImage));
}

void FolderBatchAction::begin(const QList<QUrl>& folderURLs) {
    const auto change = m_makeImage ? FolderBatchJournal::Change::apply : FolderBatchJournal::Change::restore;
    for (const QUrl& url : folderURLs) {
        const FolderValidation::PinnedFolder pinned = FolderValidation::pin(url.toLocalFile());
        m_pinned.insert(url, pinned);
        if (pinned.identity) {
            m_noted << FolderBatchJournal::Entry{pinned.path, pinned.identity, change};
        }
    }
    m_journal = FolderBatchJournal::begin(m_environment.journalFolder, m_noted);
    if (m_journal) {
        FolderBatchJournal::dropFromOlder(*m_journal);
        if (m_environment.pending) {
            m_environment.pending->setMoveNote(
                [journal = m_journal.get()](const FolderMoves& moves) { journal->noteMoves(moves); });
        }
    } else if (!m_environment.journalFolder.isEmpty()) {
        qCWarning(qbAppModel) << "could not note the batch's folders in" << m_environment.journalFolder;
    }
    if (!m_makeImage) {
        return;
    }
    const bool anyFolderTakesIt = std::any_of(folderURLs.cbegin(), folderURLs.cend(), [](const QUrl& url) {
        return !FolderIconService::validate(url);
    });
    if (!anyFolderTakesIt) {
        return;
    }
    const std::optional<QImage> image = m_makeImage();
    m_encodedIcon = image ? m_encodings->encoded(*image) : std::nullopt;
    if (!m_encodedIcon) {
        qCWarning(qbAppModel) << "no folder icon could be made for this batch"
                              << (image ? "(PNG encoding failed)" : "(the image is missing or unreadable)");
    }
}

FolderIconError FolderBatchAction::failureOf(const FolderIconWriter::Result& result) const {
    return folderIconError(*result.failure, !m_makeImage);
}

std::optional<FolderIconError> FolderBatchAction::run(const QUrl& folderURL) {
    if (const auto invalid = FolderIconService::validate(folderURL)) {
        qCInfo(qbAppModel) << "folder rejected:" << folderURL.toLocalFile() << int(*invalid);
        return invalid;
    }
    if (m_makeImage && !m_encodedIcon) {
        return FolderIconError::applyFailed;
    }
    const auto pinned = m_pinned.constFind(folderURL);
    FolderDescriptor folder = pinned != m_pinned.cend() && pinned->identity
                                  ? FolderDescriptor::openExactly(pinned->path, pinned->identity)
                                  : FolderDescriptor();
    if (!folder.isOpen()) {
        qCWarning(qbAppModel) << "the folder left its path before its turn:" << folderURL.toLocalFile();
        return FolderIconError::folderReplaced;
    }
    const QString path = folder.path();
    const FileIdentity identity = *folder.identity();
    const auto result = m_makeImage
                            ? FolderIconWriter::setIcon(*m_encodedIcon, std::move(folder), m_environment)
                            : FolderIconWriter::removeIcon(std::move(folder), m_environment);
    if (!result) {
        qCWarning(qbAppModel) << "could not" << (m_makeImage ? "write" : "remove") << "the custom icon of"
                              << path;
        return failureOf(result);
    }
    m_changed.append({path, identity, result.iconFileName});
    if (result.pending) {
        m_pendingByPath.insert(path, folderURL);
    }
    return std::nullopt;
}

QList<std::optional<FolderIconError>> FolderBatchAction::runAll(const QList<QUrl>& folderURLs,
                                                                const std::atomic<bool>& stop) {
    // Asking the metadata service and reading ahead may wait its bound: off the GUI thread.
    QStringList paths;
    for (const FolderValidation::PinnedFolder& pinned : std::as_const(m_pinned)) {
        if (pinned.identity) {
            paths << pinned.path;
        }
    }
    FolderIconWriter::prepareBatch(m_environment, paths);
    QList<std::optional<FolderIconError>> errors;
    errors.reserve(folderURLs.size());
    for (const QUrl& url : folderURLs) {
        if (stop.load()) {
            qCInfo(qbAppModel) << "the batch stops after" << errors.size() << "of" << folderURLs.size()
                               << "folders; the others are left as they were";
            break;
        }
        errors << run(url);
    }
    const QHash<QUrl, FolderIconError> late = finishFolders();
    for (qsizetype i = 0; i < errors.size(); ++i) {
        if (!errors[i] && late.contains(folderURLs[i])) {
            errors[i] = late.value(folderURLs[i]);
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

QHash<QUrl, FolderIconError> FolderBatchAction::finishFolders() {
    QHash<QUrl, FolderIconError> failures;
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
        if (result) {
            continue;
        }
        failures.insert(*url, failureOf(result));
        m_changed.removeIf([&](const ChangedFolder& changed) {
            return changed.path == it.key() || changed.path == result.movedTo;
        });
        if (result.leavesFolderUnfinished()) {
            const FolderValidation::PinnedFolder& pinned = m_pinned[*url];
            m_unfinished.add(FolderBatchJournal::Entry{pinned.path, pinned.identity, {}});
        }
        m_someWait = m_someWait || result.failure == FolderChangeFailure::waiting;
    }
    return failures;
}

std::optional<WaitingBatch> FolderBatchAction::announce() {
    m_service.refreshFinderDisplay(std::exchange(m_changed, {}));
    FolderIconWriter::removeUnusedThemeIcons(m_environment);
    if (!m_journal) {
        return std::nullopt;
    }
    // Folders not begun are left out: they are as they were.
    QList<FolderBatchJournal::Entry> unfinished = m_noted;
    unfinished.removeIf(
        [&](const FolderBatchJournal::Entry& entry) { return !m_unfinished.contains(entry); });
    if (!m_someWait) {
        m_journal->end(unfinished);
        m_journal.reset();
        return std::nullopt;
    }
    // Held as it was where it cannot be rewritten: finishing a finished folder again is harmless.
    if (!m_journal->keepOnly(unfinished)) {
        qCWarning(qbAppModel) << "the batch journal keeps every folder of its batch:" << m_journal->path();
    }
    WaitingBatch waiting{std::move(m_journal), unfinished, {}, !m_makeImage};
    for (auto it = m_pinned.cbegin(); it != m_pinned.cend(); ++it) {
        if (it->identity) {
            waiting.urlOf.insert(*it->identity, it.key());
        }
    }
    return waiting;
}

} // namespace qb
