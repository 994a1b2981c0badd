/*
 * Does the work of one batch on its folders. An applying action carries an image maker and the
 * encoding cache, a restoring one neither, and run tells the two apart by whether the maker is
 * set. The calls go begin, run for each folder, finish: run collects the paths of folders it
 * changed, and finish hands them over together. The environment is taken once at construction and
 * passed to the writer throughout, so all steps work with the same one.
 */
#include "appmodel/FolderBatchAction.h"

#include "appmodel/AppModelLogging.h"
#include "appmodel/EncodedIconCache.h"
#include "platform/FileManagerNotice.h"
#include "platform/FolderBatchJournal.h"
#include "platform/FolderDescriptor.h"
#include "render/FolderIconService.h"

#include <utility>

namespace qb {
namespace {

// A busy folder is reported as busy in either kind of batch; other failures become the error the
// caller passes in.
FolderIconError failureOf(const FolderIconWriter::Result& result, FolderIconError otherwise) {
    return result.failure == FolderIconWriter::Result::Failure::busy ? FolderIconError::folderBusy
                                                                     : otherwise;
}

} // namespace

FolderBatchAction::FolderBatchAction(FolderIconService& service, EncodedIconCache* encodings,
                                     ImageMaker makeImage)
    : m_service(service)
    , m_encodings(encodings)
    , m_makeImage(std::move(makeImage))
    , m_environment(FolderIconWriter::Environment::current()) {}

FolderBatchAction FolderBatchAction::restoring(FolderIconService& service) {
    return FolderBatchAction(service, nullptr, ImageMaker());
}

FolderBatchAction FolderBatchAction::applying(FolderIconService& service, EncodedIconCache& encodings,
                                              ImageMaker makeImage) {
    Q_ASSERT(makeImage);
    return FolderBatchAction(service, &encodings, std::move(makeImage));
}

const std::optional<FolderIconWriter::EncodedIcon>& FolderBatchAction::encodedIcon() {
    // The outer optional says whether the icon was tried, the inner one whether that worked. A
    // failure is therefore remembered too: with ten valid folders and an unreadable image, the
    // maker runs once, one warning is logged, and all ten get applyFailed. Restoring actions must
    // not come here, as they have no maker or cache.
    if (!m_encodedIcon) {
        const std::optional<QImage> image = m_makeImage();
        m_encodedIcon = image ? m_encodings->encoded(*image) : std::nullopt;
        if (!*m_encodedIcon) {
            qCWarning(qbAppModel) << "no folder icon could be made for this batch"
                                  << (image ? "(PNG encoding failed)"
                                            : "(the image is missing or unreadable)");
        }
    }
    return *m_encodedIcon;
}

void FolderBatchAction::begin(const QList<QUrl>& folderURLs) {
    QStringList folders;
    for (const QUrl& url : folderURLs) {
        folders << url.toLocalFile();
    }
    // A failed note is only logged and the batch goes on. The note has to be made before the first
    // folder is changed to be of use after a kill.
    if (!m_environment.journalPath.isEmpty() &&
        !FolderBatchJournal::begin(m_environment.journalPath, folders)) {
        qCWarning(qbAppModel) << "could not note the batch's folders in" << m_environment.journalPath;
    }
    FolderIconWriter::readMetadataAhead(m_environment, folders);
}

std::optional<FolderIconError> FolderBatchAction::run(const QUrl& folderURL) {
    // Checked first, so a rejected folder neither causes the icon to be made nor enters the
    // changed paths.
    if (const auto invalid = FolderIconService::validate(folderURL)) {
        qCInfo(qbAppModel) << "folder rejected:" << folderURL.toLocalFile() << int(*invalid);
        return invalid;
    }
    const QString path = folderURL.toLocalFile();
    if (!m_makeImage) {
        const auto removed = FolderIconWriter::removeIcon(FolderDescriptor(path), m_environment);
        if (!removed) {
            qCWarning(qbAppModel) << "could not remove the custom icon of" << path;
            return failureOf(removed, FolderIconError::restoreFailed);
        }
        m_changedPaths << FileManagerNotice::paths(path, QString());
    } else {
        const auto& icon = encodedIcon();
        if (!icon) {
            return FolderIconError::applyFailed;
        }
        const auto written = FolderIconWriter::setIcon(*icon, FolderDescriptor(path), m_environment);
        if (!written) {
            qCWarning(qbAppModel) << "could not write the custom icon of" << path;
            return failureOf(written, FolderIconError::applyFailed);
        }
        m_changedPaths << FileManagerNotice::paths(path, written.iconFileName);
    }
    return std::nullopt;
}

void FolderBatchAction::finish() {
    // The file managers are told once the metadata they will read is written.
    FolderIconWriter::finishMetadataWrites(m_environment);
    // The exchange leaves the list empty, so a second finish would not announce the same folders
    // again.
    m_service.refreshFinderDisplay(std::exchange(m_changedPaths, {}));
    FolderIconWriter::removeUnusedThemeIcons(m_environment);
    // The note goes last, so a kill during the steps above still leaves it for the next start.
    if (!m_environment.journalPath.isEmpty()) {
        FolderBatchJournal::end(m_environment.journalPath);
    }
}

} // namespace qb
