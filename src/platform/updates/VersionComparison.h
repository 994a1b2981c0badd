#pragma once

#include <QString>

namespace qb::versioncompare {

// Compares two version texts part by part: runs of digits numerically, runs of other characters as
// text (ignoring case); dots, dashes, underscores, plus signs and spaces only separate parts. Where
// the two differ, a number outranks the end of a version, and the end outranks text, so "1.0.1" is
// newer than "1.0", and "1.0b1" (a pre-release) older than "1.0" and "1.0.1" newer than "1.0b".
// Zeros that end a run of numbers count for nothing: "1.0" equals "1.0.0" and "1.0b" equals "1b".
// The order is total: equal versions are interchangeable wherever they are compared. Returns -1, 0
// or 1 like strcmp.
int compare(const QString& lhs, const QString& rhs);

} // namespace qb::versioncompare
