#include "app_bus/AppProcess.h"
#include "platform/journal/FolderBatchJournal.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <algorithm>

using qb::test::AppProcess;

namespace {

constexpr int kFolders = 400;
// The signal comes once this folder has its icon files, well before the last one.
constexpr int kSignalAfter = 30;
constexpr int kRounds = 5;

QString iconEntryOf(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".directory"));
}

// False when the app ended first, or the file did not come within the run's bound.
bool waitForFile(const QString& path, AppProcess& app) {
    const QDeadlineTimer deadline(AppProcess::kRunTimeoutMs);
    while (!QFileInfo::exists(path)) {
        if (!app.isRunning() || deadline.hasExpired()) {
            return false;
        }
        QThread::usleep(500);
    }
    return true;
}

} // namespace

// The real app with a batch under way, dropped on its window once the window is up, gets a signal:
// SIGTERM (a logout, `kill`) ends it through its own quit path, the batch stopping at a folder
// boundary; SIGHUP, when it was started ignoring it as `nohup` starts it, changes nothing, and the
// batch goes on to its last folder. Either way no folder is left mixed and no journal is left.
class AppBatchEndingTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_home;
    int m_rounds = 0;

    QStringList makeFolders() {
        ++m_rounds;
        QStringList folders;
        for (int i = 0; i < kFolders; ++i) {
            folders << m_home.make(QStringLiteral("r%1/f%2").arg(m_rounds).arg(i));
        }
        return folders;
    }

    static void startDropping(AppProcess& app, const QStringList& folders) {
        app.environment().insert("QUENTERBLOOM_DROP_PROBE", folders.join(QDir::listSeparator()));
    }

    // Empty when each folder is whole (ours throughout, or untouched) and no journal is left, else
    // what is not.
    static QString notWhole(const QStringList& folders) {
        for (const QString& folder : folders) {
            const QString why = qb::test::disagreement(folder);
            if (!why.isEmpty()) {
                return folder + QLatin1String(": ") + why;
            }
        }
        const QStringList journals = QDir(qb::FolderBatchJournal::defaultFolder())
                                         .entryList({QStringLiteral("*.batch.json")}, QDir::Files);
        return journals.isEmpty() ? QString() : QLatin1String("journals left: ") + journals.join(' ');
    }
    static qsizetype oursAmong(const QStringList& folders) {
        return std::count_if(folders.cbegin(), folders.cend(),
                             [](const QString& folder) { return QFileInfo::exists(iconEntryOf(folder)); });
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(qb::test::metadataAvailable(m_home.root())); }

    void aSignalEndsTheAppAtAFolderBoundary() {
        for (int round = 0; round < kRounds; ++round) {
            const QStringList folders = makeFolders();
            AppProcess app;
            startDropping(app, folders);
            QVERIFY(app.start());
            QVERIFY2(waitForFile(iconEntryOf(folders[kSignalAfter]), app), app.log().constData());
            QElapsedTimer sinceSignal;
            sinceSignal.start();
            app.sendSignal(SIGTERM);
            QVERIFY2(app.finishedCleanly(), app.log().constData());
            qInfo("the app ended %lld ms after SIGTERM", qint64(sinceSignal.elapsed()));
            QVERIFY2(app.log().contains("signal 15 asks the app to end") && app.loggedQuitThenEnd(),
                     app.log().constData());
            const QString why = notWhole(folders);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            // A round where the batch was through before the signal proves nothing.
            const qsizetype ours = oursAmong(folders);
            qInfo("%lld of %d folders were changed before the end", qint64(ours), kFolders);
            if (ours < kFolders) {
                QVERIFY(ours > kSignalAfter);
                return;
            }
        }
        QFAIL("the batch was through before every signal");
    }

    void anIgnoredHangUpLeavesTheBatchRunning() {
        const QStringList folders = makeFolders();
        AppProcess app;
        startDropping(app, folders);
        // As `nohup` starts it.
        QVERIFY(app.start([] { std::signal(SIGHUP, SIG_IGN); }));
        QVERIFY2(waitForFile(iconEntryOf(folders[kSignalAfter]), app), app.log().constData());
        QVERIFY(!QFileInfo::exists(iconEntryOf(folders.last())));
        app.sendSignal(SIGHUP);
        QVERIFY2(waitForFile(iconEntryOf(folders.last()), app), app.log().constData());
        QVERIFY(app.isRunning());
        // Ends it now, after its last folder has begun: that folder is finished first.
        app.sendSignal(SIGTERM);
        QVERIFY2(app.finishedCleanly(), app.log().constData());
        QVERIFY2(app.log().contains("signal 1 was ignored") && !app.log().contains("signal 1 asks"),
                 app.log().constData());
        const QString why = notWhole(folders);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(oursAmong(folders), kFolders);
    }
};

QB_REGISTER_TEST(AppBatchEndingTest);
#include "tst_AppBatchEnding.moc"
