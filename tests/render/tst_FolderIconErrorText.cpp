#include "model/AppLocalization.h"
#include "render/FolderIconError.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

class FolderIconErrorTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void describesEachCaseInTheLanguageInForce_data() {
        QTest::addColumn<FolderIconError>("error");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("missingFolder")
            << FolderIconError::missingFolder << QStringLiteral("文件夹不存在，或已经被移动。")
            << QStringLiteral("The folder no longer exists or has been moved.");
        QTest::newRow("notWritable") << FolderIconError::notWritable
                                     << QStringLiteral("没有写入这个文件夹的权限。")
                                     << QStringLiteral("There is no permission to write to this folder.");
        QTest::newRow("applyFailed") << FolderIconError::applyFailed
                                     << QStringLiteral("系统没有成功写入自定义图标。")
                                     << QStringLiteral("The system failed to write the custom icon.");
        QTest::newRow("restoreFailed")
            << FolderIconError::restoreFailed << QStringLiteral("系统没有成功恢复原始图标。")
            << QStringLiteral("The system failed to restore the original icon.");
        QTest::newRow("folderBusy") << FolderIconError::folderBusy
                                    << QStringLiteral("另一个程序正在修改这个文件夹，请稍后再试。")
                                    << QStringLiteral(
                                           "Another program is changing this folder. Try again in a moment.");
        QTest::newRow("folderReplaced")
            << FolderIconError::folderReplaced
            << QStringLiteral("这个文件夹在等待处理时被移走或替换了，没有写入任何内容。")
            << QStringLiteral("The folder was moved or replaced while it waited. Nothing was written to it.");
        QTest::newRow("metadataUnanswered")
            << FolderIconError::metadataUnanswered
            << QStringLiteral("文件管理器的元数据服务没有响应，请稍后再试。")
            << QStringLiteral("The file manager's metadata service did not answer. Try again in a moment.");
        QTest::newRow("metadataUnreachable")
            << FolderIconError::metadataUnreachable
            << QStringLiteral("无法连接文件管理器的元数据服务（没有桌面会话总线），没有做任何改动。")
            << QStringLiteral("The file manager's metadata service cannot be reached (there is no desktop "
                              "session bus). Nothing was changed.");
        QTest::newRow("metadataWaiting")
            << FolderIconError::metadataWaiting
            << QStringLiteral("正在等待文件管理器的元数据服务响应，它一响应就会自动完成。")
            << QStringLiteral(
                   "Waiting for the file manager's metadata service; finished as soon as it answers.");
        QTest::newRow("metadataCutOff")
            << FolderIconError::metadataCutOff
            << QStringLiteral("桌面会话总线已断开，无法连接文件管理器的元数据服务；下次在有会话总线时启动本应"
                              "用即可完成。")
            << QStringLiteral("The desktop session bus went away, so the file manager's metadata service "
                              "cannot be reached; finished the next time the app starts with a session bus.");
        QTest::newRow("folderKeptMoving")
            << FolderIconError::folderKeptMoving
            << QStringLiteral("这个文件夹在更改时一直被移动，下次启动本应用时会在它所在的位置完成。")
            << QStringLiteral("The folder kept moving while it was being changed; it is finished where it "
                              "is the next time the app starts.");
    }
    void describesEachCaseInTheLanguageInForce() {
        QFETCH(FolderIconError, error);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        test::LanguageFixture language(QStringLiteral("chinese"));
        QCOMPARE(localizedDescription(error, language), chinese);
        language.set(QStringLiteral("english"));
        QCOMPARE(localizedDescription(error, language), english);
    }

    // A folder left for the next start is said to be so, whether it was coloured or restored, not
    // said to have failed.
    void aFolderThatKeptMovingIsToldItIsFinishedLater() {
        for (const bool restoring : {false, true}) {
            QCOMPARE(folderIconError(FolderChangeFailure::keptMoving, restoring),
                     FolderIconError::folderKeptMoving);
        }
    }
};

QB_REGISTER_TEST(FolderIconErrorTextTest);
#include "tst_FolderIconErrorText.moc"
