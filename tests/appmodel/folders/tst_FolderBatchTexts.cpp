#include "appmodel/folders/FolderBatchTexts.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {

// "name:cause" for a failed folder, "name" for one that succeeded.
QList<ProcessedFolder> outcomes(const QStringList& folders) {
    QList<ProcessedFolder> list;
    for (const QString& folder : folders) {
        ProcessedFolder outcome;
        const QStringList parts = folder.split(QLatin1Char(':'));
        outcome.url = QUrl::fromLocalFile(QStringLiteral("/data/") + parts.first());
        if (parts.size() > 1) {
            outcome.failureMessage = parts.last();
        }
        list << outcome;
    }
    return list;
}

} // namespace

// What the status line says of a batch's failures: each cause once.
class FolderBatchTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failureStatus_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("status");
        QTest::newRow("all done") << "english" << QStringList{"A", "B"} << QString();
        QTest::newRow("one failure keeps its name")
            << "english" << QStringList{"A", "B:No bus."} << QStringLiteral("B：No bus.");
        QTest::newRow("one cause, said once with the count")
            << "english" << QStringList{"A:No bus.", "B", "C:No bus.", "D:No bus."}
            << QStringLiteral("3 folders：No bus.");
        QTest::newRow("one cause in Chinese")
            << "chinese" << QStringList{"A:无总线。", "B:无总线。"} << QStringLiteral("2 个文件夹：无总线。");
        QTest::newRow("causes differ: names kept, causes in order")
            << "english" << QStringList{"A:Locked.", "B:No bus.", "C:Locked."}
            << QStringLiteral("A, C：Locked.  B：No bus.");
        QTest::newRow("causes differ: the first names, and how many more")
            << "english" << QStringList{"A:Waits.", "B:Waits.", "C:Waits.", "D:Waits.", "E:Waits.", "F:Gone."}
            << QStringLiteral("A, B, C and 2 more folders：Waits.  F：Gone.");
        QTest::newRow("one more, in Chinese")
            << "chinese" << QStringList{"A:等待。", "B:等待。", "C:等待。", "D:等待。", "E:没了。"}
            << QStringLiteral("A、B、C 等 4 个文件夹：等待。  E：没了。");
        QTest::newRow("one more, singular")
            << "english" << QStringList{"A:W.", "B:W.", "C:W.", "D:W.", "E:G."}
            << QStringLiteral("A, B, C and 1 more folder：W.  E：G.");
    }
    void failureStatus() {
        QFETCH(QString, language);
        QFETCH(QStringList, folders);
        QFETCH(QString, status);
        const test::LanguageFixture fixture(language);
        QCOMPARE(folderbatch::failureStatus(outcomes(folders), fixture), status);
    }

    void followedLinksText() {
        test::LanguageFixture fixture;
        const QList<folderurls::FollowedLink> links{
            {QUrl::fromLocalFile("/home/a/Desktop/Work"), QUrl::fromLocalFile("/data/Work 2024")},
            {QUrl::fromLocalFile("/home/a/Photos"), QUrl::fromLocalFile("/media/disk/Photos")}};
        QCOMPARE(folderbatch::followedLinksText({}, FolderBatchKind::colouring, fixture), QString());
        QCOMPARE(
            folderbatch::followedLinksText(links, FolderBatchKind::colouring, fixture),
            QStringLiteral("“Work” is a link: the icon is on the folder it leads to, /data/Work 2024. "
                           "“Photos” is a link: the icon is on the folder it leads to, /media/disk/Photos."));
        QCOMPARE(folderbatch::followedLinksText(links.mid(0, 1), FolderBatchKind::restoring, fixture),
                 QStringLiteral(
                     "“Work” is a link: the icon was taken off the folder it leads to, /data/Work 2024."));
        fixture.set(QStringLiteral("chinese"));
        QCOMPARE(folderbatch::followedLinksText(links.mid(0, 1), FolderBatchKind::colouring, fixture),
                 QStringLiteral("“Work”是一个链接，图标已放在它指向的文件夹 /data/Work 2024 上。"));
    }

    void waitingFinishedText() {
        test::LanguageFixture fixture;
        QCOMPARE(
            folderbatch::waitingFinishedText(1, fixture),
            QStringLiteral("The folder that waited for the file manager's metadata service is finished."));
        QCOMPARE(folderbatch::waitingFinishedText(3, fixture),
                 QStringLiteral(
                     "The 3 folders that waited for the file manager's metadata service are finished."));
        fixture.set(QStringLiteral("chinese"));
        QCOMPARE(folderbatch::waitingFinishedText(3, fixture),
                 QStringLiteral("等待文件管理器元数据服务的 3 个文件夹已完成。"));
    }
};

QB_REGISTER_TEST(FolderBatchTextsTest);
#include "tst_FolderBatchTexts.moc"
