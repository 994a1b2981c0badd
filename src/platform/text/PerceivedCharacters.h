#pragma once

#include <QString>

namespace qb::perceivedcharacters {

// The first `count` characters as a person counts them: a letter with its combining marks, a flag or
// an emoji sequence joined by zero-width joiners is one character.
QString leading(const QString& text, int count);

} // namespace qb::perceivedcharacters
