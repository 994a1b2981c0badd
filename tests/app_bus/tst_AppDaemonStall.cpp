#include "app_bus/AppProcess.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/journal/FolderBatchJournal.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/MetadataAccess.h"
#include "support/StoppedProcess.h"
#include "support/TestRegistry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QThread>
#include <csignal>

using qb::test::AppProcess;

namespace {

const QString kLeftOver = QStringLiteral(".quenterbloom-icon-0123456789abcdef.png");

// gvfs's main daemon of this bus; 0 where none runs.
pid_t gvfsMainDaemon() {
    const QDBusReply<uint> pid =
        QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.gtk.vfs.Daemon"));
    return pid.isValid() ? pid_t(pid.value()) : 0;
}

bool hasJournals() {
    return !QDir(qb::FolderBatchJournal::defaultFolder())
                .entryList({QStringLiteral("*.batch.json")}, QDir::Files)
                .isEmpty();
}

} // namespace

// The real app started while gvfs's main daemon hangs (a stuck network mount does this), with a
// killed batch's journal waiting: it starts, its start changes nothing meanwhile, and once the daemon
// answers the same run finishes the folder.
class AppDaemonStallTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_home;

private Q_SLOTS:
    // Brings the daemon up too.
    void initTestCase() { QVERIFY(qb::test::metadataAvailable(m_home.root())); }

    void theAppStartsAndFinishesTheJournalOnceTheDaemonAnswers() {
        // A batch killed after it wrote a picture of ours that nothing names yet.
        const QString folder = m_home.make(QStringLiteral("Killed"));
        QVERIFY(qb::test::writeFile(QDir(folder).filePath(kLeftOver), "png"));
        QVERIFY(qb::FolderBatchJournal::begin(qb::FolderBatchJournal::defaultFolder(),
                                              {{folder, qb::FolderDescriptor(folder).identity()}}));
        qb::test::StoppedProcess daemon(gvfsMainDaemon());
        QVERIFY(daemon.isStopped());
        AppProcess app;
        QVERIFY(app.start());
        QVERIFY2(app.waitForLog("gvfs's main daemon does not answer"), app.log().constData());
        QVERIFY(app.isRunning());
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(kLeftOver)));
        QVERIFY(hasJournals());
        daemon.resume();
        for (const QDeadlineTimer deadline(AppProcess::kRunTimeoutMs);
             hasJournals() && app.isRunning() && !deadline.hasExpired();) {
            QThread::msleep(50);
        }
        QVERIFY2(!hasJournals(), app.log().constData());
        QCOMPARE(qb::test::disagreement(folder), QString());
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(kLeftOver)));
        app.sendSignal(SIGTERM);
        QVERIFY2(app.finishedCleanly(), app.log().constData());
        QVERIFY2(!app.log().contains("session bus went away"), app.log().constData());
    }
};

QB_REGISTER_TEST(AppDaemonStallTest);
#include "tst_AppDaemonStall.moc"
