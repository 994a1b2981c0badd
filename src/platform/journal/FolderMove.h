#pragma once

#include "platform/files/FileIdentity.h"

#include <QList>
#include <QString>

namespace qb {

// A folder found elsewhere than where a change of ours began: its parent renamed, say.
struct FolderMove {
    FileIdentity identity;
    QString from;
    QString to;
};

using FolderMoves = QList<FolderMove>;

} // namespace qb
