#pragma once

#include <QString>

namespace qb {

// The names of the temporaries that a new version of a file is written to before it is renamed over
// the file, so that those who write files and those who recognise their left-overs agree on them.
namespace TemporaryNames {

// Eight random hex digits: what makes a name new (a temporary's, or any other name made afresh).
QString randomHex();

// `.<target>.<random hex>.tmp`: where a new version of `target` is written before it is renamed
// over it, where no lock keeps other writers out.
QString temporaryName(const QString& target);
// A pattern matching the temporaries of the targets that `targetPattern` matches.
QString patternFor(const QString& targetPattern);

} // namespace TemporaryNames
} // namespace qb
