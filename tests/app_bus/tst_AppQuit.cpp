#include "platform/settings/UserDefaults.h"
#include "support/LockHeldElsewhere.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// Start-up takes long under a sanitizer; this only bounds a test that has gone wrong.
constexpr int kRunTimeoutMs = 60000;
const QString kPlacementKey = QStringLiteral("Quenterbloom.windowPlacement.v1");

} // namespace

// The real app, quit the way Ctrl+Q quits it once its window is up, or by a signal a logout or `kill`
// sends: the process ends on its own, normally, with the window's place written, also when another
// holder keeps the settings lock the whole time (then the place is kept beside the settings for the
// lock's next holder).
class AppQuitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quittingEndsTheProcess_data() {
        QTest::addColumn<bool>("settingsLockKeptElsewhere");
        QTest::addColumn<bool>("accountDialogOpen");
        QTest::addColumn<int>("signal"); // 0: Ctrl+Q
        QTest::newRow("settings free") << false << false << 0;
        QTest::newRow("settings lock kept elsewhere") << true << false << 0;
        // With a server set up the sign-in dialog opens over the first frame, so the quit finds it open.
        QTest::newRow("sign-in dialog open") << false << true << 0;
        QTest::newRow("SIGTERM") << false << false << SIGTERM;
        QTest::newRow("SIGHUP") << false << false << SIGHUP;
    }
    void quittingEndsTheProcess() {
        QFETCH(bool, settingsLockKeptElsewhere);
        QFETCH(bool, accountDialogOpen);
        QFETCH(int, signal);
        QTemporaryDir runtime;
        QTemporaryDir config;
        QVERIFY(
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString settingsFolder = QDir(config.path()).filePath(QStringLiteral("Quenterbloom"));
        QVERIFY(QDir().mkpath(settingsFolder));
        std::optional<qb::test::LockHeldElsewhere> holder;
        if (settingsLockKeptElsewhere) {
            holder.emplace(settingsFolder);
            QVERIFY(holder->isHeld());
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_LOGGING_RULES", "qb.ui.info=true;qb.platform.info=true");
        if (signal == 0) {
            environment.insert("QUENTERBLOOM_QUIT_PROBE", "1");
        }
        environment.remove("QUENTERBLOOM_ACCOUNT_SERVICE_URL");
        if (accountDialogOpen) {
            // Nothing is sent: the dialog only opens.
            environment.insert("QUENTERBLOOM_ACCOUNT_SERVICE_URL", "http://127.0.0.1:9");
        }
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(QB_APP_EXECUTABLE), {});
        QVERIFY2(app.waitForStarted(kRunTimeoutMs), qPrintable(app.errorString()));
        QByteArray log;
        if (signal != 0) {
            app.setReadChannel(QProcess::StandardError);
            while (!log.contains("first frame is shown") && app.waitForReadyRead(kRunTimeoutMs)) {
                log += app.readAllStandardError();
            }
            ::kill(pid_t(app.processId()), signal);
        }
        QVERIFY(app.waitForFinished(kRunTimeoutMs));
        log += app.readAllStandardError();
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, log.constData());
        QVERIFY2(log.contains("first frame is shown") && log.indexOf("quit asked for") >= 0 &&
                     log.indexOf("quit asked for") < log.indexOf("the app ends"),
                 log.constData());

        QFile settings(QDir(settingsFolder).filePath(QStringLiteral("defaults.json")));
        const QJsonObject written = settings.open(QIODevice::ReadOnly)
                                        ? QJsonDocument::fromJson(settings.readAll()).object()
                                        : QJsonObject();
        QCOMPARE(written.contains(kPlacementKey), !settingsLockKeptElsewhere);
        if (settingsLockKeptElsewhere) {
            QVERIFY2(log.contains("kept beside it for the next holder") &&
                         log.contains(kPlacementKey.toUtf8()),
                     log.constData());
            holder.reset();
            const qb::UserDefaults next(QDir(settingsFolder).filePath(QStringLiteral("defaults.json")));
            QVERIFY(next.contains(kPlacementKey));
        }
    }
};

QB_REGISTER_TEST(AppQuitTest);
#include "tst_AppQuit.moc"
