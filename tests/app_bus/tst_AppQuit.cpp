#include "app_bus/AppProcess.h"
#include "platform/settings/UserDefaults.h"
#include "support/LockHeldElsewhere.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <csignal>

using qb::test::AppProcess;

namespace {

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
        AppProcess app;
        const QString settingsFolder = QDir(app.configFolder()).filePath(QStringLiteral("Quenterbloom"));
        QVERIFY(QDir().mkpath(settingsFolder));
        std::optional<qb::test::LockHeldElsewhere> holder;
        if (settingsLockKeptElsewhere) {
            holder.emplace(settingsFolder);
            QVERIFY(holder->isHeld());
        }

        if (signal == 0) {
            app.environment().insert("QUENTERBLOOM_QUIT_PROBE", "1");
        }
        if (accountDialogOpen) {
            // Nothing is sent: the dialog only opens.
            app.environment().insert("QUENTERBLOOM_ACCOUNT_SERVICE_URL", "http://127.0.0.1:9");
        }
        QVERIFY(app.start());
        if (signal != 0) {
            QVERIFY2(app.waitForLog("first frame is shown"), app.log().constData());
            app.sendSignal(signal);
        }
        QVERIFY2(app.finishedCleanly(), app.log().constData());
        const QByteArray& log = app.log();
        QVERIFY2(log.contains("first frame is shown") && app.loggedQuitThenEnd(), log.constData());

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
