#pragma once

#include "platform/files/OwnFileNames.h"
#include "platform/folders/OriginalMetadataStore.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <sys/stat.h>
#include <sys/types.h>

namespace qb::test {

// An account other than the test's: nobody's.
constexpr uid_t kAnotherAccount = 65534;

// Where a folder keeps the record of the look it had before ours.
inline QString recordPath(const QString& folder) {
    return QDir(folder).filePath(OwnFileNames::originalRecordName);
}

// What this account's store of earlier metadata holds.
inline QStringList storeEntries() {
    return QDir(OriginalMetadataStore::defaultFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The permission bits of the path itself, links not followed; -1 when it is not there.
inline int modeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

} // namespace qb::test
