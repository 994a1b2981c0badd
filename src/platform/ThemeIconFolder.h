#pragma once

#include <QByteArrayView>
#include <QString>

namespace qb {

// Our folder icons as icons of the user's hicolor theme, which every icon theme falls back to, so a
// `.directory` `Icon=` entry can name one by theme name (the one form that file managers reading
// only absolute paths or theme names show, and that still holds after the folder is renamed).
// Each theme icon is hard-linked into every folder that shows it, so its link count says how many
// folders still use it; one that no folder uses is removed. Operations on the folder are serialised
// between processes by an advisory lock on it.
class ThemeIconFolder {
public:
    // `$XDG_DATA_HOME/icons/hicolor/512x512/places`.
    static QString defaultPath();
    // "quenterbloom-icon-<hash>" for our icon file ".quenterbloom-icon-<hash>.png"; empty otherwise.
    static QString themeName(const QString& iconFileName);
    static bool isThemeName(const QString& name);

    // Opens the folder, creating it when `create` is set; not open when that fails.
    ThemeIconFolder(const QString& path, bool create);
    ~ThemeIconFolder();
    ThemeIconFolder(const ThemeIconFolder&) = delete;
    ThemeIconFolder& operator=(const ThemeIconFolder&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    QString path() const { return m_path; }

    // Makes `iconFileName` in the open folder `folderFd` the same file as our theme icon, writing
    // the theme icon from `png` first when it is missing. False, with nothing left behind in either
    // folder, when the two cannot share a file (another file system, no hard links there).
    bool linkInto(int folderFd, const QString& iconFileName, QByteArrayView png);
    // Removes the theme icon belonging to `iconFileName` when no folder shares it any more.
    void release(const QString& iconFileName);
    // Removes every theme icon of ours that no folder shares, and stale temporary files.
    void removeUnused();

private:
    int m_fd = -1;
    QString m_path;
};

} // namespace qb
