#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

namespace qb {

class FolderDescriptor;
class ThemeIconFolder;

// Puts a custom icon on a local folder, or takes it off, where the common file managers look:
// a hidden PNG in the folder named after its content, the GIO `metadata::custom-icon` attribute
// naming it (GNOME Files, Nemo, Caja; best effort, skipped without a session bus or gvfs) and the
// `Icon=` entry of the folder's `.directory` file (Dolphin, PCManFM-Qt). That entry names the same
// picture as a theme icon (ThemeIconFolder), whose file the folder's PNG shares; where the two
// cannot share a file (another file system) it names the PNG as `./<name>`. A folder given through a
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

// What a batch finds out once and uses for all its folders.
struct Environment {
    bool metadata = false;                       // gvfs metadata can be written
    std::shared_ptr<ThemeIconFolder> themeIcons; // none: `./<name>` entries only

    // Asks the bus whether the metadata service runs, and opens the user's theme icon folder.
    static Environment current();
};

// Succeeds when the PNG and `.directory` are written; older icon files of ours are then removed,
// and so are temporary files of ours left over from a write that never finished.
// Fails, leaving the folder as it was, when the folder's path stops naming it during the update.
bool setIcon(const QImage& image, const QString& folderPath);
bool setIcon(const QImage& image, const FolderDescriptor& folder);
bool setIcon(const EncodedIcon& icon, const QString& folderPath);
bool setIcon(const EncodedIcon& icon, const FolderDescriptor& folder);
bool setIcon(const EncodedIcon& icon, const FolderDescriptor& folder, const Environment& environment);
// Removes only what setIcon() wrote, with any temporary file of ours left over from a write that
// never finished; succeeds when nothing of ours is left in the folder. A theme icon that no folder
// uses any more goes too.
bool removeIcon(const QString& folderPath);
bool removeIcon(const FolderDescriptor& folder);
bool removeIcon(const FolderDescriptor& folder, const Environment& environment);
// Removes the theme icons no folder uses any more (after a folder with one was deleted, say).
void removeUnusedThemeIcons(const Environment& environment);

// Our icon file in the folder, or an empty text when it has none.
QString iconFilePath(const QString& folderPath);
// `.quenterbloom-icon-<hash>.png`, the hash taken from the PNG bytes.
QString iconFileName(const QByteArray& pngBytes);
bool isIconFileName(const QString& fileName);

} // namespace FolderIconWriter
} // namespace qb
