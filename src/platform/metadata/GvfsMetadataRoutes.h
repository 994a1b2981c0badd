#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <sys/types.h>

typedef struct _GDBusConnection GDBusConnection;

namespace qb {

// Where gvfs's metadata service keeps a folder's metadata: which of its stores ("trees") and under
// which key, as GIO would name them when it writes. GIO asks the service which tree serves the
// path's device before every single write outside the home folder, and sends one write at a time
// per worker thread; a batch that knows the tree can send all its writes at once. Only the two
// plain cases are named here, the home folder and a device the service has no tree of its own for
// (the root tree, keyed by the whole path); anything else is left to GIO. What this says is a
// claim about gvfs, which GioMetadataWrites checks against GIO before relying on it.
class GvfsMetadataRoutes {
public:
    struct Route {
        QByteArray treeFile; // the tree's file, as the service's Set call takes it
        QByteArray key;      // the path within the tree
        QString identity;    // tree and device: one check through GIO holds for all alike
    };

    // `treeFolder`: where the service keeps its trees; empty for gvfs's own place.
    explicit GvfsMetadataRoutes(GDBusConnection* bus, const QString& treeFolder = {});

    // Where the metadata of the folder at `folderPath` (a path with no symlink on it, on `device`) is
    // kept, by the text of the path alone: nothing is looked up on the way, so no symlink can send a
    // write elsewhere. None where GIO should write: an unknown tree, or no answer.
    std::optional<Route> routeFor(const QString& folderPath, dev_t device);

    enum class Service { answers, silent, absent };
    // Asks the service a question about the device of `folderPath` (which tree serves it), starting
    // the service where the bus can, and waits at most `bound` for the answer. Any answer, even an
    // error of its own, says it answers; no owner of its name even after starting, that it is absent.
    Service ask(const QString& folderPath, int boundMs);

    // Under the home folder: kept in the home tree, which GIO finds without asking the service.
    static bool isInHomeTree(const QString& folderPath);

private:
    std::optional<QString> treeOfDevice(dev_t device);

    GDBusConnection* m_bus;
    QString m_treeFolder;
    QHash<dev_t, std::optional<QString>> m_treeByDevice; // none: the service did not answer
};

} // namespace qb
