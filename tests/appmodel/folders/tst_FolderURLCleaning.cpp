#include "appmodel/folders/FolderURLCleaning.h"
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
        QVERIFY(QFile::link(m_folders.path("照片 2024"), m_folders.path("B/photos")));
        QVERIFY(QFile::link(m_folders.path("B/photos"), m_folders.path("link to photos link")));
        QVERIFY(QFile::link(m_folders.path("notes.txt"), m_folders.path("link to notes")));
        QVERIFY(QFile::link(m_folders.path("gone"), m_folders.path("link to nothing")));
    }

    void keepsTheFirstOccurrenceOfEachFolder() {
        const QList<QUrl> dropped{
            url("notes.txt"), // a file
            url("B"),
            url("link to A"),                              // stands for A
            url("A/./"),                                   // standardises to A, already there
            QUrl(QStringLiteral("https://example.com/A")), // not a file URL
            url("missing"),                                // nothing there: stays, to be named
            url("B"),                                      // repeated
            url("A/../A"),                                 // A again
            url("link to photos link"),                    // a link to a link: the folder at its end
            url("照片 2024/"),                             // reached by the links already
        };
        const QList<QUrl> expected{url("B"), url("A"), url("missing"), url("照片 2024")};
        QCOMPARE(folderurls::uniqueDirectoryURLs(dropped), expected);
    }

    // A link alone gives the folder it leads to, as the folder chooser does, and says it was followed.
    void aLinkAloneGivesItsFolder() {
        const folderurls::CleanedFolders cleaned = folderurls::cleanedFolders({url("B/photos")});
        QCOMPARE(cleaned.folders, QList<QUrl>{url("照片 2024")});
        QCOMPARE(cleaned.followedLinks,
                 (QList<folderurls::FollowedLink>{{url("B/photos"), url("照片 2024")}}));
        // A folder already reached by its own path follows no link.
        QVERIFY(folderurls::cleanedFolders({url("A"), url("link to A")}).followedLinks.isEmpty());
    }

    void nothingUsableGivesAnEmptyList() {
        QVERIFY(folderurls::uniqueDirectoryURLs({}).isEmpty());
        QVERIFY(folderurls::uniqueDirectoryURLs(
                    {url("notes.txt"), QUrl(), url("link to notes"), url("link to nothing")})
                    .isEmpty());
    }
};

QB_REGISTER_TEST(FolderURLCleaningTest);
#include "tst_FolderURLCleaning.moc"
