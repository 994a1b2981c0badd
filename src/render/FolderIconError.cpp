/*
 * Turns a failed folder change into one of the interface's errors, and that error into a message
 * in the language in force. A FolderChangeFailure goes through folderIconError, where the
 * direction of the change matters just for the failure that has no cause of its own. The two
 * predicates then sort errors by what became of the folder, and localizedDescription words them.
 * The parts have to agree: an error whose message says the custom icon was taken off, or that
 * waiting ends by itself once a service answers, belongs in the matching predicate.
 */
#include "render/FolderIconError.h"

#include "model/AppLanguage.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "platform/journal/FolderBatchJournal.h"

namespace qb {
namespace {

// Nothing was changed, and why: the batch's journal could not be written where the app keeps it.
QString dataFolderText(const AppLanguage& language, const QString& chinese, const QString& english) {
    // The language is chosen first and the path filled in last, so one arg call serves both
    // languages. Each reason handed in must therefore carry %1 itself; the prefixes have none.
    // "the app's own data folder, %1, could not be written." becomes "Nothing was changed: the
    // app's own data folder, <path>, could not be written."
    return language
        .text(QStringLiteral("没有做任何改动：") + chinese, QStringLiteral("Nothing was changed: ") + english)
        .arg(FolderBatchJournal::defaultFolder());
}

} // namespace

// The switch has no default, so a compiler that checks enum switches can point out a failure added
// later without a case here. Such a failure would otherwise end in the general apply or restore
// error below.
FolderIconError folderIconError(FolderChangeFailure failure, bool restoring) {
    switch (failure) {
    case FolderChangeFailure::missingFolder:
        return FolderIconError::missingFolder;
    case FolderChangeFailure::notWritable:
        return FolderIconError::notWritable;
    case FolderChangeFailure::busy:
        return FolderIconError::folderBusy;
    case FolderChangeFailure::replaced:
        return FolderIconError::folderReplaced;
    // Kept apart from `waiting` below: this one ends in a message asking the user to try again,
    // while a waiting folder is finished without the user doing anything.
    case FolderChangeFailure::unanswered:
        return FolderIconError::metadataUnanswered;
    case FolderChangeFailure::unreachable:
        return FolderIconError::metadataUnreachable;
    case FolderChangeFailure::waiting:
        return FolderIconError::metadataWaiting;
    case FolderChangeFailure::servicesSilent:
        return FolderIconError::servicesWaiting;
    case FolderChangeFailure::cutOff:
        return FolderIconError::metadataCutOff;
    case FolderChangeFailure::refused:
        return FolderIconError::metadataRefused;
    case FolderChangeFailure::driveFull:
        return FolderIconError::driveFull;
    case FolderChangeFailure::keptMoving:
        return FolderIconError::folderKeptMoving;
    case FolderChangeFailure::earlierMetadataLost:
        return FolderIconError::earlierIconLost;
    case FolderChangeFailure::directoryFileChanged:
        return FolderIconError::directoryFileChanged;
    // The four dataFolder failures concern the place of the app's own journal, not the folder
    // being changed. A full drive under the folder itself is `driveFull`, whose message names no
    // path.
    case FolderChangeFailure::dataFolderFull:
        return FolderIconError::dataFolderFull;
    case FolderChangeFailure::dataFolderReadOnly:
        return FolderIconError::dataFolderReadOnly;
    case FolderChangeFailure::dataFolderDenied:
        return FolderIconError::dataFolderDenied;
    case FolderChangeFailure::dataFolderUnwritten:
        return FolderIconError::dataFolderUnwritten;
    case FolderChangeFailure::tooManyFolders:
        return FolderIconError::tooManyFolders;
    case FolderChangeFailure::takenOver:
        return FolderIconError::takenOver;
    // The one failure that says nothing about its cause, so it leaves the switch and the direction
    // of the change picks the message: a failed write while restoring becomes restoreFailed,
    // otherwise applyFailed.
    case FolderChangeFailure::unwritten:
        break;
    }
    return restoring ? FolderIconError::restoreFailed : FolderIconError::applyFailed;
}

// Both errors tell of a restore that got halfway: the custom icon is gone, but the earlier one did
// not come back. Counting them as failures that left the folder alone would contradict their own
// messages.
bool isChangedAnyway(FolderIconError error) {
    return error == FolderIconError::earlierIconLost || error == FolderIconError::directoryFileChanged;
}

// metadataCutOff, folderKeptMoving and changedMeanwhile are left out because their messages put
// the rest off to the app's next start. metadataUnanswered is left out too, since there the user
// has to try again.
bool waitsInThisRun(FolderIconError error) {
    return error == FolderIconError::metadataWaiting || error == FolderIconError::servicesWaiting;
}

// Both languages sit side by side in each case, Chinese first, as AppLanguage::text takes them
// here. Like folderIconError, the switch has no default, so a compiler can report an error that
// has no message yet.
QString localizedDescription(FolderIconError error, const AppLanguage& language) {
    switch (error) {
    case FolderIconError::missingFolder:
        return language.text(QStringLiteral("文件夹不存在，或已经被移动。"),
                             QStringLiteral("The folder no longer exists or has been moved."));
    case FolderIconError::notWritable:
        return language.text(QStringLiteral("没有写入这个文件夹的权限。"),
                             QStringLiteral("There is no permission to write to this folder."));
    case FolderIconError::applyFailed:
        return language.text(QStringLiteral("系统没有成功写入自定义图标。"),
                             QStringLiteral("The system failed to write the custom icon."));
    case FolderIconError::restoreFailed:
        return language.text(QStringLiteral("系统没有成功恢复原始图标。"),
                             QStringLiteral("The system failed to restore the original icon."));
    case FolderIconError::folderBusy:
        return language.text(
            QStringLiteral("另一个程序正在修改这个文件夹，请稍后再试。"),
            QStringLiteral("Another program is changing this folder. Try again in a moment."));
    case FolderIconError::folderReplaced:
        return language.text(
            QStringLiteral("这个文件夹在等待处理时被移走或替换了，没有写入任何内容。"),
            QStringLiteral("The folder was moved or replaced while it waited. Nothing was written to it."));
    case FolderIconError::metadataUnanswered:
        return language.text(
            QStringLiteral("文件管理器的元数据服务没有响应，请稍后再试。"),
            QStringLiteral("The file manager's metadata service did not answer. Try again in a moment."));
    // Differs from metadataCutOff in timing: here the bus was missing before anything was done, so
    // the message promises no later completion, while a bus lost midway leaves work for the next
    // start.
    case FolderIconError::metadataUnreachable:
        return language.text(
            QStringLiteral("无法连接文件管理器的元数据服务（没有桌面会话总线），没有做任何改动。"),
            QStringLiteral("The file manager's metadata service cannot be reached (there is no desktop "
                           "session bus). Nothing was changed."));
    case FolderIconError::metadataWaiting:
        return language.text(
            QStringLiteral("正在等待文件管理器的元数据服务响应，它一响应就会自动完成。"),
            QStringLiteral(
                "Waiting for the file manager's metadata service; finished as soon as it answers."));
    case FolderIconError::servicesWaiting:
        return language.text(
            QStringLiteral("正在等待文件管理器的服务响应，它们一响应就会自动完成。"),
            QStringLiteral("Waiting for the file manager's services; finished as soon as they answer."));
    case FolderIconError::metadataCutOff:
        return language.text(
            QStringLiteral(
                "桌面会话总线已断开，无法连接文件管理器的元数据服务；下次在有会话总线时启动本应用即可完成。"),
            QStringLiteral("The desktop session bus went away, so the file manager's metadata service cannot "
                           "be reached; finished the next time the app starts with a session bus."));
    case FolderIconError::metadataRefused:
        return language.text(
            QStringLiteral("文件管理器的元数据服务拒绝了这次更改，文件夹保持原样。"),
            QStringLiteral(
                "The file manager's metadata service refused the change, so the folder was left as "
                "it was."));
    case FolderIconError::driveFull:
        return language.text(
            QStringLiteral("磁盘已满（或你在其上的配额已用完），请腾出一些空间后再试。"),
            QStringLiteral(
                "The drive is full (or your quota on it is used up). Free some space and try again."));
    case FolderIconError::folderKeptMoving:
        return language.text(
            QStringLiteral("这个文件夹在更改时一直被移动，下次启动本应用时会在它所在的位置完成。"),
            QStringLiteral("The folder kept moving while it was being changed; it is finished where it is "
                           "the next time the app starts."));
    // No FolderChangeFailure leads here; folderIconError does not return it. The text has no
    // subject and its English starts in lower case, so it reads as a sentence only after something
    // that names the folder.
    case FolderIconError::nothingToRestore:
        return language.text(QStringLiteral("没有 Quenterbloom 的图标，保持原样。"),
                             QStringLiteral("had no icon from Quenterbloom; left as it was."));
    // The path is put in after the language is chosen, so both texts need their %1. It names the
    // folder of the original-metadata store, not the journal's folder that dataFolderText fills
    // in.
    case FolderIconError::earlierIconLost:
        return language
            .text(QStringLiteral("已移除自定义图标，但无法恢复原来的图标：本账户保存在 %1 "
                                 "中的原图标记录已丢失。这个文件夹现在不显示自定义图标。"),
                  QStringLiteral("The custom icon was taken off, but the earlier icon could not be put back: "
                                 "this account's record of it is missing from %1. The folder shows no custom "
                                 "icon now."))
            .arg(OriginalMetadataStore::defaultFolder());
    case FolderIconError::directoryFileChanged:
        return language.text(
            QStringLiteral("已移除自定义图标。这个文件夹的 .directory 在设置图标后被改动过，因此保持原样，"
                           "也没有恢复原来的图标：读取它的文件管理器显示其中指定的图标，其他文件管理器不显示"
                           "自定义图标。"),
            QStringLiteral(
                "The custom icon was taken off. The folder's .directory was changed after the icon "
                "was put on, so it was left as it is and the earlier icon was not put back: file "
                "managers that read it show what it names, the others no custom icon."));
    // From here to dataFolderUnwritten the texts are the second half of a sentence: dataFolderText
    // puts "Nothing was changed: " before them and replaces %1. That is why the English starts in
    // lower case and no case calls arg itself.
    case FolderIconError::dataFolderFull:
        return dataFolderText(
            language,
            QStringLiteral(
                "本应用自己的数据文件夹 %1 所在的磁盘已满（或你在其上的配额已用完），请腾出一些空间后再试。"),
            QStringLiteral(
                "the app's own data folder, %1, is on a drive that is full (or your quota on it is "
                "used up). Free some space and try again."));
    case FolderIconError::dataFolderReadOnly:
        return dataFolderText(language, QStringLiteral("本应用自己的数据文件夹 %1 在只读磁盘上。"),
                              QStringLiteral("the app's own data folder, %1, is on a read-only drive."));
    case FolderIconError::dataFolderDenied:
        return dataFolderText(language, QStringLiteral("没有写入本应用自己的数据文件夹 %1 的权限。"),
                              QStringLiteral("there is no permission to write to the app's own data folder, "
                                             "%1."));
    case FolderIconError::dataFolderUnwritten:
        return dataFolderText(language, QStringLiteral("无法写入本应用自己的数据文件夹 %1。"),
                              QStringLiteral("the app's own data folder, %1, could not be written."));
    // Says itself that nothing was changed instead of going through dataFolderText, because there
    // is no folder path to show and that helper expects a %1 to fill.
    case FolderIconError::tooManyFolders:
        return language.text(
            QStringLiteral("一次要处理的文件夹太多，应用无法完整记录，没有做任何改动；请分几次处理。"),
            QStringLiteral("Too many folders at once for the app to keep track of, so nothing was changed. "
                           "Apply to fewer folders at a time."));
    // The opposite outcome of changedMeanwhile below: here the other copy's look wins, there this
    // copy's look is put on at the next start. Swapping the two messages would tell the user to
    // expect the wrong icon.
    case FolderIconError::takenOver:
        return language.text(
            QStringLiteral("本应用的另一个副本随后为这个文件夹选择了别的样式，文件夹换上那种样式。"),
            QStringLiteral("Another copy of the app asked for another look on this folder since; the "
                           "folder takes that look."));
    // Like nothingToRestore, this has no counterpart in folderIconError's switch, so it has to be
    // raised directly as a FolderIconError.
    case FolderIconError::changedMeanwhile:
        return language.text(
            QStringLiteral("本应用的另一个副本同时改动了这个文件夹，下次启动本应用时会换上这次的样式。"),
            QStringLiteral("Another copy of the app changed this folder at the same time; it takes this "
                           "look the next time the app starts."));
    }
    // Reached only with a value outside the enumerators handled above; the caller then gets a null
    // QString, which is also empty.
    return {};
}

} // namespace qb
