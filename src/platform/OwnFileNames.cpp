/*
 * Builds and recognises the names of the files the app writes for folder icons, so its own files
 * can be told from everything else in a folder. Builders join a fixed prefix, a hash of the PNG
 * bytes and a suffix; the recognisers match whole names against patterns built on kHash and kIcon.
 * A changed builder must therefore keep its names within the pattern that recognises them, or
 * files already written are no longer found.
 */
#include "platform/OwnFileNames.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace qb::OwnFileNames {
namespace {

constexpr int kHashLength = 16;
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

QString randomHex() {
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace

QString iconFileName(const QByteArray& pngBytes) {
    return QStringLiteral(".quenterbloom-icon-") + hashText(pngBytes) + QStringLiteral(".png");
}

// The 16 content digits are followed by 8 random ones, so the same picture gets a different name
// on nearly every call. The 24 digits together stay within the 8 to 64 that kHash accepts.
QString freshIconFileName(const QByteArray& pngBytes) {
    return QStringLiteral(".quenterbloom-icon-") + hashText(pngBytes) + randomHex() + QStringLiteral(".png");
}

bool isIconFileName(const QString& name) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(kIcon));
    return pattern.match(name).hasMatch();
}

QString themeFileName(const QString& iconFileName) {
    return iconFileName + QStringLiteral(".png");
}

bool isThemeFileName(const QString& name) {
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

// `.directory` becomes, for example, `..directory.0a1b2c3d.tmp`; isTemporaryName() expects exactly
// this shape.
QString temporaryName(const QString& target) {
    return QStringLiteral(".%1.%2.tmp").arg(target, randomHex());
}

bool isTemporaryName(const QString& name) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.") + kTarget + QStringLiteral("\\.[0-9a-f]{8}\\.tmp")));
    return name == lockedTemporaryName || pattern.match(name).hasMatch();
}

} // namespace qb::OwnFileNames
