#include "platform/folders/OriginalMetadataStore.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/PrivateFolder.h"
#include "platform/folders/OriginalIconRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kEntryMode = 0600;
const QString kEntrySuffix = QStringLiteral(".json");

// Where an entry is written first by a writer holding the folder's lock.
QString temporaryName(const QString& entryName) {
    return QLatin1Char('.') + entryName + QStringLiteral(".tmp");
}

// The store's folder, never through a symlink at its own name; the folders above it are the
// account's own, links and all. Where `forWriting`, it is made where missing and entered by this
// account only.
FolderDescriptor openStore(const QString& path, bool forWriting) {
    if (path.isEmpty() || (forWriting && !PrivateFolder::makePath(path))) {
        return {};
    }
    const QFileInfo info(path);
    const QString parent = QFileInfo(info.path()).canonicalFilePath();
    if (parent.isEmpty()) {
        return {};
    }
    FolderDescriptor store = FolderDescriptor::openExactly(QDir(parent).filePath(info.fileName()));
    if (store.isOpen() && forWriting && ::fchmod(store.fd(), kFolderMode) != 0) {
        qCWarning(qbPlatform) << "cannot make" << path << "private:" << std::strerror(errno);
        return {};
    }
    if (!store.isOpen() && (forWriting || store.opening() == FolderDescriptor::Opening::replaced)) {
        qCWarning(qbPlatform) << "cannot open the store of original icon metadata" << path;
    }
    return store;
}

} // namespace

OriginalMetadataStore::Key OriginalMetadataStore::Key::ofId(const QString& id) {
    Key key;
    if (OriginalIconRecord::isId(id)) {
        key.m_name = id + kEntrySuffix;
        key.m_isId = true;
    }
    return key;
}

OriginalMetadataStore::Key OriginalMetadataStore::Key::ofFolder(const FileIdentity& folder) {
    Key key;
    key.m_name =
        QStringLiteral("%1-%2").arg(quint64(folder.device)).arg(quint64(folder.inode)) + kEntrySuffix;
    return key;
}

QString OriginalMetadataStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quenterbloom/original-metadata");
}

OriginalMetadataStore::OriginalMetadataStore(QString folder)
    : m_folder(std::move(folder)) {}

regular_file::ReadResult OriginalMetadataStore::read(const Key& key) const {
    // A store never made keeps nothing; nor does anything else under its name, where no entry is
    // ever written.
    const FolderDescriptor store = key.isValid() ? openStore(m_folder, false) : FolderDescriptor();
    return store.isOpen() ? NoFollowFile::readEntryAt(store.fd(), key.fileName())
                          : regular_file::ReadResult{regular_file::ReadStatus::absent, {}};
}

bool OriginalMetadataStore::write(const Key& key, QByteArrayView bytes, bool folderLocked) const {
    const FolderDescriptor store = key.isValid() ? openStore(m_folder, true) : FolderDescriptor();
    if (!store.isOpen()) {
        return false;
    }
    const QString temporary = folderLocked ? temporaryName(key.fileName()) : QString();
    return NoFollowFile::replaceAt(store.fd(), key.fileName(), bytes, temporary, kEntryMode);
}

bool OriginalMetadataStore::remove(const Key& key) const {
    const FolderDescriptor store = key.isValid() ? openStore(m_folder, false) : FolderDescriptor();
    if (!store.isOpen()) {
        return true; // no entry is read from there either
    }
    // A left-over of a write killed under the folder's lock goes with the entry.
    ::unlinkat(store.fd(), QFile::encodeName(temporaryName(key.fileName())).constData(), 0);
    if (::unlinkat(store.fd(), QFile::encodeName(key.fileName()).constData(), 0) != 0 && errno != ENOENT) {
        qCWarning(qbPlatform) << "cannot remove the original icon metadata of a folder:"
                              << std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace qb
