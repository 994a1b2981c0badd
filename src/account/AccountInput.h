#pragma once

#include <QString>

namespace qb::accountinput {

// Trimmed of whitespace and line breaks, then lower-cased: the form the server receives.
QString normalizedEmail(const QString& typed);
// The normalised address has a name, one at sign and a dotted domain ending in two or more letters.
bool isValidEmail(const QString& normalized);

// A new password needs this many user-perceived characters; it is never trimmed.
constexpr int kMinimumPasswordLength = 8;
bool isLongEnoughPassword(const QString& password);

QString normalizedVerificationCode(const QString& typed);

} // namespace qb::accountinput
