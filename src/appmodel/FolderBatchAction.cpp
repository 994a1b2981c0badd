#include "appmodel/FolderBatchAction.h"

#include "appmodel/AppModelLogging.h"
#include "render/FolderIconService.h"

namespace qb {

FolderBatchAction::FolderBatchAction(FolderIconService& service, ImageMaker makeImage)
    : m_service(service)
    , m_makeImage(std::move(makeImage)) {}

FolderBatchAction FolderBatchAction::restoring(FolderIconService& service) {
    return FolderBatchAction(service, ImageMaker());
}

FolderBatchAction FolderBatchAction::applying(FolderIconService& service, ImageMaker makeImage) {
    Q_ASSERT(makeImage);
    return FolderBatchAction(service, std::move(makeImage));
}

const std::optional<FolderIconWriter::EncodedIcon>& FolderBatchAction::encodedIcon() {
    if (!m_encodedIcon) {
        const std::optional<QImage> image = m_makeImage();
        m_encodedIcon = image ? FolderIconWriter::encode(*image) : std::nullopt;
        if (!*m_encodedIcon) {
            qCWarning(qbAppModel) << "no folder icon could be made for this batch"
                                  << (image ? "(PNG encoding failed)"
                                            : "(the image is missing or unreadable)");
        }
    }
    return *m_encodedIcon;
}

std::optional<FolderIconError> FolderBatchAction::run(const QUrl& folderURL) {
    if (const auto invalid = FolderIconService::validate(folderURL)) {
        qCInfo(qbAppModel) << "folder rejected:" << folderURL.toLocalFile() << int(*invalid);
        return invalid;
    }
    const QString path = folderURL.toLocalFile();
    if (!m_makeImage) {
        if (!FolderIconWriter::removeIcon(path)) {
            qCWarning(qbAppModel) << "could not remove the custom icon of" << path;
            return FolderIconError::restoreFailed;
        }
    } else {
        const auto& icon = encodedIcon();
        if (!icon) {
            return FolderIconError::applyFailed;
        }
        if (!FolderIconWriter::setIcon(*icon, path)) {
            qCWarning(qbAppModel) << "could not write the custom icon of" << path;
            return FolderIconError::applyFailed;
        }
    }
    m_service.refreshFinderDisplay(folderURL);
    return std::nullopt;
}

} // namespace qb
