#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qb {

class GioMetadataWrites;

// Metadata attributes of a batch's folders, read before the batch changes any of them. Every single
// read is watched for its path changing (PathWatch), and letting go of a watch waits on the kernel
// for milliseconds; outside the home folder the read also makes GIO ask the metadata service which of
// its stores holds the path, a D-Bus round trip each time. A listing of the parent is watched once
// and asks once for all its entries. So a parent holding several of the folders is listed instead, up
// to a bound that keeps a crowded parent about as cheap as reading its folders one by one. A folder
// the listing did not reach is read on its own when it is asked for.
class GioMetadataPrefetch {
public:
    // Entries listed per folder of the batch in a parent: listing one costs a fiftieth of a
    // single read.
    static constexpr int kEntriesPerFolder = 32;

    // The listings go through `lister`, each within its bound; once it counts the service as silent,
    // the rest are left out.
    GioMetadataPrefetch(const QStringList& folderPaths, const QStringList& attributes,
                        GioMetadataWrites& lister);

    // The attributes of a folder, in the order asked, and forgets them; none when the listing did not
    // reach it. With the folder open as `folderFd`, only while it is the folder that was listed and
    // unchanged since (no entry added, removed or renamed in it, as another writer's look does).
    std::optional<QList<std::optional<QString>>> take(const QString& path, int folderFd = -1);
    qsizetype size() const { return m_values.size(); }

private:
    struct Listed {
        QList<std::optional<QString>> values;
        quint64 device = 0;
        quint64 inode = 0;
        quint64 changedSeconds = 0;
        quint32 changedMicroseconds = 0;
    };
    void listParent(const QString& parent, const QStringList& names, GioMetadataWrites& lister);

    QStringList m_attributes;
    QHash<QString, Listed> m_values;
};

} // namespace qb
