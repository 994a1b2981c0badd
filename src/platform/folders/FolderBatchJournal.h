#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/folders/FolderMove.h"

#include <QList>
#include <QSet>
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
// The newest batch asked for on a folder decides its look: each journal knows when it was made, a
// batch that begins a folder drops it from the older journals no batch holds, and a start heeds only
// the newest entry of each folder.
class FolderBatchJournal {
public:
    enum class Change { apply, restore };
    struct Entry {
        QString path; // with no symlink on it
        std::optional<FileIdentity> identity;
        Change change = Change::apply;
        bool operator==(const Entry&) const = default;
    };
    // The folders of some entries, to tell whether another entry names one of them: by identity
    // where both know it, else by path.
    class Folders {
    public:
        void add(const Entry& entry);
        void add(const QList<Entry>& entries);
        bool contains(const Entry& entry) const;
        bool isEmpty() const { return m_paths.isEmpty(); }

    private:
        QSet<FileIdentity> m_identities;
        QSet<QString> m_paths;
        QSet<QString> m_pathsWithoutIdentity;
    };

    // `$XDG_DATA_HOME/Quenterbloom/batches`.
    static QString defaultFolder();

    // A new journal in `folder` holding the entries, written durably and locked; none when it could
    // not be written.
    static std::unique_ptr<FolderBatchJournal> begin(const QString& folder, const QList<Entry>& entries);
    // Journals in `folder` (and the single one an earlier version kept beside it) that no running
    // batch holds, each locked by the caller from now on, oldest first: in the order they were made
    // (an earlier version's, which say nothing of it, first, by when they were last written). What a
    // batch killed while beginning its journal left goes, and so does anything under a journal's name
    // that is no regular file.
    static std::vector<std::unique_ptr<FolderBatchJournal>> claimUnfinished(const QString& folder);
    // Drops the folders of `newer` (a journal just begun) from the journals in its folder that were
    // made before it and that no running batch holds: a later start must not undo what it does.
    static void dropFromOlder(const FolderBatchJournal& newer);

    ~FolderBatchJournal();
    FolderBatchJournal(const FolderBatchJournal&) = delete;
    FolderBatchJournal& operator=(const FolderBatchJournal&) = delete;

    const QList<Entry>& entries() const { return m_entries; }
    QString path() const { return m_path; }
    // When it was made, in microseconds since the epoch; 0 for an earlier version's.
    qint64 made() const { return m_made; }
    // Keeps only the first `most` entries to work on now; the rest wait in it for a later start.
    void limitTo(qsizetype most);
    // Drops, in memory only, the entries for folders that `keep` refuses, and those it left for later.
    template <typename Keep> void dropUnless(Keep keep) {
        m_entries.removeIf([&](const Entry& entry) { return !keep(entry); });
        m_later.removeIf([&](const Entry& entry) { return !keep(entry); });
    }
    QList<Entry> allEntries() const { return m_entries + m_later; }
    // Its entries for the folders of `entries`, as it names them now (after noteMoves()).
    QList<Entry> ownEntriesAmong(const QList<Entry>& entries) const;
    // Keeps only its entries for the folders of `unfinished` (where they are now, after noteMoves())
    // for a later start (all of its folders when it cannot be rewritten), with the folders that wait
    // for a later start anyway, or removes the journal when there are none; lets go of it either way.
    void end(const QList<Entry>& unfinished = {});
    // Keeps only its entries for the folders of `unfinished` and goes on holding the journal, so no
    // start takes its folders while this copy still finishes them; false (the journal as it was,
    // still held) when it cannot be rewritten.
    bool keepOnly(const QList<Entry>& unfinished);
    // Takes the places folders moved to in place of those it names, so a later start finds them there;
    // false when it could not be rewritten.
    bool noteMoves(const FolderMoves& moves);

private:
    FolderBatchJournal(QString path, int fd, QList<Entry> entries, qint64 made);
    // A file holding the entries, written durably and locked before it takes `path`'s place; -1 when
    // it could not be written.
    static int writeLocked(const QString& path, const QList<Entry>& entries, qint64 made);
    // The journal at `path` where no running batch holds it, locked from now on; none elsewhere.
    static std::unique_ptr<FolderBatchJournal> claim(const QString& path);

    QString m_path;
    int m_fd = -1; // holds the lock
    QList<Entry> m_entries;
    QList<Entry> m_later; // read, and left for a later start
    qint64 m_made = 0;
    qint64 m_writtenAt = 0; // for an earlier version's journal, which says nothing of when it was made
};

} // namespace qb
