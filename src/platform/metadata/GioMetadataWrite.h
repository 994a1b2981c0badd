#pragma once

#include "platform/files/PathWatch.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <gio/gio.h>
#include <memory>

namespace qb {

// One write on its way to the metadata service, shared by the queue, the thread that sends it and
// the call's callback.
struct GioMetadataWrites::Write {
    GioMetadataWrites* owner;
    WriteId id;
    FolderDescriptor folder; // not open for a put-back, which goes to `sentTo` as it is
    QString folderPath;      // the path the folder was opened at: what callers name it by
    QList<GioFileMetadata::Change> changes;
    QString sentTo;
    dev_t device = 0;                 // of a put-back
    GVariant* directCall = nullptr;   // the Set call's parameters; none: through GIO
    std::unique_ptr<PathWatch> watch; // of the way to `sentTo`, through GIO
    GCancellable* cancellable = g_cancellable_new();
    std::chrono::steady_clock::time_point sentAt;

    Write(GioMetadataWrites* owner, WriteId id, FolderDescriptor folder, QString folderPath,
          QList<GioFileMetadata::Change> changes)
        : owner(owner)
        , id(id)
        , folder(std::move(folder))
        , folderPath(std::move(folderPath))
        , changes(std::move(changes)) {}
    ~Write() {
        if (directCall) {
            g_variant_unref(directCall);
        }
        g_object_unref(cancellable);
    }
    Write(const Write&) = delete;
    Write& operator=(const Write&) = delete;
};

} // namespace qb
