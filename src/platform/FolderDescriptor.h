#pragma once

#include <QString>

namespace qb {

// An open folder that file operations can work relative to (openat, renameat, unlinkat), so a
// folder renamed or swapped for a symlink after it was opened cannot send them elsewhere.
// Move-only; closes the descriptor when destroyed.
class FolderDescriptor {
public:
    FolderDescriptor() = default;
    // Resolves `folderPath` (symlinks to the folder are followed once, here) and opens the folder it
    // names, one path component at a time from the root, never following a symlink on the way.
    // Not open when the path names no folder or a component changes into a symlink meanwhile.
    explicit FolderDescriptor(const QString& folderPath);
    ~FolderDescriptor();
    FolderDescriptor(FolderDescriptor&& other) noexcept;
    FolderDescriptor& operator=(FolderDescriptor&& other) noexcept;
    FolderDescriptor(const FolderDescriptor&) = delete;
    FolderDescriptor& operator=(const FolderDescriptor&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // The resolved path the folder was opened at.
    QString path() const { return m_path; }
    // True while path() still names this very folder (not a symlink, not another folder put there).
    bool isStillAtPath() const;

private:
    void close();

    int m_fd = -1;
    QString m_path;
};

} // namespace qb
