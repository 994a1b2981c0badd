#pragma once

#include <QSet>
#include <QString>

namespace qb {

// Which running copy of the app batch journals belong to. Each copy takes one lock file in the folder
// of journals the first time it notes a batch there, holds it for as long as it runs, and names its
// journals after it: a journal is a running batch's while its copy's lock is held, with no descriptor
// of its own, so however many batches are queued, they hold one descriptor in all.
namespace JournalCopies {

// What a journal no running batch holds is named after: any start may take it.
inline const QString kNobody = QStringLiteral("free");

// This copy's name in `folder`, its lock taken the first time and held until the process ends;
// empty where no lock can be taken there.
QString ownName(const QString& folder);
// This copy's name in `folder` where it took one already; empty elsewhere (nothing is taken).
QString ownNameIfTaken(const QString& folder);
// Whether the copy of that name runs now (this one included).
bool isRunning(const QString& folder, const QString& copyName);
// Lock files that copies no longer running left, and that no journal names (`named`), go.
void tidy(const QString& folder, const QSet<QString>& named);

} // namespace JournalCopies
} // namespace qb
