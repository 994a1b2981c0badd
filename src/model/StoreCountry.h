#pragma once

#include "platform/text/SystemLocale.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qb {

// Valid ISO region codes, their names in Chinese or English, and repair of any text into a code.
namespace StoreCountry {

inline const QString fallbackCode = QStringLiteral("US");

QString normalizedCode(const std::optional<QString>& code);
// From the system's region, then its locale identifier, then its first language.
QString defaultCode(const SystemLocaleSettings& system);
// Every valid code, ordered by its localised name under the collation of `collationLocale`.
QStringList sortedCodes(bool usesChinese, const QString& collationLocale);
QString localizedName(const QString& code, bool usesChinese);

bool isValidCode(const QString& code);
// The first part of a locale identifier (split at "-" and "_") that is a valid two-letter code.
std::optional<QString> parseRegionCode(const QString& text);

} // namespace StoreCountry
} // namespace qb
