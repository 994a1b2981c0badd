#pragma once

#include <QString>

namespace qb::versioncompare {

// Compares two version texts part by part: runs of digits numerically, runs of letters as text,
// separators as such. "1.10" is newer than "1.9"; "1.0" is older than "1.0.1"; a letter suffix marks
// a pre-release, so "1.0b1" is older than "1.0". Returns <0, 0 or >0 like strcmp.
int compare(const QString& lhs, const QString& rhs);

} // namespace qb::versioncompare
