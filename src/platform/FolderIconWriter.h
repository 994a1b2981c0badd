#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace qb {

class FolderDescriptor;
class GioMetadataPrefetch;
class GioMetadataWrites;
class ThemeIconFolder;

// Puts a custom icon on a local folder, or takes it off, where the common file managers look:
// - a hidden PNG in the folder named after its content;
// - the GIO `metadata::custom-icon` attribute naming that file (GNOME Files, Nemo, Caja; Peony reads
//   the same name as a theme icon name; best effort, skipped without a session bus or gvfs);
// - the `Icon=` entry of the folder's `.directory` (Dolphin, PCManFM-Qt), naming the same picture's
//   theme icon (ThemeIconFolder) by its absolute path, which needs no theme lookup and still holds
//   after the folder is renamed or copied; `./<name>` where no theme icon can be written.
// What carried the folder's icon before our first one (a person's own `Icon=`, another tool's
// metadata) is recorded in the folder (OriginalIconRecord) and put back when ours is removed.
// Every file operation works relative to the opened folder, and a change holds an advisory lock on
// it, so a second writer (another window or copy of the app) waits for the first, for a while.
namespace FolderIconWriter {

// An icon encoded once, to be put on many folders without encoding it again for each.
struct EncodedIcon {
    QByteArray pngBytes;
    QString fileName; // OwnFileNames::iconFileName(pngBytes)
};

// None when the image is null or cannot be encoded.
std::optional<EncodedIcon> encode(const QImage& image);

// What a batch finds out once and uses for all its folders.
struct Environment {
    bool metadata = false;                       // gvfs metadata can be written
    std::shared_ptr<ThemeIconFolder> themeIcons; // none: `./<name>` entries only
    QString journalPath;                         // FolderBatchJournal; empty: none kept
    // Where the metadata writes go on meanwhile; none: each is written before the call returns.
    std::shared_ptr<GioMetadataWrites> metadataWrites;
    // The batch's folders' metadata, read before the batch began (readMetadataAhead()).
    std::shared_ptr<GioMetadataPrefetch> metadataAhead;

    // Asks the bus whether the metadata service runs, and opens the user's theme icon folder.
    static Environment current();
};

struct Result {
    enum class Failure {
        busy,      // another writer kept the folder locked past the lock's bound
        unwritten, // the files could not be written, or the folder moved meanwhile
    };
    std::optional<Failure> failure;
    QString iconFileName; // what the folder shows after a set

    explicit operator bool() const { return !failure; }
};

// Succeeds when the PNG and `.directory` are written; older icon files of ours are then removed,
// and so are temporary files of ours left over from a write that never finished. What is ours is
// found by name (what `.directory` and the metadata name, our fixed temporary), so a folder of
// many entries costs no more than an empty one; only a folder where nothing of ours is named is
// looked through, for what an earlier version or a killed write left. The metadata write may still
// be under way when it returns (Environment::metadataWrites). Fails, leaving
// the folder as it was, when the folder's path stops naming it during the update or the files
// cannot be written.
Result setIcon(const EncodedIcon& icon, const FolderDescriptor& folder, const Environment& environment);
// Removes what setIcon() wrote and puts back what was there before; succeeds when nothing of ours
// is left in the folder.
Result removeIcon(const FolderDescriptor& folder, const Environment& environment);
// Reads the icon metadata of a batch's folders before the batch changes any, where that is cheaper
// than reading each folder's when it comes (GioMetadataPrefetch).
void readMetadataAhead(Environment& environment, const QStringList& folderPaths);
// Waits for the metadata writes still under way; a failed one is logged.
void finishMetadataWrites(const Environment& environment);
// Keeps the theme icons that no folder holds within their budget (ThemeIconFolder::trim).
void removeUnusedThemeIcons(const Environment& environment);

// What a start does once its window shows: creates the user's theme icon folder (a file manager
// that looks icons up by theme name, Peony, sees only theme folders that were there when it
// started), and removes the temporary files of ours that a batch killed halfway left in the
// folders its journal (FolderBatchJournal) names.
void prepareAtStart(const QString& journalPath);

// Our icon file in the folder, or an empty text when it has none.
QString iconFilePath(const QString& folderPath);

} // namespace FolderIconWriter
} // namespace qb
