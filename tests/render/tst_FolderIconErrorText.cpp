/*
 * Pins the exact wording for each listed FolderIconError in Chinese and in English. The data
 * function supplies one row per error with both sentences, and the test function looks the error
 * up twice through one language fixture, switching the language in between. Messages that name a
 * folder take the expected path from a defaultFolder() function at run time, so no fixed path is
 * written here. A last test goes one step earlier and checks how a change failure becomes an error
 * value.
 */
#include "model/AppLocalization.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "platform/journal/FolderBatchJournal.h"
#include "render/FolderIconError.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

class FolderIconErrorTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row streams its values in the order the columns are declared: error, Chinese, English.
    // Both texts are QString, so swapping them would still run and only show up as failed
    // comparisons.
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
        // applyFailed and restoreFailed keep the two directions apart: one says the custom icon
        // was not written, the other that the original did not come back.
        QTest::newRow("applyFailed") << FolderIconError::applyFailed
                                     << QStringLiteral("系统没有成功写入自定义图标。")
                                     << QStringLiteral("The system failed to write the custom icon.");
        QTest::newRow("restoreFailed")
            << FolderIconError::restoreFailed << QStringLiteral("系统没有成功恢复原始图标。")
            << QStringLiteral("The system failed to restore the original icon.");
        // The wording tells the user who must act. folderBusy and metadataUnanswered ask for
        // another try, metadataWaiting and servicesWaiting finish by themselves once the answer
        // comes, and metadataCutOff, folderKeptMoving and changedMeanwhile are finished at a later
        // start of the app.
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
        // Differs from metadataUnanswered: with no session bus there is no service to ask, so the
        // text states that nothing was changed, a promise the unanswered case does not make.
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
        QTest::newRow("servicesWaiting")
            << FolderIconError::servicesWaiting
            << QStringLiteral("正在等待文件管理器的服务响应，它们一响应就会自动完成。")
            << QStringLiteral("Waiting for the file manager's services; finished as soon as they answer.");
        // Also about a missing bus, but one that went away after the start, so the text speaks of
        // finishing later and does not claim that nothing was changed.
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
        // A restore that took ours off but could not give the earlier icon back says what it did.
        QTest::newRow("earlierIconLost")
            << FolderIconError::earlierIconLost
            << QStringLiteral("已移除自定义图标，但无法恢复原来的图标：本账户保存在 %1 中的原图标记录已丢失。"
                              "这个文件夹现在不显示自定义图标。")
                   .arg(OriginalMetadataStore::defaultFolder())
            << QStringLiteral("The custom icon was taken off, but the earlier icon could not be put back: "
                              "this account's record of it is missing from %1. The folder shows no custom "
                              "icon now.")
                   .arg(OriginalMetadataStore::defaultFolder());
        // The name .directory is part of the sentence itself, so no path is filled in. The text
        // has to hold for two kinds of file manager, as only those that read .directory show the
        // icon it names.
        QTest::newRow("directoryFileChanged")
            << FolderIconError::directoryFileChanged
            << QStringLiteral(
                   "已移除自定义图标。这个文件夹的 .directory 在设置图标后被改动过，因此保持原样，"
                   "也没有恢复原来的图标：读取它的文件管理器显示其中指定的图标，其他文件管理器不显示"
                   "自定义图标。")
            << QStringLiteral(
                   "The custom icon was taken off. The folder's .directory was changed after the "
                   "icon was put on, so it was left as it is and the earlier icon was not put back: "
                   "file managers that read it show what it names, the others no custom icon.");
        // The app's own data folder is named, not taken for the folders' drive.
        const QString journals = FolderBatchJournal::defaultFolder();
        // The four dataFolder rows differ in cause: full or over quota, read-only, no permission,
        // or otherwise unwritten. Each fills %1 with the same journals path and states that
        // nothing was changed, so a reworded message must keep both the placeholder and the
        // promise.
        QTest::newRow("dataFolderFull")
            << FolderIconError::dataFolderFull
            << QStringLiteral(
                   "没有做任何改动：本应用自己的数据文件夹 %1 所在的磁盘已满（或你在其上的配额已用完），"
                   "请腾出一些空间后再试。")
                   .arg(journals)
            << QStringLiteral(
                   "Nothing was changed: the app's own data folder, %1, is on a drive that is full "
                   "(or your quota on it is used up). Free some space and try again.")
                   .arg(journals);
        QTest::newRow("dataFolderReadOnly")
            << FolderIconError::dataFolderReadOnly
            << QStringLiteral("没有做任何改动：本应用自己的数据文件夹 %1 在只读磁盘上。").arg(journals)
            << QStringLiteral("Nothing was changed: the app's own data folder, %1, is on a read-only drive.")
                   .arg(journals);
        QTest::newRow("dataFolderDenied")
            << FolderIconError::dataFolderDenied
            << QStringLiteral("没有做任何改动：没有写入本应用自己的数据文件夹 %1 的权限。").arg(journals)
            << QStringLiteral("Nothing was changed: there is no permission to write to the app's own data "
                              "folder, %1.")
                   .arg(journals);
        QTest::newRow("dataFolderUnwritten")
            << FolderIconError::dataFolderUnwritten
            << QStringLiteral("没有做任何改动：无法写入本应用自己的数据文件夹 %1。").arg(journals)
            << QStringLiteral("Nothing was changed: the app's own data folder, %1, could not be written.")
                   .arg(journals);
        // The advice is a smaller batch and not a plain retry, since the same selection would be
        // too many again.
        QTest::newRow("tooManyFolders")
            << FolderIconError::tooManyFolders
            << QStringLiteral("一次要处理的文件夹太多，应用无法完整记录，没有做任何改动；请分几次处理。")
            << QStringLiteral(
                   "Too many folders at once for the app to keep track of, so nothing was changed. "
                   "Apply to fewer folders at a time.");
        // takenOver and changedMeanwhile both involve another copy of the app but end in opposite
        // ways: here the other copy's look wins, there this one's look is applied at the next
        // start.
        QTest::newRow("takenOver")
            << FolderIconError::takenOver
            << QStringLiteral("本应用的另一个副本随后为这个文件夹选择了别的样式，文件夹换上那种样式。")
            << QStringLiteral("Another copy of the app asked for another look on this folder since; the "
                              "folder takes that look.");
        QTest::newRow("changedMeanwhile")
            << FolderIconError::changedMeanwhile
            << QStringLiteral("本应用的另一个副本同时改动了这个文件夹，下次启动本应用时会换上这次的样式。")
            << QStringLiteral("Another copy of the app changed this folder at the same time; it takes this "
                              "look the next time the app starts.");
    }
    void describesEachCaseInTheLanguageInForce() {
        QFETCH(FolderIconError, error);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // The fixture starts in Chinese and is then switched, so the second lookup must follow the
        // language in force at the call. A description remembered from the first lookup would fail
        // the English comparison.
        test::LanguageFixture language(QStringLiteral("chinese"));
        QCOMPARE(localizedDescription(error, language), chinese);
        language.set(QStringLiteral("english"));
        QCOMPARE(localizedDescription(error, language), english);
    }

    // A folder left for the next start is said to be so, whether it was coloured or restored, not
    // said to have failed.
    void aFolderThatKeptMovingIsToldItIsFinishedLater() {
        // The same failure is passed once as colouring and once as restoring, and must not turn
        // into applyFailed or restoreFailed, whose texts do not mention a later start.
        for (const bool restoring : {false, true}) {
            QCOMPARE(folderIconError(FolderChangeFailure::keptMoving, restoring),
                     FolderIconError::folderKeptMoving);
        }
    }
};

QB_REGISTER_TEST(FolderIconErrorTextTest);
#include "tst_FolderIconErrorText.moc"
