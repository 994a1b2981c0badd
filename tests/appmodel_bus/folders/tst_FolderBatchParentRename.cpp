#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/FolderStepObserver.h"
#include "platform/metadata/GvfsMetadataRoutes.h"
#include "platform/settings/UserDefaults.h"
#include "support/BatchWaiting.h"
#include "support/EnglishBatchWorkflow.h"
#include "support/FolderBatchRun.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/LockHeldElsewhere.h"
#include "support/MetadataAccess.h"
#include "support/OutcomeKeepingContext.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gio/gio.h>
#include <sys/stat.h>

using namespace qb;
using qb::test::metadataServiceProcess;
using test::FolderBatchRun;

namespace {

constexpr int kRenamedFolders = 60;
// A step of a batch of six folders amid its changes of them: some done, one cut, some not begun.
constexpr int kMidBatch = 12;

// Renames the folder as a file manager does, through GIO, which takes its folders' metadata along.
bool renameAsAFileManagerDoes(const QString& folder, const QString& newName) {
    QProcess gio;
    gio.start(QStringLiteral("gio"), {QStringLiteral("rename"), folder, newName});
    return gio.waitForFinished(10000) && gio.exitCode() == 0;
}

// What a file manager does after renaming a folder: gvfs moves the metadata kept under the old
// path (and under everything within it) to the new one, over what the new path had.
bool moveMetadataAsAFileManagerDoes(const QString& from, const QString& to) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) {
        return false;
    }
    struct stat info {};
    GvfsMetadataRoutes routes(bus);
    const auto source = ::stat(QFile::encodeName(to).constData(), &info) == 0
                            ? routes.routeFor(from, info.st_dev)
                            : std::nullopt;
    const auto target = source ? routes.routeFor(to, info.st_dev) : std::nullopt;
    GError* error = nullptr;
    GVariant* reply =
        target ? g_dbus_connection_call_sync(bus, "org.gtk.vfs.Metadata", "/org/gtk/vfs/metadata",
                                             "org.gtk.vfs.Metadata", "Move",
                                             g_variant_new("(^ay^ay^ay)", source->treeFile.constData(),
                                                           source->key.constData(), target->key.constData()),
                                             nullptr, G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error)
               : nullptr;
    if (error) {
        qWarning() << "moving metadata failed:" << error->message;
        g_error_free(error);
    }
    if (reply) {
        g_variant_unref(reply);
    }
    g_object_unref(bus);
    return reply != nullptr;
}

QStringList inParent(const QString& parent, int count) {
    return test::makeFoldersIn(parent, test::numberedFolderNames(count));
}

// Waits until the folder's `.directory` exists: the batch is past it. False where it did not come.
bool waitUntilChanged(const QString& folder) {
    const QString trigger = QDir(folder).filePath(".directory");
    return test::waitUntilDone([&] { return QFileInfo::exists(trigger); });
}

// Runs `act` on the batch's own thread as it writes the `.directory` of its n-th folder (from 1):
// the batch is past that folder, and not yet at the next, however busy the machine is.
class AtDirectoryFile : public FolderStepObserver {
public:
    AtDirectoryFile(int folder, std::function<void()> act)
        : m_folder(folder)
        , m_act(std::move(act)) {}
    void reached(Step step) override {
        if (step == Step::directoryWritten && ++m_written == m_folder) {
            m_act();
        }
    }

private:
    int m_folder;
    std::function<void()> m_act;
    std::atomic<int> m_written{0};
};

} // namespace

// The parent of a batch's folders is renamed while the batch runs: every folder ends whole where it
// is now, in the new look (or as it was, for a restore), those not yet begun too, found through
// their parent; the report says which moved, and a kill in between is mended there by the next start.
class FolderBatchParentRenameTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::metadataAvailable(m_home.root())); }

    // Renamed in a file manager, the folders' metadata goes along; renamed as `mv` does it, it stays:
    // then even folders finished before the rename get theirs where they are now, by the batch's end.
    void foldersBegunEndWholeWhereTheyAreNow_data() {
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<bool>("asAFileManagerDoes");
        QTest::addColumn<int>("renamedAfter"); // this folder of the batch
        QTest::newRow("apply, file manager") << false << true << 2;
        QTest::newRow("restore, file manager") << true << true << 2;
        QTest::newRow("apply, mv, after some finished") << false << false << 45;
    }
    void foldersBegunEndWholeWhereTheyAreNow() {
        QFETCH(bool, restoring);
        QFETCH(bool, asAFileManagerDoes);
        QFETCH(int, renamedAfter);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(',', ' ');
        const QString parent = m_home.make(name);
        const QString renamed = m_home.path(name + " renamed");
        const QStringList folders = inParent(parent, kRenamedFolders);
        QCOMPARE(folders.size(), kRenamedFolders);
        std::atomic<bool> armed{false};
        std::atomic<bool> renamedOnce{false};
        AtDirectoryFile renaming(renamedAfter + 1 + (restoring ? kRenamedFolders : 0), [&] {
            renamedOnce =
                armed && (asAFileManagerDoes ? renameAsAFileManagerDoes(parent, QFileInfo(renamed).fileName())
                                             : QDir().rename(parent, renamed));
        });
        test::EnglishBatchWorkflow fixture(&renaming);
        FolderApplyWorkflow& workflow = fixture.workflow;
        test::OutcomeKeepingContext& context = fixture.context;
        QList<QUrl> urls;
        for (const QString& folder : folders) {
            urls << QUrl::fromLocalFile(folder);
        }
        const FolderApplyPayload look{ColorSwatch{QStringLiteral("x"), QStringLiteral("#3366AA")}};
        if (restoring) {
            workflow.setPendingPayload(look);
            QVERIFY(test::runBatch(workflow, urls));
            context.state.mode = ActionMode::restore;
        } else {
            workflow.setPendingPayload(look);
        }
        QSignalSpy reported(&workflow, &FolderApplyWorkflow::batchReported);
        armed = true;
        workflow.handleFolderURLs(urls);
        QVERIFY(reported.wait(60000));
        QVERIFY(renamedOnce);

        for (const ProcessedFolder& outcome : std::as_const(context.recentFolders)) {
            const QString name = QFileInfo(outcome.url.toLocalFile()).fileName();
            const QString now = QDir(renamed).filePath(name);
            QCOMPARE(test::disagreement(now), QString());
            QVERIFY2(outcome.succeeded(), qPrintable(outcome.failureMessage.value_or(QString())));
            QCOMPARE(QFileInfo::exists(QDir(now).filePath(".directory")), !restoring);
        }
        QVERIFY2(context.status.contains(restoring ? "moved while their icons were being taken off"
                                                   : "moved while their icons were being changed"),
                 qPrintable(context.status));
        if (!asAFileManagerDoes) {
            // Every folder finished before the move moved; the first of them are named, in order.
            const QString firstMoved =
                QStringLiteral("%1, %2, %3 and ")
                    .arg(QFileInfo(folders[0]).fileName(), QFileInfo(folders[1]).fileName(),
                         QFileInfo(folders[2]).fileName());
            QVERIFY2(context.status.contains(firstMoved), qPrintable(context.status));
        }
        QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
    }

    // A file manager renames a folder first and moves its metadata after. Where the batch sent moved
    // folders' metadata to their new place in between, the late move lays the old place's over it:
    // the batch's end finds that and sends theirs again.
    void aLateMoveOfTheMetadataIsMendedByTheBatchEnd() {
        const QString parent = m_home.make("Late move");
        const QString renamed = m_home.path("Late move renamed");
        const QStringList folders = inParent(parent, 10);
        const QStringList elsewhere = inParent(m_home.make("Late move elsewhere"), 1);
        test::LockHeldElsewhere lock(elsewhere.first()); // holds the batch up at its last folder
        QVERIFY(lock.isHeld());
        QVERIFY(
            test::setMetadataString(m_home.root(), QStringLiteral("metadata::qb-probe"), "x")); // starts it
        const uint metadataService = metadataServiceProcess();
        QVERIFY(metadataService != 0);
        test::EnglishBatchWorkflow fixture;
        fixture.workflow.setPendingPayload(
            FolderApplyPayload{ColorSwatch{QStringLiteral("x"), QStringLiteral("#66AA33")}});
        QList<QUrl> urls;
        for (const QString& folder : folders + elsewhere) {
            urls << QUrl::fromLocalFile(folder);
        }
        QSignalSpy reported(&fixture.workflow, &FolderApplyWorkflow::batchReported);
        fixture.workflow.handleFolderURLs(urls);
        // Metadata sent while the service is stopped lands after the rename, at the path left.
        QVERIFY(waitUntilChanged(folders[1]));
        ::kill(pid_t(metadataService), SIGSTOP);
        const bool changed = waitUntilChanged(folders[4]);
        const bool moved = changed && QDir().rename(parent, renamed);
        ::kill(pid_t(metadataService), SIGCONT);
        QVERIFY(changed);
        QVERIFY(moved);
        // The batch follows the folders it began, their metadata landing where they are now, then waits
        // for the lock. The one the rename crossed fails and is put back: none of our files on it.
        const auto landed = [&](const QString& folder) {
            const QString now = QDir(renamed).filePath(QFileInfo(folder).fileName());
            return !test::metadataString(now, GioFileMetadata::customIconKey).value_or(QString()).isEmpty();
        };
        const auto putBack = [&](const QString& folder) {
            return !QFileInfo::exists(QDir(renamed).filePath(QFileInfo(folder).fileName() + "/.directory"));
        };
        QVERIFY(test::waitUntilDone([&] {
            return landed(folders.last()) &&
                   std::all_of(folders.cbegin(), folders.cend(),
                               [&](const QString& folder) { return landed(folder) || putBack(folder); });
        }));
        QVERIFY(moveMetadataAsAFileManagerDoes(parent, renamed));
        lock.release();
        QVERIFY(reported.wait(60000));

        int begun = 0;
        for (const ProcessedFolder& outcome : std::as_const(fixture.context.recentFolders)) {
            const QString name = QFileInfo(outcome.url.toLocalFile()).fileName();
            const QString now = outcome.url.toLocalFile().startsWith(parent + '/')
                                    ? QDir(renamed).filePath(name)
                                    : outcome.url.toLocalFile();
            QVERIFY2(test::disagreement(now).isEmpty(), qPrintable(name + ": " + test::disagreement(now)));
            begun += outcome.succeeded() ? 1 : 0;
        }
        QVERIFY2(begun >= 5, qPrintable(fixture.context.status));
    }

    // The move is noted in the batch's journal before the folders' metadata goes to their new place:
    // a batch killed then (its metadata held up by a stopped service) is mended there by the start.
    void aKillAfterTheMoveIsMendedWhereTheFoldersAreNow() {
        const QString parent = m_home.make("Killed parent");
        const QString renamed = m_home.path("Killed parent renamed");
        const QStringList folders = inParent(parent, kRenamedFolders);
        const uint metadataService = metadataServiceProcess();
        QVERIFY(metadataService != 0);
        FolderBatchRun batch(FolderBatchRun::apply("#AA6633", folders));
        QVERIFY(waitUntilChanged(folders[5]));
        ::kill(pid_t(metadataService), SIGSTOP);
        QVERIFY(QDir().rename(parent, renamed));
        // Moved folders' metadata would now go to their new place, and waits on the stopped service.
        QFile journal;
        for (int i = 0; i < 3000 && batch.isRunning(); ++i) {
            const QStringList journals = QDir(FolderBatchJournal::defaultFolder()).entryList(QDir::Files);
            if (!journals.isEmpty() &&
                test::readFile(QDir(FolderBatchJournal::defaultFolder()).filePath(journals.first()))
                    .contains(renamed.toUtf8())) {
                break;
            }
            QThread::msleep(5);
        }
        batch.kill();
        ::kill(pid_t(metadataService), SIGCONT);
        QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
        int styled = 0;
        for (const QString& folder : folders) {
            const QString now = QDir(renamed).filePath(QFileInfo(folder).fileName());
            QCOMPARE(test::disagreement(now), QString());
            styled += QFileInfo::exists(QDir(now).filePath(".directory")) ? 1 : 0;
        }
        QVERIFY(styled >= 6);
        QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
    }

    // A batch killed halfway; before the next start its folders' parent is renamed and another made
    // under its name. That one holds nothing of theirs: the start takes none of them for gone and
    // leaves it alone; once their parent is back, a start finishes every one of them.
    void aParentMadeAgainUnderItsNameKeepsItsFolders() {
        const QString parent = m_home.make("Made again");
        const QString away = m_home.path("Made again, the first");
        const QStringList folders = inParent(parent, 6);
        const auto journals = [] {
            return QDir(FolderBatchJournal::defaultFolder())
                .entryList({QStringLiteral("*.batch.json")}, QDir::Files | QDir::Hidden);
        };
        FolderBatchRun killed(
            QStringList{QStringLiteral("--fault"), QStringLiteral("%1:kill").arg(kMidBatch)} +
            FolderBatchRun::apply(QStringLiteral("#AA3366"), folders));
        QVERIFY(killed.waitForEnd(60000));
        QVERIFY(!killed.exitedNormally());
        QCOMPARE(journals().size(), 1);
        QVERIFY(QDir().rename(parent, away));
        QVERIFY(QDir().mkpath(parent));

        QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
        QCOMPARE(journals().size(), 1);
        QCOMPARE(test::folderSnapshot(parent), QStringList());
        QVERIFY(QDir(parent).removeRecursively());
        QVERIFY(QDir().rename(away, parent));
        QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
        for (const QString& folder : folders) {
            QCOMPARE(test::disagreement(folder), QString());
        }
        QVERIFY(journals().isEmpty());
    }

    // A folder renamed in its parent before its turn (as a file manager renames it) is the same
    // folder: the batch changes it where it is, and says where that is.
    void aFolderRenamedInItsParentBeforeItsTurnIsChangedWhereItIs() {
        const QString parent = m_home.make("Renamed before its turn");
        const QStringList folders = inParent(parent, 4);
        const QString renamed = QDir(parent).filePath(QStringLiteral("Renamed meanwhile"));
        std::atomic<bool> renamedOnce{false};
        AtDirectoryFile renaming(
            1, [&] { renamedOnce = renameAsAFileManagerDoes(folders.last(), "Renamed meanwhile"); });
        test::EnglishBatchWorkflow fixture(&renaming);
        fixture.workflow.setPendingPayload(
            FolderApplyPayload{ColorSwatch{QStringLiteral("x"), QStringLiteral("#3366AA")}});
        QList<QUrl> urls;
        for (const QString& folder : folders) {
            urls << QUrl::fromLocalFile(folder);
        }
        QVERIFY(test::runBatch(fixture.workflow, urls));
        QVERIFY(renamedOnce);

        for (const ProcessedFolder& outcome : std::as_const(fixture.context.recentFolders)) {
            QVERIFY2(outcome.succeeded(), qPrintable(outcome.failureMessage.value_or(QString())));
        }
        QCOMPARE(test::disagreement(renamed), QString());
        QVERIFY(QFileInfo::exists(QDir(renamed).filePath(".directory")));
        QVERIFY2(fixture.context.status.contains(renamed), qPrintable(fixture.context.status));
        QVERIFY(
            QDir(FolderBatchJournal::defaultFolder()).entryList({QStringLiteral("*.batch.json")}).isEmpty());
    }
};

QB_REGISTER_TEST(FolderBatchParentRenameTest);
#include "tst_FolderBatchParentRename.moc"
