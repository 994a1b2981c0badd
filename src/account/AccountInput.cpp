/*
 * Turns what a person typed into the form the account requests use, and checks it. isValidEmail
 * expects text that normalizedEmail has already trimmed, because its anchored pattern refuses
 * surrounding spaces.
 */
#include "account/AccountInput.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace qb::accountinput {

QString normalizedEmail(const QString& typed) {
    return typed.trimmed().toLower();
}

bool isValidEmail(const QString& normalized) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9._%+\\-]+@[A-Z0-9.\\-]+\\.[A-Z]{2,}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(normalized).hasMatch();
}

bool isLongEnoughPassword(const QString& password) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, password);
    int count = 0;
    // Each step to a boundary is one perceived character, so a letter with a combining accent
    // counts once. The loop ends at the minimum, so a very long password isn't walked to its end.
    while (graphemes.toNextBoundary() != -1 && count < kMinimumPasswordLength) {
        ++count;
    }
    return count >= kMinimumPasswordLength;
}

QString normalizedVerificationCode(const QString& typed) {
    return typed.trimmed();
}

} // namespace qb::accountinput
