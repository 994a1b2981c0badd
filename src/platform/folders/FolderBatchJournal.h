#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/folders/EncodedIcon.h"
#include "platform/folders/FolderMove.h"

#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class FolderStepObserver;

// The one record of what is unfinished. A batch notes every folder it is to change, with the look it
// asked for, before it writes anything; an entry leaves only when its folder is whole, by one of:
// - a change of it in the look its journal asks for went through, checked through the folder held;
// - a change failed, and the folder was found whole (as it was, or in a look it had);
// - a newer batch's journal names the folder now (takeOverFromOlder(), or WaitingFolders in a
//   running copy): that batch finishes it in its own look, the newest asked for;
// - the person quit before the batch began the folder, and no older batch had it.
// Nothing rebuilds a journal from a list of what is left: entries are only ever taken out (leave()).
// Each copy of the app keeps journals of its own (one file per batch, locked while a batch or the
// folders waiting for the metadata service hold it), so one copy never overwrites or removes
// another's. What nobody holds is finished by a start (FolderIconWriter::prepareAtStart()).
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

    // A new journal in `folder` holding the entries and the look they are to take (none for a
    // restore), written durably and locked; none when it could not be written (errno tells why).
    static std::unique_ptr<FolderBatchJournal> begin(const QString& folder, const QList<Entry>& entries,
                                                     const std::optional<EncodedIcon>& look = std::nullopt,
                                                     FolderStepObserver* steps = nullptr);
    // Journals in `folder` (and the single one an earlier version kept beside it) that no running
    // batch holds, each locked by the caller from now on, oldest first: in the order they were made
    // (an earlier version's, which say nothing of it, first, by when they were last written). What a
    // batch killed while beginning or rewriting its journal left goes, and so does anything under a
    // journal's name that is no regular file.
    static std::vector<std::unique_ptr<FolderBatchJournal>> claimUnfinished(const QString& folder);
    // The folders of `newer` (a journal just begun) leave the journals made before it that no running
    // batch holds: `newer` names them now, and finishes them in its look. The entries it took over.
    static QList<Entry> takeOverFromOlder(const FolderBatchJournal& newer);

    ~FolderBatchJournal();
    FolderBatchJournal(const FolderBatchJournal&) = delete;
    FolderBatchJournal& operator=(const FolderBatchJournal&) = delete;

    const QList<Entry>& entries() const { return m_entries; }
    // The look its applying entries are to take; none for a restore, or an earlier version's journal
    // (whose folders are made whole in the look they show).
    const std::optional<EncodedIcon>& look() const { return m_look; }
    QString path() const { return m_path; }
    // When it was made, in microseconds since the epoch; 0 for an earlier version's.
    qint64 made() const { return m_made; }
    bool isHeld() const { return m_fd >= 0; }
    // Its entries for the folders of `entries`, as it names them now (after noteMoves()).
    QList<Entry> ownEntriesAmong(const QList<Entry>& entries) const;
    // Its entries for these folders leave it (see the class comment for when they may), in one
    // durable rewrite; the file goes once nothing is left, and it is held no longer. False, with every
    // entry kept, where it could not be rewritten: finishing a whole folder again does no harm.
    bool leave(const QList<Entry>& folders);
    // Takes the places folders moved to in place of those it names, so a later start finds them there;
    // false when it could not be rewritten.
    bool noteMoves(const FolderMoves& moves);
    // Lets go of it: what it still names waits for a later start.
    void release();

private:
    FolderBatchJournal(QString path, int fd, QList<Entry> entries, std::optional<EncodedIcon> look,
                       qint64 made);
    // A file holding the entries, written durably and locked before it takes `path`'s place; -1 when
    // it could not be written.
    static int writeLocked(const QString& path, const QList<Entry>& entries,
                           const std::optional<EncodedIcon>& look, qint64 made);
    // Writes `entries` in its place, still held; false (as it was) when it could not.
    bool rewrite(const QList<Entry>& entries);
    // The journal at `path` where no running batch holds it, locked from now on; none elsewhere.
    static std::unique_ptr<FolderBatchJournal> claim(const QString& path);

    QString m_path;
    int m_fd = -1; // holds the lock
    QList<Entry> m_entries;
    std::optional<EncodedIcon> m_look;
    qint64 m_made = 0;
    qint64 m_writtenAt = 0; // for an earlier version's journal, which says nothing of when it was made
    FolderStepObserver* m_steps = nullptr;
};

} // namespace qb
