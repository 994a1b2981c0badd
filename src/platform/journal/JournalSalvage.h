#pragma once

#include "platform/journal/FolderBatchJournal.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// What can still be read of a batch journal that is no longer whole JSON (cut short, an entry
// damaged): each folder entry that is whole in itself, so only the folders named in the damaged part
// are lost, and what follows the folders (the look, when it was made) where that part is whole.
namespace qb::journal_salvage {

// A journal's JSON (JournalFormat) holding what could be read of `bytes`; its folders are empty
// where none could.
QJsonObject readable(const QByteArray& bytes);

// What a damaged journal still names, to take its place.
struct Salvaged {
    QList<FolderBatchJournal::Entry> entries;
    std::optional<EncodedIcon> look;
    qint64 made = 0;
    qint64 order = 0;
};
// The journal at `path`, held open by `fd`, cannot be read whole: a copy of it is set aside
// (JournalFolder), then what can be read of it. Only what is kept aside is ever let go of: none
// where no copy could be kept (the journal stays as it is, for the next start to try again), and
// none where it names no folder that can still be read (it goes).
std::optional<Salvaged> setAsideAndRead(const QString& path, int fd);

} // namespace qb::journal_salvage
