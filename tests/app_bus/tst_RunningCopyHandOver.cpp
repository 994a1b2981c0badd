#include "platform/AppBundle.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kStartTimeoutMs = 60000;

QProcessEnvironment appEnvironment(const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "qb.ui.info=true");
    return environment;
}

} // namespace

// The real app started twice on the private session bus: the second start reaches the first, which
// brings its window to the front, and ends; the first keeps running.
class RunningCopyHandOverTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondStartHandsOverAndEnds() {
        QTemporaryDir runtime;
        QVERIFY(
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString socket =
            QDir(runtime.path()).filePath(QString::fromLatin1(qb::AppBundle::bundleIdentifier) + ".socket");

        QProcess first;
        first.setProcessEnvironment(appEnvironment(runtime.path()));
        first.start(QStringLiteral(QB_APP_EXECUTABLE), {});
        QVERIFY2(first.waitForStarted(kStartTimeoutMs), qPrintable(first.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), kStartTimeoutMs);

        QProcess second;
        QProcessEnvironment secondEnvironment = appEnvironment(runtime.path());
        secondEnvironment.insert("XDG_ACTIVATION_TOKEN", "handover-token");
        second.setProcessEnvironment(secondEnvironment);
        second.start(QStringLiteral(QB_APP_EXECUTABLE), {});
        QVERIFY(second.waitForFinished(kStartTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());

        QByteArray firstLog;
        QTRY_VERIFY_WITH_TIMEOUT(
            (firstLog += first.readAllStandardError()).contains("a later start asked for the window"),
            kStartTimeoutMs);
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(kStartTimeoutMs));
    }
};

QB_REGISTER_TEST(RunningCopyHandOverTest);
#include "tst_RunningCopyHandOver.moc"
