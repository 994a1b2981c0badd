#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace qb {

class FolderDescriptor;

// Puts a custom icon on a local folder, or takes it off, where the common file managers look:
// a hidden PNG in the folder named after its content, the GIO `metadata::custom-icon` attribute
// (GNOME Files, Nemo, Caja; best effort, skipped without a session bus or gvfs) and the
// `Icon=` entry of the folder's `.directory` file (Dolphin, PCManFM-Qt). A folder given through a
// symlink gets the icon on the folder the link points to. Every file operation works relative to the
// opened folder, and an update holds an advisory lock on it, so a second writer (another window or
// copy of the app) waits for the first. Runs on the GUI thread.
namespace FolderIconWriter {

// An icon encoded once, to be put on many folders without encoding it again for each.
struct EncodedIcon {
    QByteArray pngBytes;
    QString fileName; // iconFileName(pngBytes)
};

// None when the image is null or cannot be encoded.
std::optional<EncodedIcon> encode(const QImage& image);

// Succeeds when the PNG and `.directory` are written; older icon files of ours are then removed.
// Fails, leaving the folder as it was, when the folder's path stops naming it during the update.
bool setIcon(const QImage& image, const QString& folderPath);
bool setIcon(const QImage& image, const FolderDescriptor& folder);
bool setIcon(const EncodedIcon& icon, const QString& folderPath);
bool setIcon(const EncodedIcon& icon, const FolderDescriptor& folder);
// Removes only what setIcon() wrote; succeeds when nothing of ours is left in the folder.
bool removeIcon(const QString& folderPath);
bool removeIcon(const FolderDescriptor& folder);

// Our icon file in the folder, or an empty text when it has none.
QString iconFilePath(const QString& folderPath);
// `.quenterbloom-icon-<hash>.png`, the hash taken from the PNG bytes.
QString iconFileName(const QByteArray& pngBytes);
bool isIconFileName(const QString& fileName);

} // namespace FolderIconWriter
} // namespace qb
