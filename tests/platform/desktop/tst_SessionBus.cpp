#include "platform/desktop/SessionBus.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets an environment variable for the scope, then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_before(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (m_wasSet) {
            qputenv(m_name, m_before);
        } else {
            qunsetenv(m_name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_before;
};

} // namespace

class SessionBusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no bus address and a display, libdbus would autolaunch a bus for any connection made: it
    // runs `dbus-launch` from the PATH, here a stand-in that leaves a mark. The app's own asks for
    // the bus find no address and make no connection, so nothing is launched.
    void noAddressLaunchesNoBus() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString mark = dir.filePath(QStringLiteral("launched"));
        QFile launcher(dir.filePath(QStringLiteral("dbus-launch")));
        QVERIFY(launcher.open(QIODevice::WriteOnly));
        launcher.write("#!/bin/sh\ntouch '" + QFile::encodeName(mark) + "'\nexit 1\n");
        launcher.close();
        QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QDir runtime(dir.filePath(QStringLiteral("runtime")));
        QVERIFY(runtime.mkpath(QStringLiteral(".")));

        const ScopedVariable path("PATH", QFile::encodeName(dir.path()) + ":/usr/bin:/bin");
        const ScopedVariable display("DISPLAY", ":4242");
        const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QVERIFY(!qb::SessionBus::addressKnown());

        QVERIFY(!qb::SessionBus::connection());
        QCOMPARE(qb::SessionBus::reach(QStringLiteral("org.freedesktop.secrets")),
                 qb::SessionBus::Reach::busUnreachable);
        QVERIFY2(!QFile::exists(mark), "a bus was autolaunched");
    }
};

QB_REGISTER_TEST(SessionBusTest);
#include "tst_SessionBus.moc"
