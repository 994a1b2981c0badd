/*
 * Builds the names of icon files from a hash of their PNG bytes and recognises such names again by
 * patterns that must match the whole name. The theme checks strip one ".png" and pass the rest to
 * the check for the inner name, while temporaries are matched by a pattern that TemporaryNames
 * derives from kTarget.
 */
#include "platform/files/OwnFileNames.h"

#include "platform/files/TemporaryNames.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace qb::OwnFileNames {
namespace {

constexpr int kHashLength = 16;
// Wider than the 16 digits hashText gives, so a name with random digits after the hash matches
// too, up to 64 in all. These constants are initialised from top to bottom, so each must stay
// below those it is built from.
const QString kHash = QStringLiteral("[0-9a-f]{8,64}");
const QString kIcon = QStringLiteral("\\.quenterbloom-icon-") + kHash + QStringLiteral("\\.png");
// Our icon files, theme icons (of this version and earlier ones), `.directory` and the original record.
const QString kTarget =
    QStringLiteral("(%1|%1\\.png|quenterbloom-icon-%2\\.png|\\.directory|\\.quenterbloom-original\\.json)")
        .arg(kIcon, kHash);

QString hashText(const QByteArray& pngBytes) {
    return QString::fromLatin1(
        QCryptographicHash::hash(pngBytes, QCryptographicHash::Sha256).toHex().left(kHashLength));
}

} // namespace

QString iconFileName(const QByteArray& pngBytes) {
    return QStringLiteral(".quenterbloom-icon-") + hashText(pngBytes) + QStringLiteral(".png");
}

QString freshIconFileName(const QByteArray& pngBytes) {
    return QStringLiteral(".quenterbloom-icon-") + hashText(pngBytes) + TemporaryNames::randomHex() +
           QStringLiteral(".png");
}

bool isIconFileName(const QString& name) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(kIcon));
    return pattern.match(name).hasMatch();
}

QString themeFileName(const QString& iconFileName) {
    return iconFileName + QStringLiteral(".png");
}

bool isThemeFileName(const QString& name) {
    // ".quenterbloom-icon-0123abcd.png.png" passes, as an icon file name is left; with a single
    // ".png" the rest has no extension and fails.
    return name.endsWith(QLatin1String(".png")) && isIconFileName(name.chopped(4));
}

bool isEarlierThemeFileName(const QString& name) {
    return name.endsWith(QLatin1String(".png")) && isEarlierThemeName(name.chopped(4));
}

bool isEarlierThemeName(const QString& name) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("quenterbloom-icon-") + kHash));
    return pattern.match(name).hasMatch();
}

bool isTemporaryName(const QString& name) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(TemporaryNames::patternFor(kTarget)));
    // The locked name is fixed and does not come from temporaryName, so it is compared as it
    // stands.
    return name == lockedTemporaryName || pattern.match(name).hasMatch();
}

} // namespace qb::OwnFileNames
