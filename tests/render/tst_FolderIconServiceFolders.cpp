/*
 * Runs the icon service's folder members against real directories under one temporary root and
 * checks what they report. Validation is called statically on file URLs, while refreshing goes
 * through a test service whose notifier is watched by a signal spy. The tests share the root but
 * use different folder names in it.
 */
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderIconWriter.h"
#include "render/FolderIconService.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using qb::FolderIconError;
using qb::FolderIconService;

// The service's folder members hand the work to the platform layer; these check the hand-over.
class FolderIconServiceFoldersTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;

private Q_SLOTS:
    void initTestCase() { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }

    void validateNamesEachProblem() {
        QCOMPARE(FolderIconService::validate(QUrl::fromLocalFile(m_root.path())), std::nullopt);
        QCOMPARE(FolderIconService::validate(QUrl::fromLocalFile(m_root.filePath("gone"))),
                 FolderIconError::missingFolder);

        const QString readOnly = m_root.filePath("Read-only");
        QVERIFY(QDir().mkdir(readOnly));
        // QTemporaryDir opens its root to the owner alone, so without this chmod the user nobody
        // could not reach the folder inside.
        QVERIFY(::chmod(QFile::encodeName(m_root.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(readOnly).constData(), 0555) == 0);
        // Root may write anywhere, so the check runs as nobody.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            QVERIFY(::seteuid(65534) == 0);
        }
        // The answer is kept and compared after the user is restored, since a failing QCOMPARE
        // returns at once and would leave the process running as nobody.
        const auto result = FolderIconService::validate(QUrl::fromLocalFile(readOnly));
        if (asRoot) {
            QVERIFY(::seteuid(0) == 0);
        }
        QCOMPARE(result, FolderIconError::notWritable);
    }

    void serviceRefreshGoesThroughItsNotifier() {
        const QString folder = m_root.filePath("Through the service");
        QVERIFY(QDir().mkpath(folder));
        qb::test::setFolderIcon(qb::test::solidImage(Qt::magenta, 8), folder);
        qb::test::TestFolderIconService service;
        QSignalSpy noticed(&service.notifier, &qb::FileSystemNotifier::noticed);
        service.refreshFinderDisplay(QUrl::fromLocalFile(folder));
        // The macro runs the event loop while it waits, so notices may arrive after the call has
        // returned. Index 8 is the last of the nine.
        QTRY_COMPARE(noticed.count(), 9);
        QCOMPARE(noticed.at(8).first().toString(), qb::FolderIconWriter::iconFilePath(folder));
    }
};

QB_REGISTER_TEST(FolderIconServiceFoldersTest);
#include "tst_FolderIconServiceFolders.moc"
