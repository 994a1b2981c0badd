#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The folder of batch journals, and the names in it.
namespace qb::journal_folder {

// `<order>-<copy>-<random>.batch.json`: the order leads, so one looking for older journals passes
// newer ones unread; the copy tells whose running batch it is (JournalCopies).
QString journalName(qint64 order, const QString& copy, const QString& random);
QString randomPart();
// The parts of a journal's name; none for an earlier version's name, which has no order nor copy.
struct NameParts {
    qint64 order = 0;
    QString copy;
    QString random;
};
std::optional<NameParts> partsOfName(const QString& path);
std::optional<qint64> orderInName(const QString& path);
// Where the journal to take the name `path` is written first: `.<name>.tmp`.
QString beginningPathOf(const QString& path);
// Every journal in `folder`, and the single one an earlier version kept beside it.
QStringList journalPaths(const QString& folder);
// The highest order a journal there carries, in its name or its content.
qint64 highestOrderIn(const QString& folder);

// Makes the folder, private to this account.
bool makePrivateFolder(const QString& folder);
// Keeps a copy of the journal at `path` that cannot be read whole, its bytes as they are (read
// through `fd`, which holds it), where a person may still look at it for 30 days from now; what was
// set aside longer ago goes. True once the copy is durable; the journal itself is left as it is.
bool setAside(const QString& path, int fd);
// Only regular files of ours belong in the folder of journals: anything else under a journal's name
// (a symlink, a folder, a FIFO) was put there by something else and is cleared away.
void removeWhatIsNoJournal(const QString& folder);
// What batches killed while beginning or rewriting a journal left, where nobody holds it.
void removeAbandonedBeginnings(const QString& folder);
// Removes the file where nobody holds its lock; true when it is gone.
bool removeUnheld(const QByteArray& path);

} // namespace qb::journal_folder
