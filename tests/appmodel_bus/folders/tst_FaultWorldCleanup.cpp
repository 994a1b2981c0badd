#include "FaultWorld.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using qb::test::FaultWorld;

namespace {

// The mount points at or under `folder`, as /proc/mounts lists them.
QStringList mountsUnder(const QString& folder) {
    QFile mounts(QStringLiteral("/proc/mounts"));
    QStringList found;
    if (!mounts.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("/proc/mounts cannot be read")};
    }
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QString point = QString::fromUtf8(line.split(' ').value(1));
        if (point == folder || point.startsWith(folder + QLatin1Char('/'))) {
            found << QString::fromUtf8(line);
        }
    }
    return found;
}

} // namespace

// A fault scenario's world leaves nothing behind, as every test must: the gvfs its bus starts mounts
// no FUSE view of the session (gvfs's FUSE daemon, where it is installed, would), and once the world
// ends, no process of its bus runs.
class FaultWorldCleanupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theWorldLeavesNothingMountedOrRunning() {
        QString root;
        QString dataHome;
        {
            FaultWorld world;
            root = world.root();
            dataHome = world.dataHome();
            const QString folder = QDir(world.parent(0)).filePath(QStringLiteral("Up"));
            QVERIFY(QDir().mkpath(folder));
            // Brings gvfs's main daemon and its metadata service up.
            QVERIFY(world.gioSet(folder, QStringLiteral("metadata::qb-test"), QStringLiteral("up")));
            QVERIFY(world.gvfsMainDaemon() != 0);
            QVERIFY2(mountsUnder(root).isEmpty(), qPrintable(mountsUnder(root).join('\n')));
        }
        QVERIFY2(mountsUnder(root).isEmpty(), qPrintable(mountsUnder(root).join('\n')));
        QVERIFY(qb::test::gvfsProcessesOf(dataHome).isEmpty());
        QVERIFY(!QFileInfo::exists(root));
    }
};

QB_REGISTER_TEST(FaultWorldCleanupTest);
#include "tst_FaultWorldCleanup.moc"
