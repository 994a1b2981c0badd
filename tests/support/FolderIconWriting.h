#pragma once

#include "platform/DirectoryFileEditor.h"
#include "platform/FolderDescriptor.h"
#include "platform/FolderIconWriter.h"
#include "platform/ThemeIconFolder.h"
#include "support/FolderFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <sys/stat.h>

namespace qb::test {

// The writer's calls by path, with the environment a batch would find.
inline bool setFolderIcon(const FolderIconWriter::EncodedIcon& icon, const QString& folder) {
    return bool(
        FolderIconWriter::setIcon(icon, FolderDescriptor(folder), FolderIconWriter::Environment::current()));
}
inline bool setFolderIcon(const QImage& image, const QString& folder) {
    const auto icon = FolderIconWriter::encode(image);
    return icon && setFolderIcon(*icon, folder);
}
inline bool removeFolderIcon(const QString& folder) {
    return bool(
        FolderIconWriter::removeIcon(FolderDescriptor(folder), FolderIconWriter::Environment::current()));
}

// The theme icon that the folder's `.directory` names, when it is the very file of the folder's PNG.
inline QString sharedThemeIcon(const QString& folder) {
    const QString iconPath = FolderIconWriter::iconFilePath(folder);
    const auto entry = DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory")));
    if (iconPath.isEmpty() || !entry) {
        return {};
    }
    const QString themeIcon = QString::fromUtf8(*entry);
    struct stat inFolder {};
    struct stat inTheme {};
    if (::stat(QFile::encodeName(iconPath).constData(), &inFolder) != 0 ||
        ::stat(QFile::encodeName(themeIcon).constData(), &inTheme) != 0 ||
        inFolder.st_ino != inTheme.st_ino || inFolder.st_dev != inTheme.st_dev) {
        return {};
    }
    return themeIcon;
}

// The folder the theme icons of this process are in.
inline QString themeIconFolderPath() {
    return QDir(ThemeIconFolder::defaultThemePath()).filePath(QStringLiteral("512x512/places"));
}

} // namespace qb::test
