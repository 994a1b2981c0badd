#pragma once

#include <QString>
#include <functional>

namespace qb {

// The order of batch journals, shared by every copy of the app that keeps its journals in one
// folder: a counter in a file there, drawn under its lock and written durably before a number is
// given. Which journal is newer must not hang on the wall clock, which a person or NTP may step back.
namespace JournalSequence {

// The next number; 0 where the counter could not be drawn (errno tells why). `highestNoted` is asked
// only where the counter is missing or damaged: the highest number a journal in the folder carries.
qint64 next(const QString& folder, const std::function<qint64()>& highestNoted);

} // namespace JournalSequence
} // namespace qb
