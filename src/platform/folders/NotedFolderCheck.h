#pragma once

#include "platform/folders/UnlinkedFolderNote.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace qb {

// Whether a noted folder (UnlinkedFolderNote) still names its theme icon. Looks at the folder and
// its `.directory` only, without following a symlink at either, so it stays cheap for many notes.
namespace NotedFolderCheck {

enum class Finding {
    names,       // the folder is there and its `.directory` names the icon
    namesNoMore, // its device is here, but the folder is gone or names something else
    cannotTell,  // its device is not here (an unplugged drive), or the folder cannot be read
};

// `iconValue`: the `Icon=` value that names the note's theme icon by path; `./<icon file name>`
// names it too.
Finding look(const UnlinkedFolderNote& note, QByteArrayView iconValue);

// The note of the folder at exactly `folderPath` (no symlink followed), made from what its
// `.directory` names now: a theme icon of ours in `themeFolderPath` by path, or `./<our icon file>`.
// None where it names neither or cannot be looked at.
std::optional<UnlinkedFolderNote> noteOf(const QString& folderPath, const QString& themeFolderPath);

} // namespace NotedFolderCheck
} // namespace qb
