#include "platform/desktop/SingleInstance.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>
#include <vector>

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

    // Whatever sits at the socket's path when a copy starts (left by a killed copy, or put there)
    // gives way to the socket; a folder with something in it is moved aside, not emptied.
    void whatSitsAtTheSocketPathIsReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("socket of a killed copy") << "socket";
        QTest::newRow("file") << "file";
        QTest::newRow("empty folder") << "folder";
        QTest::newRow("folder with a file") << "full folder";
        QTest::newRow("symlink") << "symlink";
    }
    void whatSitsAtTheSocketPathIsReplaced() {
        QFETCH(QString, kind);
        const QString path = m_runtime.filePath(kName + ".socket");
        const QString elsewhere = m_runtime.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        if (kind == "socket") {
            QLocalServer dead;
            dead.setSocketOptions(QLocalServer::UserAccessOption);
            QVERIFY(dead.listen(path));
            // Closing removes the file; a kill leaves it. Keep it by moving it away and back.
            QVERIFY(QFile::rename(path, path + ".kept"));
            dead.close();
            QVERIFY(QFile::rename(path + ".kept", path));
        } else if (kind == "file") {
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        } else if (kind == "symlink") {
            QVERIFY(QFile::link(elsewhere, path));
        } else {
            QVERIFY(QDir().mkpath(path));
            if (kind == "full folder") {
                QFile inside(path + "/keep.txt");
                QVERIFY(inside.open(QIODevice::WriteOnly));
            }
        }
        SingleInstance running(kName, m_runtime.path());
        QVERIFY(running.claim());
        QSignalSpy requests(&running, &SingleInstance::activationRequested);
        SingleInstance later(kName, m_runtime.path());
        QVERIFY(!later.claim());
        QVERIFY(handOverFromAnotherThread(later, "t"));
        QTRY_COMPARE(requests.count(), 1);
        QVERIFY(QDir(elsewhere).exists());
        if (kind == "full folder") {
            const QStringList moved =
                QDir(m_runtime.path()).entryList({kName + ".socket.moved-*"}, QDir::Dirs);
            QCOMPARE(moved.size(), 1);
            QVERIFY(QFile::exists(m_runtime.filePath(moved.front() + "/keep.txt")));
        }
    }

    // The running copy keeps listening whatever happens to its server: Qt closes it on an accept
    // error (descriptors used up), and its socket file can be removed or replaced.
    void runningCopyListensAgain_data() {
        QTest::addColumn<QString>("mishap");
        QTest::newRow("server closed") << "closed";
        QTest::newRow("socket file removed") << "removed";
        QTest::newRow("folder in its place") << "folder";
    }
    void runningCopyListensAgain() {
        QFETCH(QString, mishap);
        SingleInstance running(kName, m_runtime.path());
        QVERIFY(running.claim());
        QSignalSpy requests(&running, &SingleInstance::activationRequested);
        if (mishap == "closed") {
            auto* server = running.findChild<QLocalServer*>();
            QVERIFY(server);
            server->close();
        } else {
            QVERIFY(QFile::remove(running.socketPath()));
            if (mishap == "folder") {
                QVERIFY(QDir().mkdir(running.socketPath()));
            }
        }
        SingleInstance later(kName, m_runtime.path());
        QVERIFY(!later.claim());
        QTRY_VERIFY_WITH_TIMEOUT(handOverFromAnotherThread(later, "t"), 20000);
        QTRY_VERIFY(requests.count() >= 1);
    }

    // A flood of clients that connect and say nothing: only a few are kept at a time, the oldest
    // give way, and a real request still gets its answer.
    void silentClientsCannotCrowdOutALaterStart() {
        SingleInstance running(kName, m_runtime.path());
        QVERIFY(running.claim());
        QSignalSpy requests(&running, &SingleInstance::activationRequested);
        constexpr int kSilent = 4 * SingleInstance::kMaximumClients;
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < kSilent; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(running.socketPath());
            QVERIFY(silent.back()->waitForConnected(5000));
            QCoreApplication::processEvents();
        }
        const auto dropped = [&silent] {
            return std::count_if(silent.begin(), silent.end(), [](const auto& socket) {
                return socket->state() == QLocalSocket::UnconnectedState;
            });
        };
        QTRY_VERIFY(dropped() >= kSilent - SingleInstance::kMaximumClients);

        SingleInstance later(kName, m_runtime.path());
        QVERIFY(!later.claim());
        QVERIFY(handOverFromAnotherThread(later, "t"));
        QTRY_COMPARE(requests.count(), 1);
    }

    // A running copy that cannot answer (stopped, hung: here its thread is blocked in the hand-over
    // itself) is given up on; the later start goes on alone instead of waiting.
    void handOverToACopyThatDoesNotAnswerGivesUp() {
        SingleInstance running(kName, m_runtime.path());
        QVERIFY(running.claim());
        SingleInstance later(kName, m_runtime.path());
        QVERIFY(!later.claim());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the running copy did not answer"));
        QVERIFY(!later.handOver("t"));
    }

    // A second graphical session of the same user gets a copy of its own.
    void namesArePerGraphicalSession_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("name");
        QTest::newRow("wayland") << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0", "XDG_SESSION_ID=3"}
                                 << "org.example.Test-wayland-wayland-1";
        QTest::newRow("x11") << QStringList{"DISPLAY=:10.0", "XDG_SESSION_ID=3"}
                             << "org.example.Test-x11-_10.0";
        QTest::newRow("session only") << QStringList{"XDG_SESSION_ID=c2"} << "org.example.Test-session-c2";
        QTest::newRow("none") << QStringList{} << "org.example.Test";
        QTest::newRow("path-like display")
            << QStringList{"WAYLAND_DISPLAY=/run/x/../w"} << "org.example.Test-wayland-_run_x_.._w";
    }
    void namesArePerGraphicalSession() {
        QFETCH(QStringList, environment);
        QFETCH(QString, name);
        QProcessEnvironment values;
        for (const QString& entry : environment) {
            values.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        }
        QCOMPARE(SingleInstance::sessionScopedName(kName, values), name);
        const QString longer = SingleInstance::sessionScopedName(kName, [] {
            QProcessEnvironment values;
            values.insert("DISPLAY", QString(200, u'x'));
            return values;
        }());
        QVERIFY(longer.size() < kName.size() + 48);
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
