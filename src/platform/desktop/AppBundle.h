#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

namespace qb {

// The application's resources folder and its info dictionary (app-info.json, Info.plist key names).
// The folder is the installed share/quenterbloom next to the executable's prefix, else the build
// tree's; QUENTERBLOOM_RESOURCES_DIR or setResourcesPath() override it.
class AppBundle {
public:
    static constexpr const char* bundleIdentifier = "org.quenterbloom.Quenterbloom";

    static QString resourcesPath();
    static void setResourcesPath(const QString& path); // empty restores the default
    static QString resourcePath(const QString& relativePath);

    static QJsonObject infoDictionary();
    // The value under an Info.plist key, or an invalid QVariant.
    static QVariant infoValue(const QString& key);
    static QString shortVersion();
    static QString buildVersion();
};

} // namespace qb
