/*
 * Orders names through one ICU collator, opened in the constructor and kept for the object's life,
 * with Qt's case-insensitive comparison standing in when ICU cannot open one.
 */
#include "platform/text/LocalizedStandardOrder.h"

#include "platform/text/SystemLocale.h"

#include <unicode/ucol.h>

namespace qb {

void LocalizedStandardOrder::CollatorDeleter::operator()(UCollator* collator) const {
    ucol_close(collator);
}

LocalizedStandardOrder::LocalizedStandardOrder()
    : LocalizedStandardOrder(SystemLocale::identifier()) {}

LocalizedStandardOrder::LocalizedStandardOrder(const QString& localeIdentifier) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(localeIdentifier.toUtf8().constData(), &status);
    if (U_FAILURE(status)) {
        // Leaves m_collator empty, which is what compare() tests to choose the fallback; closing a
        // null collator does nothing.
        ucol_close(collator);
        return;
    }
    m_collator.reset(collator);
    // Secondary strength ignores case but keeps accents apart.
    ucol_setStrength(collator, UCOL_SECONDARY);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
}

LocalizedStandardOrder::~LocalizedStandardOrder() = default;

int LocalizedStandardOrder::compare(const QString& lhs, const QString& rhs) const {
    if (!m_collator) {
        return lhs.compare(rhs, Qt::CaseInsensitive);
    }
    return ucol_strcoll(m_collator.get(), reinterpret_cast<const UChar*>(lhs.utf16()), int32_t(lhs.size()),
                        reinterpret_cast<const UChar*>(rhs.utf16()), int32_t(rhs.size()));
}

bool LocalizedStandardOrder::lessThan(const QString& lhs, const QString& rhs) const {
    const int order = compare(lhs, rhs);
    // "File" and "file" collate as equal, so the exact text decides: 'F' (0x46) comes before 'f'
    // (0x66). Sorting thus gives the same order whatever the input order was.
    return order != 0 ? order < 0 : lhs < rhs;
}

} // namespace qb
