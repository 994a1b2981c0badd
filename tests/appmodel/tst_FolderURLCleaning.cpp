/*
 * Builds a temporary tree of three folders, a plain file and a symlink, then checks which URLs
 * uniqueDirectoryURLs keeps from a mixed list. Qt Test runs initTestCase once before the other
 * slots, so both tests read the same tree and neither changes it. The lists are compared exactly,
 * so order and spelling count as well as membership.
 */
#include "appmodel/FolderURLCleaning.h"
#include "support/FolderFixture.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

using namespace qb;

class FolderURLCleaningTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_folders;

    QUrl url(const QString& relative) const { return QUrl::fromLocalFile(m_folders.path(relative)); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(!m_folders.make("A").isEmpty());
        QVERIFY(!m_folders.make("B").isEmpty());
        QVERIFY(!m_folders.make("照片 2024").isEmpty());
        QVERIFY(test::writeFile(m_folders.path("notes.txt"), "text"));
        QVERIFY(QFile::link(m_folders.path("A"), m_folders.path("link to A")));
    }

    void keepsTheFirstOccurrenceOfEachFolder() {
        const QList<QUrl> dropped{
            url("notes.txt"), // a file
            url("B"),
            url("link to A"),                              // a symlink is no folder of its own
            url("A/./"),                                   // standardises to A
            QUrl(QStringLiteral("https://example.com/A")), // not a file URL
            url("missing"),                                // nothing there
            url("B"),                                      // repeated
            url("A/../A"),                                 // A again
            url("照片 2024/"),
        };
        // B leads because it is met before "A/./", the first accepted spelling of A.
        const QList<QUrl> expected{url("B"), url("A"), url("照片 2024")};
        QCOMPARE(folderurls::uniqueDirectoryURLs(dropped), expected);
    }

    void nothingUsableGivesAnEmptyList() {
        QVERIFY(folderurls::uniqueDirectoryURLs({}).isEmpty());
        // The link is rejected although its target A exists.
        QVERIFY(folderurls::uniqueDirectoryURLs({url("notes.txt"), QUrl(), url("link to A")}).isEmpty());
    }
};

QB_REGISTER_TEST(FolderURLCleaningTest);
#include "tst_FolderURLCleaning.moc"
