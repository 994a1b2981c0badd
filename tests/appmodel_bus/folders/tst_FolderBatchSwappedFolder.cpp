#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/settings/UserDefaults.h"
#include "support/BatchWaiting.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/LockHeldElsewhere.h"
#include "support/MetadataAccess.h"
#include "support/OutcomeKeepingContext.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QTimer>

using namespace qb;

// A folder swapped while the batch waits for an earlier one (another program holds that one's lock)
// is not written through: the batch writes into the folder it found when it began (where its parent
// went, if that moved), or nowhere, and says so. The swap happens on the GUI thread while the batch runs, as
// the window goes on working.
class FolderBatchSwappedFolderTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_folders;
    UserDefaults m_defaults;
    AppLanguage m_language{m_defaults, {{"en-US"}, "en_US", QStringLiteral("US")}};
    test::TestFolderIconService m_service;

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::metadataAvailable(m_folders.root())); }

    void aSwappedFolderIsNeverWrittenThrough_data() {
        QTest::addColumn<QString>("swap");
        QTest::newRow("swapped for a symlink to another folder") << "link";
        QTest::newRow("another folder put in its place") << "folder";
        QTest::newRow("a folder on its path swapped for a symlink") << "parent link";
    }
    void aSwappedFolderIsNeverWrittenThrough() {
        QFETCH(QString, swap);
        const QString waiting = m_folders.make("Waiting");
        const QString parent = m_folders.make("Parent");
        const QString picked = QDir(parent).filePath("Picked");
        const QString target = m_folders.make("Somebody else's");
        QVERIFY(QDir().mkpath(picked));
        QVERIFY(test::writeFile(QDir(picked).filePath("notes.txt"), "mine"));
        QVERIFY(test::writeFile(QDir(target).filePath("theirs.txt"), "theirs"));
        const QStringList pickedBefore = test::folderSnapshot(picked);
        const QStringList targetBefore = test::folderSnapshot(target);
        const QString movedParent = m_folders.path("Parent moved");
        const QString movedPicked =
            swap == "parent link" ? QDir(movedParent).filePath("Picked") : m_folders.path("Picked moved");
        QDir(movedParent).removeRecursively();
        QDir(m_folders.path("Picked moved")).removeRecursively();

        test::LockHeldElsewhere held(waiting);
        QVERIFY(held.isHeld());
        // The swap comes once the batch has pinned its folders, which its journal shows (the batch
        // runs on a thread of its own: a fixed delay may come before that on a busy machine).
        QTimer swapOnceBegun;
        swapOnceBegun.setInterval(5);
        connect(&swapOnceBegun, &QTimer::timeout, this, [&] {
            if (QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files)) {
                return;
            }
            swapOnceBegun.stop();
            if (swap == "parent link") {
                QVERIFY(QDir().rename(parent, movedParent));
                QVERIFY(QFile::link(movedParent, parent));
            } else {
                QVERIFY(QDir().rename(picked, movedPicked));
                QVERIFY(swap == "link" ? QFile::link(target, picked) : QDir().mkdir(picked));
            }
            QTimer::singleShot(300, this, [&] { held.release(); });
        });
        swapOnceBegun.start();

        test::OutcomeKeepingContext context;
        FolderApplyWorkflow workflow(m_service, context, m_language);
        workflow.setPendingPayload(
            FolderApplyPayload{ColorSwatch{QStringLiteral("x"), QStringLiteral("#228844")}});
        QVERIFY(test::runBatch(workflow, {QUrl::fromLocalFile(waiting), QUrl::fromLocalFile(picked)}));

        QCOMPARE(context.recentFolders.size(), 2);
        QVERIFY(context.recentFolders[0].succeeded());
        QCOMPARE(test::folderSnapshot(target), targetBefore);
        if (swap == "parent link") {
            // The very folder picked, found through its parent where that went: changed there, and
            // the report says where it is now.
            QVERIFY(context.recentFolders[1].succeeded());
            QCOMPARE(test::disagreement(movedPicked), QString());
            QVERIFY(QFileInfo::exists(QDir(movedPicked).filePath(".directory")));
            QVERIFY2(context.status.contains("Parent moved"), qPrintable(context.status));
        } else {
            QCOMPARE(context.recentFolders[1].failureMessage,
                     std::optional<QString>(
                         "The folder was moved or replaced while it waited. Nothing was written to it."));
            QCOMPARE(test::folderSnapshot(movedPicked), pickedBefore);
        }
        QCOMPARE(test::disagreement(waiting), QString());
        if (swap == "parent link") {
            QFile::remove(parent);
        } else {
            QFile::remove(picked);
            QDir(picked).removeRecursively();
        }
    }
};

QB_REGISTER_TEST(FolderBatchSwappedFolderTest);
#include "tst_FolderBatchSwappedFolder.moc"
