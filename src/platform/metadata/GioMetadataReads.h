#pragma once

#include "platform/metadata/GObjectPointer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <vector>

typedef struct _GFileInfo GFileInfo;

namespace qb {

class GioMetadataThread;

// Looks at metadata through GIO's asynchronous calls on the metadata thread, each waited for at most
// `bound`: outside the home folder GIO asks the metadata service which of its stores holds a path,
// with its own 25 s D-Bus wait. A call not answered in time is cancelled, and gives none.
namespace GioMetadataReads {

// The path's attributes, in the order asked; each none where unset or unreadable.
std::optional<QList<std::optional<QString>>> read(GioMetadataThread& thread, const QString& path,
                                                  const QStringList& attributes,
                                                  std::chrono::milliseconds bound);
// Up to `most` entries of `folder` with the attributes of `query`, in listing order (symlinks not
// followed); an empty list where the folder cannot be listed.
std::optional<std::vector<GObjectPtr<GFileInfo>>> list(GioMetadataThread& thread, const QString& folder,
                                                       const QByteArray& query, int most,
                                                       std::chrono::milliseconds bound);

} // namespace GioMetadataReads
} // namespace qb
