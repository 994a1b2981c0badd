#pragma once

#include <QString>
#include <QStringList>

namespace qb {

// The folders a batch is changing, written before it starts and removed when it ends. A batch
// killed halfway leaves temporary files of ours in the folders it was writing; the next start reads
// the journal and finishes the cleanup there, also in folders never given an icon again.
namespace FolderBatchJournal {

// `$XDG_DATA_HOME/Quenterbloom/unfinished-batch.json`.
QString defaultPath();

bool begin(const QString& journalPath, const QStringList& folders);
void end(const QString& journalPath);
// The folders of a batch that never ended; none when the journal is missing or unreadable.
QStringList unfinished(const QString& journalPath);

} // namespace FolderBatchJournal
} // namespace qb
