#pragma once

#include <QString>
#include <memory>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace qb {

class EmojiAssetStore;
class FolderIconService;

// Sets an engine up for the interface: the QML module's import path, the native helpers under
// "Quenterbloom.Native", and the image providers image://folder/ and image://thumb/.
namespace interfaceengine {

// iconServiceContext: an object on the icon service's thread that lives as long as the service.
void prepare(QQmlEngine& engine, FolderIconService& iconService, EmojiAssetStore& imageStore,
             QObject* iconServiceContext);

// Starts reading a component of the interface module and every file it uses on the engine's loader
// thread and returns at once, so the GUI thread can do other work meanwhile; create() then finds
// them read. Keep the result until create() returns. Null when the module has no such type.
std::unique_ptr<QQmlComponent> startLoading(QQmlEngine& engine, const QString& typeName);

// Creates a component of the interface module (for example "MainWindow") with its required
// properties; null, with the errors logged, when it cannot be built.
QObject* create(QQmlEngine& engine, const QString& typeName, const QVariantMap& properties);

} // namespace interfaceengine
} // namespace qb
