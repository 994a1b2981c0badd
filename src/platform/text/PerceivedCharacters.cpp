/*
 * Cuts a text after a number of grapheme clusters by stepping an ICU character iterator from
 * boundary to boundary, so a cluster is not split.
 */
#include "platform/text/PerceivedCharacters.h"

#include <QList>
#include <unicode/ubrk.h>

#include <memory>

namespace qb::perceivedcharacters {

QString leading(const QString& text, int count) {
    if (count <= 0) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaks(
        ubrk_open(UBRK_CHARACTER, "", units, static_cast<int32_t>(text.size()), &status), &ubrk_close);
    if (U_FAILURE(status)) {
        // Without the break rules, whole code points are the closest safe unit.
        const QList<uint> codePoints = text.toUcs4().mid(0, count);
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                                 codePoints.size());
    }
    // Boundaries are offsets in UTF-16 units, as left() expects. For "e", U+0301, "x" and a count
    // of 1, the first step moves end from 0 to 2, keeping the accent with its letter. A count of 3
    // runs out of boundaries and returns the whole text.
    int32_t end = ubrk_first(breaks.get());
    for (int taken = 0; taken < count; ++taken) {
        const int32_t next = ubrk_next(breaks.get());
        if (next == UBRK_DONE) {
            return text;
        }
        end = next;
    }
    return text.left(end);
}

} // namespace qb::perceivedcharacters
