#pragma once

#include "platform/folders/UnlinkedFolderNote.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <chrono>
#include <optional>
#include <sys/stat.h>

namespace qb {

class AdvisoryLock;

// Our folder icons as icons of the user's hicolor theme, which every icon theme falls back to.
// A folder names its theme icon (FolderIconWriter), and file managers that look icons up by theme
// name (Peony) find it under the name of the folder's own icon file. Where it can, the folder's
// icon file is the theme icon's very file (a hard link), so a link count above one says a folder
// uses it. Copies of a folder (cp -a, a backup) name it too without holding a link, so an icon no
// folder links to stays until the unused ones outgrow a budget; the oldest to lose its last folder
// goes first. A folder on another file system cannot hold a link: it is noted instead
// (UnlinkedFolderNotes), and its icon stays while it still names it. Notes that cannot be read keep
// every icon once, and are made anew from the folders they still name. Changes are serialised
// between processes by an advisory lock on a file private to the user. One object serves one batch
// on one thread.
class ThemeIconFolder {
public:
    // Unused theme icons are kept up to this size in all: some hundreds of looks.
    static constexpr qint64 kUnusedBudgetBytes = 64 * 1024 * 1024;

    // `$XDG_DATA_HOME/icons/hicolor`.
    static QString defaultThemePath();

    // Opens `<themePath>/512x512/places`, creating what is missing, private to the user, when
    // `create` is set; not open when that fails.
    ThemeIconFolder(const QString& themePath, bool create, qint64 unusedBudgetBytes = kUnusedBudgetBytes);
    // Writes the notes that trim() did not.
    ~ThemeIconFolder();
    ThemeIconFolder(const ThemeIconFolder&) = delete;
    ThemeIconFolder& operator=(const ThemeIconFolder&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The folder the theme icons are in.
    QString path() const { return m_path; }
    // The theme icon belonging to our icon file `iconFileName`, by absolute path.
    QString filePath(const QString& iconFileName) const;

    enum class Placement {
        failed,    // no theme icon could be written
        themeOnly, // the theme icon is there, but the folder's file cannot be it (another file system)
        shared,    // the folder's `iconFileName` is the theme icon's file
    };
    // Writes the theme icon for `iconFileName` from `png` where it is missing, then makes
    // `iconFileName` in the open folder `folderFd` (at `folderPath`) the same file where the two can
    // share one; where they cannot, the folder is noted as naming the theme icon.
    // `folderTemporary`: as for NoFollowFile::replaceAt() in that folder.
    Placement place(int folderFd, const QString& folderPath, const QString& iconFileName, QByteArrayView png,
                    const QString& folderTemporary = {});
    // Notes a folder found naming the theme icon of `iconFileName` without a link to it.
    void noteNamedWithoutLink(const QString& iconFileName, const QString& folderPath,
                              const struct stat& folderStatus);
    // Writes this object's notes, then removes unused theme icons past the budget, oldest first,
    // and temporary files of ours. An icon a noted folder still names, or may name (its drive is
    // away), is in use.
    void trim();

private:
    std::optional<struct stat> ensureThemeIcon(const QString& themeFile, QByteArrayView png);
    Placement placedWithoutLink(int folderFd, const QString& folderPath, const QString& iconFileName);
    // A GTK icon cache made before our change would hide it from file managers reading the cache.
    void dropIconCache();
    // After one wait for the lock ran out, the lock is only tried: a held lock costs a batch one bound.
    std::chrono::milliseconds lockBound() const;
    // Another writer kept the lock past the bound; the first time, the wait is spent.
    bool isBusy(const AdvisoryLock& lock);
    // Under the lock: the notes in the theme folder with this object's own merged in, the ones whose
    // folders name their icon no more dropped, written where that changed them. The theme icons the
    // notes kept name, by file name; none when the notes cannot be read.
    std::optional<QSet<QString>> settleNotes();
    // Adds this object's notes to the theme folder's, unchecked, under the lock.
    void writePendingNotes();
    // Under the lock: sets notes that cannot be read aside and makes them anew from what the folders
    // they still name show in their `.directory`, with this object's own.
    void rebuildNotes();

    int m_fd = -1;
    int m_lockFd = -1;
    QString m_path;
    QString m_themePath;
    qint64 m_unusedBudgetBytes;
    bool m_lockWaitSpent = false;
    QList<UnlinkedFolderNote> m_pendingNotes;
    QSet<QString> m_checkedThemeFiles; // theme icons found or written with their picture
};

} // namespace qb
