#pragma once

#include "platform/files/FolderDescriptor.h"
#include "platform/journal/FolderBatchJournal.h"
#include "support/FolderFixture.h"

#include <QDir>
#include <QFileInfo>

namespace qb::test {

// What a batch killed before its end leaves for the next start: `toFinish` with a picture of ours
// that nothing names yet, which the start makes whole; `onDrive`, whose parent then goes away, as a
// drive does when it is unmounted, which waits. Both are made here; false where something fails.
inline bool leaveKilledBatch(const QString& toFinish, const QString& onDrive) {
    if (!QDir().mkpath(toFinish) || !QDir().mkpath(onDrive) ||
        !writeFile(QDir(toFinish).filePath(".quenterbloom-icon-0123456789abcdef.png"), "png")) {
        return false;
    }
    // Let go without ending, as a killed batch does.
    if (!FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(),
                                   {{toFinish, FolderDescriptor(toFinish).identity()},
                                    {onDrive, FolderDescriptor(onDrive).identity()}})) {
        return false;
    }
    const QFileInfo drive(QFileInfo(onDrive).path());
    return QDir(drive.path()).rename(drive.fileName(), drive.fileName() + QStringLiteral(" away"));
}

} // namespace qb::test
