/*
 * Builds names for temporaries and the pattern that recognises them.
 */
#include "platform/files/TemporaryNames.h"

#include <QRandomGenerator>

namespace qb::TemporaryNames {

QString randomHex() {
    // Zero padding turns 255 into 000000ff, keeping the eight digits patternFor() expects.
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

QString temporaryName(const QString& target) {
    return QStringLiteral(".%1.%2.tmp").arg(target, randomHex());
}

// The target pattern goes in unescaped, so alternatives in it need their own group.
QString patternFor(const QString& targetPattern) {
    return QStringLiteral("\\.") + targetPattern + QStringLiteral("\\.[0-9a-f]{8}\\.tmp");
}

} // namespace qb::TemporaryNames
