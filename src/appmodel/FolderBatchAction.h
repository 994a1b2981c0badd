#pragma once

#include "platform/FolderIconWriter.h"
#include "render/FolderIconError.h"

#include <QImage>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace qb {

class EncodedIconCache;
class FolderIconService;

// What one batch does to each of its folders: put one icon on it, or take our icon off. The icon is
// made at most once per batch, when the first folder has passed its check, since it is the same for
// every folder, and encoded only when no earlier batch encoded that very image (EncodedIconCache);
// the folders' metadata is read ahead, and the file managers hear of all changed folders together
// when the batch is done.
class FolderBatchAction {
public:
    using ImageMaker = std::function<std::optional<QImage>()>;

    static FolderBatchAction restoring(FolderIconService& service);
    static FolderBatchAction applying(FolderIconService& service, EncodedIconCache& encodings,
                                      ImageMaker makeImage);

    // Notes the folders the batch is about to change, so a start after a kill can tidy them.
    void begin(const QList<QUrl>& folderURLs);
    // Checks the folder, then sets or removes the icon; nothing on success.
    std::optional<FolderIconError> run(const QUrl& folderURL);
    // Tells the file managers about every folder changed so far, keeps the unused theme icons
    // within their budget, and lets go of the batch's note of its folders.
    void finish();

private:
    FolderBatchAction(FolderIconService& service, EncodedIconCache* encodings, ImageMaker makeImage);
    const std::optional<FolderIconWriter::EncodedIcon>& encodedIcon();

    FolderIconService& m_service;
    EncodedIconCache* m_encodings; // none when restoring
    ImageMaker m_makeImage;        // empty when restoring
    std::optional<std::optional<FolderIconWriter::EncodedIcon>> m_encodedIcon;
    FolderIconWriter::Environment m_environment;
    QStringList m_changedPaths;
};

} // namespace qb
