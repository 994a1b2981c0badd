#pragma once

#include "platform/files/FileIdentity.h"

#include <QString>
#include <optional>

namespace qb {

// An open folder that file operations can work relative to (openat, renameat, unlinkat), so a
// folder renamed or swapped for a symlink after it was opened cannot send them elsewhere.
// Move-only; closes the descriptor when destroyed.
class FolderDescriptor {
public:
    enum class Opening {
        opened,
        missing,  // nothing, or no folder, at the path
        replaced, // a symlink on the way, or another folder than the one expected
    };

    FolderDescriptor() = default;
    // Resolves `folderPath` (symlinks to the folder are followed once, here) and opens the folder it
    // names, never following a symlink on the way there. Not open when the path names no folder or
    // a component changes into a symlink meanwhile.
    explicit FolderDescriptor(const QString& folderPath);
    // Opens exactly `folderPath`, an absolute clean path, following no symlink anywhere on it, and,
    // with `expected`, only when it is still that folder (is()).
    static FolderDescriptor openExactly(const QString& folderPath,
                                        std::optional<FileIdentity> expected = std::nullopt);
    ~FolderDescriptor();
    FolderDescriptor(FolderDescriptor&& other) noexcept;
    FolderDescriptor& operator=(FolderDescriptor&& other) noexcept;
    FolderDescriptor(const FolderDescriptor&) = delete;
    FolderDescriptor& operator=(const FolderDescriptor&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    Opening opening() const { return m_opening; }
    int fd() const { return m_fd; }
    // The path the folder was opened at, with no symlink on it.
    QString path() const { return m_path; }
    // Which folder is open; none when none is.
    std::optional<FileIdentity> identity() const;
    // The same with its file system's lasting name (FileSystemName): what is noted to find it again
    // after this process ends, whatever device number its drive has then.
    std::optional<FileIdentity> lastingIdentity() const;
    // Whether the open folder is the one noted: its file system told by the name noted where one was
    // (its device number may have changed since), else by the device number.
    bool is(const FileIdentity& noted) const;
    // Whether it is on the file system a noted identity is on, told as is() tells.
    bool isOnFileSystemOf(const FileIdentity& noted) const;
    // True while path() still leads to this very folder without passing a symlink.
    bool isStillAtPath() const { return isAt(m_path); }
    // True while `path` leads to this very folder without passing a symlink.
    bool isAt(const QString& path) const;
    // Where the folder is now, as the kernel names it, where that path leads to it without passing a
    // symlink; none once it was removed, or where the path cannot be told or passed.
    std::optional<QString> pathNow() const;
    // Takes `path` as the folder's path from now on, where it leads to this very folder without
    // passing a symlink; false (the path as it was) elsewhere.
    bool moveTo(const QString& path);
    // Another descriptor of the same folder, owned by whoever takes it (work finished on another
    // thread, say).
    FolderDescriptor duplicate() const;
    // The folder that holds this one now, reached through it (never by a path), named by the parent
    // of path(), held only to find its entries again (passing through needs only search permission);
    // not open at the root or when it cannot be opened.
    FolderDescriptor parent() const;

private:
    void adopt(int fd, const QString& path);
    void close();

    int m_fd = -1;
    Opening m_opening = Opening::missing;
    QString m_path;
    FileIdentity m_identity;
};

} // namespace qb
