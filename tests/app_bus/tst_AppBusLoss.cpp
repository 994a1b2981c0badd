#include "app_bus/AppProcess.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::test::AppProcess;

// The real app on a session bus of its own, which goes away before any batch, once the keychain has
// been asked (as a sign-in's end asks it): QtKeychain's libsecret opens GLib's shared connection to
// the bus for that, and GLib ends the process by SIGTERM when such a connection closes. The app runs
// on, and a later quit ends it cleanly.
class AppBusLossTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theAppOutlivesItsBus() {
        AppProcess app;
        QProcess bus;
        bus.setProcessEnvironment(app.environment());
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(bus.waitForStarted(AppProcess::kRunTimeoutMs), qPrintable(bus.errorString()));
        QByteArray address;
        while (!address.contains('\n') && bus.waitForReadyRead(AppProcess::kRunTimeoutMs)) {
            address += bus.readAllStandardOutput();
        }
        QVERIFY(address.contains('\n'));
        app.environment().insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(address.trimmed()));
        app.environment().insert("QUENTERBLOOM_KEYCHAIN_PROBE", "1");
        QVERIFY(app.start());
        QVERIFY2(app.waitForLog("the keychain answered"), app.log().constData());

        bus.kill();
        QVERIFY(bus.waitForFinished(AppProcess::kRunTimeoutMs));
        QVERIFY2(app.waitForLog("has closed; the app goes on without it"), app.log().constData());
        QVERIFY(app.isRunning());
        app.sendSignal(SIGINT);
        QVERIFY2(app.finishedCleanly(), app.log().constData());
        QVERIFY2(app.log().contains("signal 2 asks the app to end") &&
                     !app.log().contains("signal 15 asks the app to end"),
                 app.log().constData());
    }
};

QB_REGISTER_TEST(AppBusLossTest);
#include "tst_AppBusLoss.moc"
