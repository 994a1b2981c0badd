#include "render/images/ReferenceFolderIcon.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

namespace {

bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

} // namespace

// Runs in a process of its own, so no earlier decode has loaded a plugin.
class BundledArtworkDecodeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The folder artwork decoded at start wakes no image plugin: its own handler reads it.
    void folderArtworkLoadsNoImagePlugin() {
        QVERIFY(!imagePluginLoaded());
        const auto artwork = qb::loadReferenceFolderIcon();
        QVERIFY(artwork);
        QVERIFY(!artwork->isNull());
        QVERIFY(!imagePluginLoaded());
    }
};

QB_REGISTER_TEST(BundledArtworkDecodeTest);
#include "tst_BundledArtworkDecode.moc"
