#pragma once

#include "platform/files/FolderDescriptor.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/ThemeIconFolder.h"
#include "support/FolderFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <algorithm>
#include <sys/stat.h>

namespace qb::test {

// A look of one colour, encoded as a batch puts it on a folder.
inline FolderIconWriter::EncodedIcon encodedLook(Qt::GlobalColor colour) {
    return *FolderIconWriter::encode(solidImage(colour));
}

// Whether the folder has an icon file of ours.
inline bool hasOurIcon(const QUrl& folder) {
    return !FolderIconWriter::iconFilePath(folder.toLocalFile()).isEmpty();
}

// The writer's calls by path, with the environment a batch would find.
// Each call is a batch of its own: it returns once the folder is whole, metadata included.
inline bool setFolderIcon(const FolderIconWriter::EncodedIcon& icon, const QString& folder) {
    auto environment = FolderIconWriter::Environment::current();
    const bool written = bool(FolderIconWriter::setIcon(icon, FolderDescriptor(folder), environment));
    const auto late = FolderIconWriter::finishMetadataWrites(environment);
    return written &&
           std::all_of(late.cbegin(), late.cend(), [](const auto& result) { return bool(result); });
}
inline bool setFolderIcon(const QImage& image, const QString& folder) {
    const auto icon = FolderIconWriter::encode(image);
    return icon && setFolderIcon(*icon, folder);
}
// What the removal says of the folder, once it is done: none where it is as asked.
inline std::optional<FolderChangeFailure> folderIconRemovalFailure(const QString& folder) {
    auto environment = FolderIconWriter::Environment::current();
    const auto removed = FolderIconWriter::removeIcon(FolderDescriptor(folder), environment);
    const auto late = FolderIconWriter::finishMetadataWrites(environment);
    const auto failed = std::find_if(late.cbegin(), late.cend(), [](const auto& result) { return !result; });
    return removed.failure ? removed.failure : failed != late.cend() ? failed->failure : std::nullopt;
}
inline bool removeFolderIcon(const QString& folder) {
    return !folderIconRemovalFailure(folder);
}

// The theme icon that is the very file of the folder's PNG, whichever way `.directory` names it.
inline QString sharedThemeIcon(const QString& folder) {
    const QString iconPath = FolderIconWriter::iconFilePath(folder);
    if (iconPath.isEmpty()) {
        return {};
    }
    const QString themeIcon = QDir(QDir(ThemeIconFolder::defaultThemePath()).filePath("512x512/places"))
                                  .filePath(QFileInfo(iconPath).fileName() + QStringLiteral(".png"));
    struct stat inFolder {};
    struct stat inTheme {};
    if (::stat(QFile::encodeName(iconPath).constData(), &inFolder) != 0 ||
        ::stat(QFile::encodeName(themeIcon).constData(), &inTheme) != 0 ||
        inFolder.st_ino != inTheme.st_ino || inFolder.st_dev != inTheme.st_dev) {
        return {};
    }
    return themeIcon;
}

// What `.directory` names, or an empty text.
inline QString directoryIconEntry(const QString& folder) {
    const auto entry = DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory")));
    return entry ? QString::fromUtf8(*entry) : QString();
}

// The folder the theme icons of this process are in.
inline QString themeIconFolderPath() {
    return QDir(ThemeIconFolder::defaultThemePath()).filePath(QStringLiteral("512x512/places"));
}

} // namespace qb::test
