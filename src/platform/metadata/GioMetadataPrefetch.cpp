/*
 * Reads metadata ahead for a batch of folders by grouping them under their parents, listing each
 * parent that holds more than one, and keeping the texts found by folder path. The constructor
 * does all the listing, and take() hands each result out once. Device, inode and change time are
 * kept beside the texts, so that take() can compare them with the open folder.
 */
#include "platform/metadata/GioMetadataPrefetch.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/PathWatch.h"
#include "platform/metadata/GObjectPointer.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gio/gio.h>
#include <sys/stat.h>

namespace qb {

GioMetadataPrefetch::GioMetadataPrefetch(const QStringList& folderPaths, const QStringList& attributes,
                                         GioMetadataWrites& lister)
    : m_attributes(attributes) {
    QHash<QString, QStringList> namesByParent;
    for (const QString& path : folderPaths) {
        const QFileInfo info(path);
        namesByParent[info.path()] << info.fileName();
    }
    for (auto it = namesByParent.cbegin(); it != namesByParent.cend() && !lister.isSilent(); ++it) {
        // A single folder is read on its own: no listing can be cheaper than one read.
        if (it.value().size() > 1) {
            listParent(it.key(), it.value(), lister);
        }
    }
}

void GioMetadataPrefetch::listParent(const QString& parent, const QStringList& names,
                                     GioMetadataWrites& lister) {
    // Keyed by the encoded name, as GIO gives entry names as raw bytes; a name given twice is
    // looked for once.
    QHash<QByteArray, QString> wanted;
    for (const QString& name : names) {
        wanted.insert(QFile::encodeName(name), name);
    }
    const QByteArray query = "standard::name,unix::device,unix::inode,time::changed,time::changed-usec," +
                             m_attributes.join(QLatin1Char(',')).toUtf8();
    // GIO looks each entry's metadata up by the parent's path: what it lists is the parent's only
    // where that path led to it all along.
    const FolderDescriptor folder = FolderDescriptor::openExactly(parent);
    PathWatch watch(folder, parent);
    // Three names set the limit at 32 * 3 = 96 entries.
    const auto entries = lister.list(parent, query, int(kEntriesPerFolder * names.size()));
    if (!entries || !watch.ledThereThroughout(folder)) {
        return;
    }
    for (const GObjectPtr<GFileInfo>& info : *entries) {
        const auto found = wanted.constFind(QByteArray(g_file_info_get_name(info.get())));
        if (found == wanted.cend()) {
            continue;
        }
        // The key joins parent and name, such as /a and b to /a/b; take() finds the result only
        // under that spelling.
        m_values.insert(QDir(parent).filePath(found.value()),
                        {GioFileMetadata::stringsOf(info.get(), m_attributes),
                         g_file_info_get_attribute_uint32(info.get(), G_FILE_ATTRIBUTE_UNIX_DEVICE),
                         g_file_info_get_attribute_uint64(info.get(), G_FILE_ATTRIBUTE_UNIX_INODE),
                         g_file_info_get_attribute_uint64(info.get(), G_FILE_ATTRIBUTE_TIME_CHANGED),
                         g_file_info_get_attribute_uint32(info.get(), G_FILE_ATTRIBUTE_TIME_CHANGED_USEC)});
        wanted.erase(found);
    }
}

std::optional<QList<std::optional<QString>>> GioMetadataPrefetch::take(const QString& path, int folderFd) {
    const auto found = m_values.find(path);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    // Taken out before the check below, so a result that fails it is gone too and a second call
    // cannot return it.
    const Listed listed = std::move(found.value());
    m_values.erase(found);
    struct stat now {};
    // GIO gives the device as 32 bits and the fraction of the change time in microseconds, so
    // fstat's values are cut to match: 123456789 ns becomes 123456. A failed fstat counts as a
    // change; a negative folderFd skips the check.
    if (folderFd >= 0 &&
        (::fstat(folderFd, &now) != 0 || quint64(quint32(now.st_dev)) != listed.device ||
         quint64(now.st_ino) != listed.inode || quint64(now.st_ctim.tv_sec) != listed.changedSeconds ||
         quint32(now.st_ctim.tv_nsec / 1000) != listed.changedMicroseconds)) {
        return std::nullopt;
    }
    return listed.values;
}

} // namespace qb
