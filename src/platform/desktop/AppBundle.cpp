#include "platform/desktop/AppBundle.h"

#include "platform/PlatformLogging.h"
#include "platform/files/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <mutex>

namespace qb {
namespace {

// A few keys; anything far larger is not ours.
constexpr qint64 kInfoDictionaryByteLimit = 256 * 1024;

std::mutex& pathMutex() {
    static std::mutex mutex;
    return mutex;
}

QString& overridePath() {
    static QString path;
    return path;
}

QString defaultResourcesPath() {
    const QString fromEnvironment = qEnvironmentVariable("QUENTERBLOOM_RESOURCES_DIR");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    if (QCoreApplication::instance()) {
        const QDir prefix(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        const QString installed = prefix.filePath(QStringLiteral(QB_INSTALL_RESOURCES_DIR));
        if (QFile::exists(installed + QStringLiteral("/app-info.json"))) {
            return QDir::cleanPath(installed);
        }
    }
    return QStringLiteral(QB_BUILD_RESOURCES_DIR);
}

} // namespace

QString AppBundle::resourcesPath() {
    std::lock_guard lock(pathMutex());
    const QString path = overridePath().isEmpty() ? defaultResourcesPath() : overridePath();
    // Said once per folder, so a log shows where an installed or moved app looks for its data.
    static QString logged;
    if (path != logged) {
        logged = path;
        qCDebug(qbPlatform) << "resources folder:" << path;
    }
    return path;
}

void AppBundle::setResourcesPath(const QString& path) {
    std::lock_guard lock(pathMutex());
    overridePath() = path;
}

QString AppBundle::resourcePath(const QString& relativePath) {
    return QDir(resourcesPath()).filePath(relativePath);
}

QJsonObject AppBundle::infoDictionary() {
    // Read by the theme catalogue and the start-up on the GUI thread: only a regular file of
    // bounded size, so nothing in its place can block or flood the read.
    const QString path = resourcePath(QStringLiteral("app-info.json"));
    const regular_file::ReadResult file = regular_file::read(path, kInfoDictionaryByteLimit);
    if (file.status != regular_file::ReadStatus::read) {
        qCWarning(qbPlatform) << "could not read" << path << ": missing, no regular file or too large";
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &error);
    if (!document.isObject()) {
        qCWarning(qbPlatform) << "no info dictionary in" << path << ":" << error.errorString();
    }
    return document.object();
}

QVariant AppBundle::infoValue(const QString& key) {
    const QJsonObject info = infoDictionary();
    if (!info.contains(key)) {
        return {};
    }
    return info.value(key).toVariant();
}

QString AppBundle::shortVersion() {
    return infoDictionary().value(QStringLiteral("CFBundleShortVersionString")).toString();
}
QString AppBundle::buildVersion() {
    return infoDictionary().value(QStringLiteral("CFBundleVersion")).toString();
}

} // namespace qb
