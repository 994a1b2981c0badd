#pragma once

#include "platform/files/OwnFileNames.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/OwnIconValues.h"
#include "platform/metadata/GioFileMetadata.h"
#include "support/FolderFixture.h"
#include "support/MetadataAccess.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

namespace qb::test {

// What a file manager of either kind shows for the folder, and whether they agree: `.directory`
// (Dolphin, PCManFM-Qt) and the metadata (GNOME Files, Nemo, Caja) name one whole picture of ours,
// and no other picture of ours is left; or neither names one of ours. Empty when they agree, else
// what disagrees.
inline QString disagreement(const QString& folder) {
    const auto entry = DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory")));
    const QString shown = entry && OwnIconValues::isOurIconValue(*entry)
                              ? OwnIconValues::iconFileOfEntry(QString::fromUtf8(*entry))
                              : QString();
    const auto metadata = GioFileMetadata::readStrings(folder, kIconKeys);
    const bool metadataOurs = metadata[0] && OwnIconValues::isOurMetadataValue(*metadata[0], folder);
    QStringList ours;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (OwnFileNames::isIconFileName(name) || OwnFileNames::isTemporaryName(name)) {
            ours << name;
        }
    }
    if (shown.isEmpty()) {
        if (metadataOurs) {
            return QStringLiteral("metadata names %1, .directory nothing of ours").arg(*metadata[0]);
        }
        return ours.isEmpty() ? QString() : QStringLiteral("left over: %1").arg(ours.join(' '));
    }
    if (QImage(QDir(folder).filePath(shown)).isNull()) {
        return QStringLiteral(".directory names %1, which is no picture").arg(shown);
    }
    if (metadata[0] != shown || metadata[1]) {
        return QStringLiteral(".directory names %1, the metadata %2")
            .arg(shown, metadata[0].value_or("nothing"));
    }
    return ours == QStringList{shown} ? QString() : QStringLiteral("files of ours: %1").arg(ours.join(' '));
}

// Empty where the folder is whole in the look whose icon file is `iconFileName`
// (FolderBatchRun::lookOf(); a folder made anew may have more hex digits in it), else what is not.
inline QString notInLook(const QString& folder, const QString& iconFileName) {
    if (const QString why = disagreement(folder); !why.isEmpty()) {
        return why;
    }
    const auto shown = GioFileMetadata::readString(folder, GioFileMetadata::customIconKey);
    return shown && shown->startsWith(iconFileName.chopped(4))
               ? QString()
               : QStringLiteral("in another look: %1").arg(shown.value_or(QStringLiteral("none")));
}

} // namespace qb::test
