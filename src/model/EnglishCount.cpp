/*
 * Joins number and noun; zero and negative counts take the plural.
 */
#include "model/EnglishCount.h"

namespace qb {

QString englishCount(qsizetype count, QStringView singular, QStringView plural) {
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? singular : plural).toString();
}

} // namespace qb
