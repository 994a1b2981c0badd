#include "support/DirectoryChanges.h"
#include "support/FolderBatchRun.h"
#include "support/FolderFixture.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTest>

using namespace qb;
using test::FolderBatchRun;

namespace {

constexpr int kCrowdedFolders = 300;

} // namespace

// A batch reaches file managers as one change: a parent of many of its folders changes once (each
// change of it makes the file managers that show it read it again), and each folder once, whether
// the batch applies a look or takes it off.
class FolderBatchNoticesTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;
    QStringList m_parents;
    QStringList m_folders;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(test::metadataAvailable(m_home.root()));
        m_parents = {m_home.make("Crowded"), m_home.make("Quiet")};
        m_folders = test::makeFoldersIn(m_parents[0], test::numberedFolderNames(kCrowdedFolders)) +
                    test::makeFoldersIn(m_parents[1], test::numberedFolderNames(2));
        QCOMPARE(m_folders.size(), kCrowdedFolders + 2);
    }

    void eachParentAndFolderChangesOnce_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("apply") << FolderBatchRun::apply("#3a7bd5", m_folders);
        QTest::newRow("restore") << FolderBatchRun::restore(m_folders);
    }
    void eachParentAndFolderChangesOnce() {
        QFETCH(QStringList, arguments);
        test::DirectoryChanges changes(QStringList{m_home.root()} + m_parents + m_folders);
        FolderBatchRun batch(arguments);
        const QStringList lines = batch.finish();
        QCOMPARE(lines.filter("ok ").size(), m_folders.size());
        changes.take();
        QVERIFY(changes.isComplete());

        QCOMPARE(changes.own(m_home.root()), 0);
        // In each parent, only its folders changed, each once: nothing was made or removed there.
        for (const QString& parent : std::as_const(m_parents)) {
            QHash<QString, int> eachOnce;
            for (const QString& folder : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                eachOnce.insert(folder, 1);
                QVERIFY2(changes.own(QDir(parent).filePath(folder)) == 1, qPrintable(folder));
            }
            QCOMPARE(changes.own(parent), 1);
            // After its folders: Caja then reads it once for all of them.
            QCOMPARE(changes.lastChanged(parent), ".");
            QCOMPARE(changes.items(parent), eachOnce);
        }
    }
};

QB_REGISTER_TEST(FolderBatchNoticesTest);
#include "tst_FolderBatchNotices.moc"
