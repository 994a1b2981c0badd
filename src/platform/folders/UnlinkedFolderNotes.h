#pragma once

#include "platform/folders/UnlinkedFolderNote.h"

#include <QList>
#include <optional>

namespace qb {

// The notes of folders that name a theme icon without a link (UnlinkedFolderNote), kept in a file
// of ours in the theme folder. Callers hold the theme folder's lock.
namespace UnlinkedFolderNotes {

// The notes in the open theme folder; none when there is no file. Nothing when the file cannot be
// read or is not ours in full (no regular file, too large, not our format): it may name any icon.
std::optional<QList<UnlinkedFolderNote>> read(int themeFolderFd);
// Replaces the file at once (a reader sees the old notes or the new ones).
bool write(int themeFolderFd, const QList<UnlinkedFolderNote>& notes);

// True when the notes file is one a later version wrote: not ours to set aside.
bool isOfLaterVersion(int themeFolderFd);
// Moves a notes file that read() could not take aside (the one set aside before goes), so the notes
// can be made anew; the folders it still names where it reads as JSON at all.
QStringList setAside(int themeFolderFd);

// `notes` with `added` in, each folder's newer note in place of its older one.
void merge(QList<UnlinkedFolderNote>& notes, const QList<UnlinkedFolderNote>& added);

} // namespace UnlinkedFolderNotes
} // namespace qb
