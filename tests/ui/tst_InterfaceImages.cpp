/*
 * Loads folder previews and file thumbnails through image URLs in a real QML window and checks
 * that each ends ready at the expected size, or in error. Each check builds an ImageScene, which
 * prepares its own engine, creates a window from QML text and exposes the Image item whose status
 * is then polled. The scenes share one icon service, so its preview cache outlives a single scene;
 * the folder test relies on this to compare a hit with a miss.
 */
#include "model/Color.h"
#include "render/FolderIconService.h"
#include "render/FolderPreviewRequest.h"
#include "render/images/EmojiAssetStore.h"
#include "support/TestArtifacts.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"
#include "ui/InterfaceEngine.h"
#include "ui/images/FolderImageProvider.h"
#include "ui/images/ThumbnailImageProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace qb;

namespace {

// A window showing one image of the interface module's engine, with a surface behind it so the
// module's own components are loaded too.
struct ImageScene {
    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window's items still need their engine while they are torn down.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // Owned by the window. Stays null when the QML fails to create a window, so tests check it
    // before the first status() call.
    QQuickItem* image = nullptr;

    ImageScene(test::TestFolderIconService& service, const QString& source, int sourceSize) {
        // Has to come before the component is created, as the QML imports the interface module and
        // its image URLs are resolved by this engine.
        interfaceengine::prepare(engine, service, service.images, &engine);
        QQmlComponent component(&engine);
        // Concatenated, not arg()-ed: the source carries percent escapes.
        const QString qml = QStringLiteral("import QtQuick\nimport Quenterbloom\n"
                                           "Window { width: 300; height: 200; visible: true\n"
                                           "  SurfaceBackground { anchors.fill: parent; anchors.margins: 20; "
                                           "cornerRadius: 24; prominence: \"hero\" }\n"
                                           "  Image { objectName: \"image\"; x: 40; y: 40; source: \"") +
                            source + QStringLiteral("\"; sourceSize.width: ") + QString::number(sourceSize) +
                            QStringLiteral("; sourceSize.height: ") + QString::number(sourceSize) +
                            QStringLiteral(" } }\n");
        component.setData(qml.toUtf8(), QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            qWarning() << component.errorString();
            return;
        }
        image = window->findChild<QQuickItem*>(QStringLiteral("image"));
    }
    int status() const { return image->property("status").toInt(); }
};

// Status is read as a plain int through the property system; 0 (Null) and 2 (Loading) are the
// values in between that polling waits out.
constexpr int kReady = 1; // Image.Ready
constexpr int kError = 3; // Image.Error

test::TestFolderIconService& iconService() {
    static test::TestFolderIconService service;
    return service;
}

} // namespace

class InterfaceImagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The graphics API must be chosen before the first QQuickWindow exists; Qt Test runs this slot
    // ahead of the test functions.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // A preview still cached is served as it is; one the bounded cache has let go is rendered again
    // and cached anew rather than failing; an address that names no preview fails.
    void folderPreviewsAreServedOrRenderedOnAMiss() {
        test::TestFolderIconService& service = iconService();
        FolderStyleConfiguration style = FolderStyleConfiguration::systemDefault();
        style.shape = FolderShapeOption::ticket;
        const FolderPreviewRequest request{QStringLiteral("#B67A94"), std::nullopt, style};
        const QString key = QStringLiteral("#B67A94-") + FolderIconService::styleCacheKey(style);
        request.render(service);
        // Also proves that the key built by hand matches the service's own. With a wrong key, the
        // later check that the entry is gone would pass without any eviction.
        QVERIFY(service.previewCache().contains(key));
        const QString url = FolderImageProvider::previewUrl(request.toText());

        ImageScene cached(service, url, 128);
        QVERIFY(cached.image);
        QTRY_COMPARE(cached.status(), kReady);
        QCOMPARE(cached.image->implicitWidth(), 128.0);
        QVERIFY(QTest::qWaitForWindowExposed(cached.window.get()));
        test::saveArtifact(cached.window->grabWindow(), QStringLiteral("ui/folder-provider.png"));

        // Other previews push it out of the cache, as the warm-up and the shape cards can.
        for (int level = 0; level < service.previewCache().limit(); ++level) {
            // Each level gives a different colour, (0, 40, 80), (1, 40, 80) and so on, so as many
            // new entries arrive as the cache holds. None equals #B67A94, whose green is 122.
            service.previewSystemIcon(Color::fromRgb255(level, 40, 80));
        }
        QVERIFY(!service.previewCache().contains(key));
        // A source size of 0 asks for no particular size, so the width is the provider's own 512
        // and not the 128 requested above.
        ImageScene missed(service, url, 0);
        QTRY_COMPARE(missed.status(), kReady);
        QCOMPARE(missed.image->implicitWidth(), 512.0);
        QVERIFY(service.previewCache().contains(key));

        for (const QString& bad :
             {QStringLiteral("image://folder/no-such-request"),
              FolderImageProvider::previewUrl(QStringLiteral("{\"color\":\"#123456\"}"))}) {
            ImageScene failed(service, bad, 128);
            QTRY_COMPARE(failed.status(), kError);
        }
    }

    void thumbnailsAreMadeAsynchronously() {
        QTemporaryDir dir;
        // The space and the # must survive the trip through the URL; a bare # would start a
        // fragment and cut the path short.
        const QString path = dir.filePath(QStringLiteral("odd name #1.png"));
        QImage picture(300, 200, QImage::Format_ARGB32);
        picture.fill(QColor(QStringLiteral("#B67A94")));
        QVERIFY(picture.save(path));

        ImageScene scene(iconService(), ThumbnailImageProvider::thumbnailUrl(path, 64), 0);
        QVERIFY(scene.image);
        QTRY_COMPARE(scene.status(), kReady);
        QCOMPARE(scene.image->implicitWidth(), 64.0);
        // The longer side becomes 64, so the height is 200 * 64 / 300 = 42.67, which rounds to 43.
        QCOMPARE(qRound(scene.image->implicitHeight()), 43);

        ImageScene missing(iconService(), ThumbnailImageProvider::thumbnailUrl(dir.filePath("gone.png"), 64),
                           0);
        QTRY_COMPARE(missing.status(), kError);
        // Written by hand instead of through thumbnailUrl(), to reach the provider with an address
        // that doesn't have the usual form.
        ImageScene malformed(iconService(), QStringLiteral("image://thumb/not-a-size"), 0);
        QTRY_COMPARE(malformed.status(), kError);
    }
};

QB_REGISTER_TEST(InterfaceImagesTest);
#include "tst_InterfaceImages.moc"
