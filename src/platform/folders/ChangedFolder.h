#pragma once

#include "platform/files/FileIdentity.h"

#include <QList>
#include <QString>

namespace qb {

// A folder a change of ours left with our icon or without it: where it was changed, which folder it
// was, and the file it shows its icon from (empty: none of ours). File managers are told of it, and
// of nothing else (FileManagerNotice::refreshChanged()).
struct ChangedFolder {
    QString path; // with no symlink on it
    FileIdentity identity;
    QString iconFileName;

    bool operator==(const ChangedFolder&) const = default;
};

using ChangedFolders = QList<ChangedFolder>;

} // namespace qb
