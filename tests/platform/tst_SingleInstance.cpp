#include "platform/SingleInstance.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

using qb::SingleInstance;

namespace {
const QString kName = QStringLiteral("org.example.Test");
} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_runtime;

    // The hand-over blocks until the running copy answers, and that copy answers from this thread's
    // event loop, so the later start runs on the pool while this thread waits in the loop.
    static bool handOverFromAnotherThread(SingleInstance& later, const QByteArray& token) {
        auto result = QtConcurrent::run([&later, token] { return later.handOver(token); });
        while (!result.isFinished()) {
            QTest::qWait(10);
        }
        return result.result();
    }

private Q_SLOTS:
    void laterStartHandsOverItsToken_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("wayland token") << QByteArray("7f3a_b-c:1.2") << QByteArray("7f3a_b-c:1.2");
        QTest::newRow("none") << QByteArray() << QByteArray();
        // Passed on to the compositor: anything but printable ASCII is dropped, the raise still happens.
        QTest::newRow("line break") << QByteArray("a\nactivate b") << QByteArray();
        QTest::newRow("too long") << QByteArray(SingleInstance::kMaximumTokenLength + 1, 'x') << QByteArray();
    }
    void laterStartHandsOverItsToken() {
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, received);
        SingleInstance running(kName, m_runtime.path());
        QVERIFY(running.claim());
        QSignalSpy requests(&running, &SingleInstance::activationRequested);

        SingleInstance later(kName, m_runtime.path());
        QVERIFY(!later.claim());
        QVERIFY(handOverFromAnotherThread(later, token));
        QTRY_COMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0).at(0).toByteArray(), received);
    }

    // A copy that was killed leaves its socket file; the lock died with it, so the next start runs
    // and is reachable.
    void socketLeftByAKilledCopyIsReplaced() {
        {
            QLocalServer dead;
            dead.setSocketOptions(QLocalServer::UserAccessOption);
            QVERIFY(dead.listen(m_runtime.filePath(kName + ".socket")));
            // Closing removes the file; put a stale one back the way a kill leaves it.
            dead.close();
            QFile stale(m_runtime.filePath(kName + ".socket"));
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        SingleInstance running(kName, m_runtime.path());
        QVERIFY(running.claim());
        QSignalSpy requests(&running, &SingleInstance::activationRequested);
        SingleInstance later(kName, m_runtime.path());
        QVERIFY(!later.claim());
        QVERIFY(handOverFromAnotherThread(later, "t"));
        QTRY_COMPARE(requests.count(), 1);
    }

    void nextStartRunsOnceTheRunningCopyIsGone() {
        {
            SingleInstance running(kName, m_runtime.path());
            QVERIFY(running.claim());
        }
        SingleInstance next(kName, m_runtime.path());
        QVERIFY(next.claim());
    }

    // The socket is the user's own, but what arrives on it is still checked: only the one request,
    // with a printable token, and nothing unbounded.
    void requestsOnTheSocketAreChecked_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("activates");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("request") << QByteArray("activate tok\n") << true << QByteArray("tok");
        QTest::newRow("control character") << QByteArray("activate a\x01z\n") << true << QByteArray();
        QTest::newRow("other request") << QByteArray("quit\n") << false << QByteArray();
        QTest::newRow("no line end, too long") << QByteArray(4096, 'a') << false << QByteArray();
    }
    void requestsOnTheSocketAreChecked() {
        QFETCH(QByteArray, message);
        QFETCH(bool, activates);
        QFETCH(QByteArray, token);
        SingleInstance running(kName, m_runtime.path());
        QVERIFY(running.claim());
        QSignalSpy requests(&running, &SingleInstance::activationRequested);
        QLocalSocket client;
        client.connectToServer(running.socketPath());
        QVERIFY(client.waitForConnected(5000));
        client.write(message);
        QVERIFY(client.waitForBytesWritten(5000));
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(requests.count(), activates ? 1 : 0);
        if (activates) {
            QCOMPARE(requests.at(0).at(0).toByteArray(), token);
        }
    }

    // Without a usable runtime folder every start runs; none is refused.
    void unusableRuntimeFolderRunsUnguarded() {
        const QString missing = m_runtime.filePath("missing/deeper");
        SingleInstance first(kName, missing);
        SingleInstance second(kName, missing);
        QVERIFY(first.claim());
        QVERIFY(second.claim());
    }
};

QB_REGISTER_TEST(SingleInstanceTest);
#include "tst_SingleInstance.moc"
