#pragma once

#include <QByteArrayView>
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
// goes first. Changes are serialised between processes by an advisory lock on a file private to
// the user. One object serves one batch on one thread.
class ThemeIconFolder {
public:
    // Unused theme icons are kept up to this size in all: some hundreds of looks.
    static constexpr qint64 kUnusedBudgetBytes = 64 * 1024 * 1024;

    // `$XDG_DATA_HOME/icons/hicolor`.
    static QString defaultThemePath();

    // Opens `<themePath>/512x512/places`, creating what is missing, private to the user, when
    // `create` is set; not open when that fails.
    ThemeIconFolder(const QString& themePath, bool create, qint64 unusedBudgetBytes = kUnusedBudgetBytes);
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
    // `iconFileName` in the open folder `folderFd` the same file where the two can share one.
    // `folderTemporary`: as for NoFollowFile::replaceAt() in that folder.
    Placement place(int folderFd, const QString& iconFileName, QByteArrayView png,
                    const QString& folderTemporary = {});
    // Removes unused theme icons past the budget, oldest first, and temporary files of ours.
    void trim();

private:
    std::optional<struct stat> ensureThemeIcon(const QString& themeFile, QByteArrayView png);
    // A GTK icon cache made before our change would hide it from file managers reading the cache.
    void dropIconCache();
    // After one wait for the lock ran out, the lock is only tried: a held lock costs a batch one bound.
    std::chrono::milliseconds lockBound() const;
    // Another writer kept the lock past the bound; the first time, the wait is spent.
    bool isBusy(const AdvisoryLock& lock);

    int m_fd = -1;
    int m_lockFd = -1;
    QString m_path;
    QString m_themePath;
    qint64 m_unusedBudgetBytes;
    bool m_lockWaitSpent = false;
};

} // namespace qb
