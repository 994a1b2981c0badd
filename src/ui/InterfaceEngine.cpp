/*
 * Sets up a QML engine for the interface and makes objects from the interface module's types.
 * prepare() comes first: it registers the native types, installs the accessibility interfaces and
 * gives the engine its import path and image providers, which the QML relies on. After that,
 * startLoading() compiles a type's file in the background, finding it through the module's qmldir,
 * while create() compiles a small document naming the type and returns the finished object. A
 * failure to load or create shows up as a null result.
 */
#include "ui/InterfaceEngine.h"

#include "platform/text/Typography.h"
#include "ui/StartUpTrace.h"
#include "ui/UiLogging.h"
#include "ui/assets/MyAssetsPresenter.h"
#include "ui/controls/AccessibleInterfaces.h"
#include "ui/controls/AccessibleRegion.h"
#include "ui/controls/ControlNames.h"
#include "ui/controls/DroppedFiles.h"
#include "ui/controls/FocusKeeper.h"
#include "ui/controls/FocusReveal.h"
#include "ui/controls/GradientFillItem.h"
#include "ui/controls/KeyGroup.h"
#include "ui/controls/PaintedShape.h"
#include "ui/controls/SidewaysWheel.h"
#include "ui/controls/SoftShadowItem.h"
#include "ui/controls/SwatchLook.h"
#include "ui/controls/Symbols.h"
#include "ui/favorites/AdaptiveGrid.h"
#include "ui/favorites/FavoritesPresenter.h"
#include "ui/home/HomePagePresenter.h"
#include "ui/home/gradient/BloomSliderGeometry.h"
#include "ui/home/gradient/DistributionBarTracking.h"
#include "ui/home/gradient/HomeGradientSession.h"
#include "ui/home/recommend/RecommendationLook.h"
#include "ui/home/workbench/HomeWorkbenchPresenter.h"
#include "ui/home/workbench/WorkbenchGeometry.h"
#include "ui/images/EmojiThumbnail.h"
#include "ui/images/FolderImageProvider.h"
#include "ui/images/RenderedImageItem.h"
#include "ui/images/ThumbnailImageProvider.h"
#include "ui/shell/RingGlow.h"
#include "ui/shell/ShellGeometry.h"
#include "ui/shell/WindowButtonActions.h"
#include "ui/studio/StudioGestureMath.h"
#include "ui/studio/StudioHitTesting.h"
#include "ui/studio/StudioLabelMetrics.h"
#include "ui/studio/StudioPageGeometry.h"
#include "ui/studio/StyleStudioPresenter.h"
#include "ui/studio/sections/StudioColorPresenter.h"
#include "ui/studio/sections/StudioLayerPresenter.h"
#include "ui/studio/sections/StudioShapePresenter.h"
#include "ui/templates/TemplateLibraryGeometry.h"
#include "ui/templates/TemplateLibraryPresenter.h"

#include <QFile>
#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>
#include <mutex>

// Generated with the QML module.
void qml_register_types_Quenterbloom();

namespace qb::interfaceengine {
namespace {

// The C++ types are registered under a URI of their own, apart from the QML module, so QML files
// import the two separately.
constexpr const char* kNativeUri = "Quenterbloom.Native";
// In QFile's resource form, starting with \":/\"; typeFileUrl() puts \"qrc\" in front to make a
// URL of it.
constexpr auto kModuleFolder = ":/qt/qml/Quenterbloom/";

// The file of a type of the interface module, as its qmldir names it ("MainWindow 1.0 shell/...").
QUrl typeFileUrl(const QString& typeName) {
    QFile qmldir(QString::fromLatin1(kModuleFolder) + QStringLiteral("qmldir"));
    // Without a readable qmldir the result is an empty URL, the same as for an unknown type, and
    // startLoading() turns both into null.
    if (!qmldir.open(QIODevice::ReadOnly)) {
        return {};
    }
    while (!qmldir.atEnd()) {
        // simplified() drops the line ending and collapses runs of blanks, so splitting at single
        // spaces yields no empty words.
        const QList<QByteArray> words = qmldir.readLine().simplified().split(' ');
        // Only plain type entries have three words. A \"module\" line has two and a \"singleton\"
        // entry four, so a singleton is not found here. The name must match exactly, including
        // case, and the first matching entry wins.
        if (words.size() == 3 && words.at(0) == typeName.toUtf8()) {
            // For example, the path shell/MainWindow.qml becomes
            // qrc:/qt/qml/Quenterbloom/shell/MainWindow.qml.
            return QUrl(QStringLiteral("qrc") + QString::fromLatin1(kModuleFolder) +
                        QString::fromUtf8(words.at(2)));
        }
    }
    return {};
}

// Registers T as a singleton that the engine creates on first use and then owns, so each engine
// has its own instance. T must be a QObject with a default constructor, as the factory passes it
// neither the engine nor a parent.
template <typename T> void registerHelper(const char* name) {
    qmlRegisterSingletonType<T>(kNativeUri, 1, 0, name,
                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
}

void registerNativeTypes() {
    // QML type registration belongs to the process, not to one engine, so preparing a second
    // engine must not repeat it. call_once also makes a concurrent caller wait until the list is
    // complete.
    static std::once_flag once;
    std::call_once(once, [] {
        // Calling the module's generated registration links its object file in. Unregistered, every
        // file importing the module makes the engine check the whole qmldir pairwise for clashes.
        qml_register_types_Quenterbloom();
        registerHelper<ShellGeometry>("ShellGeometry");
        registerHelper<SwatchLook>("SwatchLook");
        registerHelper<Symbols>("Symbols");
        registerHelper<TemplateLibraryGeometry>("TemplateLibraryGeometry");
        registerHelper<WindowButtonActions>("WindowButtonActions");
        registerHelper<FocusReveal>("FocusReveal");
        registerHelper<SidewaysWheel>("SidewaysWheel");
        registerHelper<KeyGroupNavigation>("KeyGroupNavigation");
        // Registered so that QML knows the name and can use what is attached to it; an attempt to
        // create one fails with this message.
        qmlRegisterUncreatableType<KeyGroup>(kNativeUri, 1, 0, "KeyGroup",
                                             QStringLiteral("KeyGroup is set on items only"));
        registerHelper<FocusKeeper>("FocusKeeper");
        registerHelper<ControlNames>("ControlNames");
        registerHelper<DroppedFiles>("DroppedFiles");
        qmlRegisterType<AccessibleRegion>(kNativeUri, 1, 0, "AccessibleRegion");
        qmlRegisterType<HomePagePresenter>(kNativeUri, 1, 0, "HomePagePresenter");
        registerHelper<WorkbenchGeometry>("WorkbenchGeometry");
        qmlRegisterType<HomeWorkbenchPresenter>(kNativeUri, 1, 0, "HomeWorkbenchPresenter");
        qmlRegisterType<EmojiThumbnail>(kNativeUri, 1, 0, "EmojiThumbnail");
        qmlRegisterType<TemplateLibraryPresenter>(kNativeUri, 1, 0, "TemplateLibraryPresenter");
        registerHelper<AdaptiveGrid>("AdaptiveGrid");
        qmlRegisterType<FavoritesPresenter>(kNativeUri, 1, 0, "FavoritesPresenter");
        qmlRegisterType<MyAssetsPresenter>(kNativeUri, 1, 0, "MyAssetsPresenter");
        // QML knows this class by a shorter name than C++ does, so a search for RenderedImageItem
        // will not find its uses in QML files.
        qmlRegisterType<RenderedImageItem>(kNativeUri, 1, 0, "RenderedImage");
        registerHelper<StudioGestureMath>("StudioGestureMath");
        registerHelper<StudioHitTesting>("StudioHitTesting");
        registerHelper<StudioLabelMetrics>("StudioLabelMetrics");
        registerHelper<StudioPageGeometry>("StudioPageGeometry");
        qmlRegisterType<StyleStudioPresenter>(kNativeUri, 1, 0, "StyleStudioPresenter");
        // One instance per Style Studio section, each given the application model.
        qmlRegisterType<StudioColorPresenter>(kNativeUri, 1, 0, "StudioColorPresenter");
        qmlRegisterType<StudioShapePresenter>(kNativeUri, 1, 0, "StudioShapePresenter");
        qmlRegisterType<StudioLayerPresenter>(kNativeUri, 1, 0, "StudioLayerPresenter");
        qmlRegisterType<GradientFillItem>(kNativeUri, 1, 0, "GradientFillItem");
        qmlRegisterType<PaintedShape>(kNativeUri, 1, 0, "PaintedShape");
        qmlRegisterType<RingGlow>(kNativeUri, 1, 0, "RingGlow");
        qmlRegisterType<SoftShadowItem>(kNativeUri, 1, 0, "SoftShadowItem");
        qmlRegisterType<DistributionBarTracking>(kNativeUri, 1, 0, "DistributionBarTracking");
        registerHelper<HomeGradientSessions>("HomeGradientSessions");
        registerHelper<BloomSliderGeometry>("BloomSliderGeometry");
        registerHelper<RecommendationLook>("RecommendationLook");
    });
}

} // namespace

void prepare(QQmlEngine& engine, FolderIconService& iconService, EmojiAssetStore& imageStore,
             QObject* iconServiceContext) {
    // Comes before any QML is compiled, since a file importing the native module fails to load
    // while its types are unknown.
    registerNativeTypes();
    // Before any item is made: an item keeps the accessibility interface it was first given.
    accessibleinterfaces::install();
    // The interface's texts name Inter alone, so for an emoji in a label (a typed sticker) Qt took
    // the first installed font that has the glyph, DejaVu's monochrome emoticons, over the colour one.
    QFont::insertSubstitution(QString::fromLatin1(Typography::latinFamily),
                              QString::fromLatin1(Typography::emojiFamily));
    // The engine looks for a module in a folder of its name below an import path, so `import
    // Quenterbloom` leads to the qmldir in kModuleFolder.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("folder"),
                            new FolderImageProvider(iconService, iconServiceContext));
    engine.addImageProvider(QStringLiteral("thumb"), new ThumbnailImageProvider(imageStore));
}

std::unique_ptr<QQmlComponent> startLoading(QQmlEngine& engine, const QString& typeName) {
    const QUrl file = typeFileUrl(typeName);
    // No component is made for a type the qmldir does not list, so callers must check for null.
    if (file.isEmpty()) {
        return nullptr;
    }
    // Asynchronous loading means the component may still be compiling when it is returned. The
    // caller has to wait for its status to become ready before creating from it, and must keep it
    // alive until then.
    return std::make_unique<QQmlComponent>(&engine, file, QQmlComponent::Asynchronous);
}

QObject* create(QQmlEngine& engine, const QString& typeName, const QVariantMap& properties) {
    QQmlComponent component(&engine);
    // For MainWindow this is a document of two lines, the import and `MainWindow {}`, so the
    // module itself resolves the name. The name goes into the source unquoted and must therefore
    // be a bare type name.
    component.setData("import Quenterbloom\n" + typeName.toUtf8() + " {}\n", QUrl());
    // Covers a name the module does not have as well as errors inside the type's own file.
    if (component.isError()) {
        qCWarning(qbUi) << "interface: cannot load" << typeName << component.errorString();
        return nullptr;
    }
    startuptrace::mark("qml-compiled");
    // The properties are set before creation completes, so required ones count as given and
    // Component.onCompleted already sees their values.
    QObject* object = component.createWithInitialProperties(properties);
    startuptrace::mark("qml-created");
    // A type that compiled can still fail here, for example when a required property is missing
    // from `properties`.
    if (!object) {
        qCWarning(qbUi) << "interface: cannot create" << typeName << component.errorString();
    }
    // The object does not depend on the local component, which goes away on return; it belongs to
    // the caller.
    return object;
}

} // namespace qb::interfaceengine
