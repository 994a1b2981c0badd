#pragma once

#include <QString>
#include <QStringView>

namespace qb {

// "1 folder", "3 folders": a count and its English noun, singular for exactly one. Chinese counts
// need no such form and are written as they read.
QString englishCount(qsizetype count, QStringView singular, QStringView plural);

} // namespace qb
