#pragma once

#include "platform/files/FileIdentity.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

// The folders a batch is changing, written before it starts. Each copy of the app keeps journals
// of its own (one file per batch, locked while the batch runs), so one copy never overwrites or
// removes another's. When a batch ends, its journal goes, or keeps the folders it could not finish
// (their metadata did not land). A start reads the journals no running batch holds and makes their
// folders whole (FolderIconWriter::prepareAtStart()).
class FolderBatchJournal {
public:
    enum class Change { apply, restore };
    struct Entry {
        QString path; // with no symlink on it
        std::optional<FileIdentity> identity;
        Change change = Change::apply;
        bool operator==(const Entry&) const = default;
    };

    // `$XDG_DATA_HOME/Quenterbloom/batches`.
    static QString defaultFolder();

    // A new journal in `folder` holding the entries, written durably and locked; none when it could
    // not be written.
    static std::unique_ptr<FolderBatchJournal> begin(const QString& folder, const QList<Entry>& entries);
    // Journals in `folder` (and the single one an earlier version kept beside it) that no running
    // batch holds, each locked by the caller from now on, with at most some thousand of their
    // folders each: the rest wait in them for a later start. What a batch killed while beginning its
    // journal left goes, and so does anything under a journal's name that is no regular file.
    static std::vector<std::unique_ptr<FolderBatchJournal>> claimUnfinished(const QString& folder);

    ~FolderBatchJournal();
    FolderBatchJournal(const FolderBatchJournal&) = delete;
    FolderBatchJournal& operator=(const FolderBatchJournal&) = delete;

    const QList<Entry>& entries() const { return m_entries; }
    QString path() const { return m_path; }
    // Keeps only `unfinished` for a later start (all of its folders when it cannot be rewritten),
    // with the folders that wait for a later start anyway, or removes the journal when there are
    // none; lets go of it either way.
    void end(const QList<Entry>& unfinished = {});
    // Keeps only `unfinished` and goes on holding the journal, so no start takes its folders while
    // this copy still finishes them; false (the journal as it was, still held) when it cannot be
    // rewritten.
    bool keepOnly(const QList<Entry>& unfinished);

private:
    FolderBatchJournal(QString path, int fd, QList<Entry> entries);
    // A file holding the entries, written durably and locked before it takes `path`'s place; -1 when
    // it could not be written.
    static int writeLocked(const QString& path, const QList<Entry>& entries);

    QString m_path;
    int m_fd = -1; // holds the lock
    QList<Entry> m_entries;
    QList<Entry> m_later; // read, and left for a later start
};

} // namespace qb
