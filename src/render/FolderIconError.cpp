#include "render/FolderIconError.h"

#include "model/AppLanguage.h"

namespace qb {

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
    case FolderChangeFailure::unanswered:
        return FolderIconError::metadataUnanswered;
    case FolderChangeFailure::unreachable:
        return FolderIconError::metadataUnreachable;
    case FolderChangeFailure::waiting:
        return FolderIconError::metadataWaiting;
    case FolderChangeFailure::cutOff:
        return FolderIconError::metadataCutOff;
    case FolderChangeFailure::refused:
        return FolderIconError::metadataRefused;
    case FolderChangeFailure::driveFull:
        return FolderIconError::driveFull;
    case FolderChangeFailure::keptMoving:
        return FolderIconError::folderKeptMoving;
    case FolderChangeFailure::unwritten:
        break;
    }
    return restoring ? FolderIconError::restoreFailed : FolderIconError::applyFailed;
}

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
    case FolderIconError::nothingToRestore:
        return language.text(QStringLiteral("没有 Quenterbloom 的图标，保持原样。"),
                             QStringLiteral("had no icon from Quenterbloom; left as it was."));
    }
    return {};
}

} // namespace qb
