#include "ui/InterfaceEngine.h"

#include "ui/UiLogging.h"
#include "ui/controls/GradientFillItem.h"
#include "ui/controls/SwatchLook.h"
#include "ui/controls/Symbols.h"
#include "ui/home/gradient/BloomSliderGeometry.h"
#include "ui/home/gradient/DistributionBarTracking.h"
#include "ui/home/gradient/HomeGradientSession.h"
#include "ui/home/recommend/RecommendationLook.h"
#include "ui/images/FolderImageProvider.h"
#include "ui/images/ThumbnailImageProvider.h"
#include "ui/shell/ShellGeometry.h"
#include "ui/shell/WindowButtonActions.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>
#include <mutex>

namespace qb::interfaceengine {
namespace {

constexpr const char* kNativeUri = "Quenterbloom.Native";

template <typename T> void registerHelper(const char* name) {
    qmlRegisterSingletonType<T>(kNativeUri, 1, 0, name,
                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
}

void registerNativeTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerHelper<ShellGeometry>("ShellGeometry");
        registerHelper<SwatchLook>("SwatchLook");
        registerHelper<Symbols>("Symbols");
        registerHelper<WindowButtonActions>("WindowButtonActions");
        qmlRegisterType<GradientFillItem>(kNativeUri, 1, 0, "GradientFillItem");
        qmlRegisterType<DistributionBarTracking>(kNativeUri, 1, 0, "DistributionBarTracking");
        registerHelper<HomeGradientSessions>("HomeGradientSessions");
        registerHelper<BloomSliderGeometry>("BloomSliderGeometry");
        registerHelper<RecommendationLook>("RecommendationLook");
    });
}

} // namespace

void prepare(QQmlEngine& engine, FolderIconService& iconService, EmojiAssetStore& imageStore,
             QObject* iconServiceContext) {
    registerNativeTypes();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("folder"),
                            new FolderImageProvider(iconService, iconServiceContext));
    engine.addImageProvider(QStringLiteral("thumb"), new ThumbnailImageProvider(imageStore));
}

QObject* create(QQmlEngine& engine, const QString& typeName, const QVariantMap& properties) {
    QQmlComponent component(&engine);
    component.setData("import Quenterbloom\n" + typeName.toUtf8() + " {}\n", QUrl());
    if (component.isError()) {
        qCWarning(qbUi) << "interface: cannot load" << typeName << component.errorString();
        return nullptr;
    }
    QObject* object = component.createWithInitialProperties(properties);
    if (!object) {
        qCWarning(qbUi) << "interface: cannot create" << typeName << component.errorString();
    }
    return object;
}

} // namespace qb::interfaceengine
