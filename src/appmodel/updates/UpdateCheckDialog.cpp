/*
 * Drives the update dialog as a state machine around one stage value. The updater's signals and
 * the dialog's buttons move the stage, and the texts, button titles and progress are worked out
 * from it each time they are read. A check goes from checking to upToDate, updateAvailable or
 * failed; a download started from updateAvailable ends in downloaded or failed. Handlers change
 * the stage only when it is the one they expect, so an outcome arriving after the dialog was
 * dismissed does not bring it back.
 */
#include "appmodel/updates/UpdateCheckDialog.h"

#include "appmodel/updates/SoftwareUpdateService.h"
#include "platform/desktop/FileRevealer.h"

#include <QFileInfo>

namespace qb {

UpdateCheckDialog::UpdateCheckDialog(SoftwareUpdateService& service, FileRevealer& revealer,
                                     UpdateTextLanguage language, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_revealer(revealer)
    , m_language(std::move(language)) {
    // With no updater nothing is connected, and checkForUpdates() returns early as well, so the
    // dialog stays hidden and the stages whose buttons use the updater are not reached.
    Updater* updater = m_service.updater();
    if (!updater) {
        return;
    }
    // Only the outcome of a check the person started reaches the dialog; quiet checks stay quiet.
    connect(updater, &Updater::didFindValidUpdate, this, [this](const AppcastItem& item, bool userInitiated) {
        if (userInitiated && m_stage == Stage::checking) {
            // The item goes in before the stage changes: setStage() emits changed at once, and
            // detail() then reads the version from it.
            m_item = item;
            setStage(Stage::updateAvailable);
        }
    });
    connect(updater, &Updater::didNotFindUpdate, this, [this](bool userInitiated) {
        if (userInitiated && m_stage == Stage::checking) {
            setStage(Stage::upToDate);
        }
    });
    connect(updater, &Updater::checkFailed, this, [this](UpdaterError error, bool userInitiated) {
        if (userInitiated && m_stage == Stage::checking) {
            fail(error);
        }
    });
    connect(updater, &Updater::downloadProgress, this, [this](qint64 received, qint64 total) {
        // The counts are stored in any stage, but views are told only while progress() would give
        // them out.
        m_received = received;
        m_total = total;
        if (m_stage == Stage::downloading) {
            Q_EMIT changed();
        }
    });
    connect(updater, &Updater::downloadFailed, this, [this](UpdaterError error) {
        if (m_stage == Stage::downloading) {
            fail(error);
        }
    });
    connect(updater, &Updater::downloadFinished, this, [this](const QString& path) {
        // Set before the stage, because detail() takes the file name from this path as soon as
        // changed is emitted.
        m_downloadedPath = path;
        if (m_stage == Stage::downloading) {
            setStage(Stage::downloaded);
        }
        m_revealer.reveal(path);
    });
}

void UpdateCheckDialog::checkForUpdates() {
    Updater* updater = m_service.updater();
    if (!updater || !updater->canCheckForUpdates()) {
        return;
    }
    // The stage must be checking before the check starts: the outcome handlers ignore a signal
    // that finds another stage, so one emitted during the call would be lost.
    setStage(Stage::checking);
    updater->checkForUpdates();
}

void UpdateCheckDialog::activatePrimary() {
    switch (m_stage) {
    case Stage::updateAvailable:
        // Clears the counts of an earlier download. The item's length serves as the total until
        // the first downloadProgress replaces it; a length of 0 makes progress() report -1 until
        // then.
        m_received = 0;
        m_total = m_item.length;
        setStage(Stage::downloading);
        m_service.updater()->downloadUpdate(m_item);
        break;
    case Stage::checking:
    case Stage::downloading:
        // Cancelling comes before dismiss(), so the dialog ends up hidden even if the cancel
        // itself reports a failure on the way.
        m_service.updater()->cancel();
        dismiss();
        break;
    case Stage::upToDate:
    case Stage::downloaded:
    case Stage::failed:
        dismiss();
        break;
    case Stage::hidden:
        break;
    }
}

void UpdateCheckDialog::activateSecondary() {
    // updateAvailable is the one stage with a second button; a call in any other stage is ignored.
    if (m_stage == Stage::updateAvailable) {
        dismiss();
    }
}

void UpdateCheckDialog::close() {
    // Only these two stages have work running in the updater. From the others, closing just hides
    // the dialog.
    if (m_stage == Stage::checking || m_stage == Stage::downloading) {
        m_service.updater()->cancel();
    }
    dismiss();
}

// Hides the dialog but leaves the item, the error and the downloaded path as they are, so
// downloadedPath() and lastError() still answer afterwards.
void UpdateCheckDialog::dismiss() {
    setStage(Stage::hidden);
}

void UpdateCheckDialog::fail(UpdaterError error) {
    // Stored first, since the change to failed makes views read errorDetail() through detail().
    m_error = error;
    setStage(Stage::failed);
}

// Emits even when the stage stays the same. All properties share this one signal, so views read
// every text again.
void UpdateCheckDialog::setStage(Stage stage) {
    m_stage = stage;
    Q_EMIT changed();
}

QString UpdateCheckDialog::title() const {
    switch (m_stage) {
    case Stage::checking:
        return m_language.text(QStringLiteral("正在检查更新…"), QStringLiteral("Checking for Updates…"));
    case Stage::upToDate:
        return m_language.text(QStringLiteral("已是最新版本"), QStringLiteral("You’re Up to Date"));
    case Stage::updateAvailable:
        return m_language.text(QStringLiteral("发现新版本"), QStringLiteral("A New Version Is Available"));
    case Stage::downloading:
        return m_language.text(QStringLiteral("正在下载更新…"), QStringLiteral("Downloading Update…"));
    case Stage::downloaded:
        return m_language.text(QStringLiteral("更新已下载"), QStringLiteral("Update Downloaded"));
    case Stage::failed:
        return m_language.text(QStringLiteral("更新失败"), QStringLiteral("Update Failed"));
    case Stage::hidden:
        break;
    }
    // Reached when hidden. The switch has no default, so a compiler that warns about unhandled
    // enumerators points out a stage added later.
    return {};
}

QString UpdateCheckDialog::detail() const {
    const QString current = m_service.currentVersionText();
    switch (m_stage) {
    case Stage::upToDate:
        return m_language.text(
            QStringLiteral("Quenterbloom %1 是目前的最新版本。").arg(current),
            QStringLiteral("Quenterbloom %1 is the newest version available.").arg(current));
    case Stage::updateAvailable:
        // The two-argument arg() fills %1 and %2 in a single pass, so a percent sign followed by a
        // digit in the new version's text is not taken for a placeholder.
        return m_language.text(
            QStringLiteral("Quenterbloom %1 已可下载，当前版本为 "
                           "%2。下载后会先校验签名，再在文件管理器中显示，由你自行安装。")
                .arg(m_item.displayVersion, current),
            QStringLiteral(
                "Quenterbloom %1 is available; you have %2. The download is checked against the release "
                "signature and then shown in your file manager for you to install.")
                .arg(m_item.displayVersion, current));
    case Stage::downloading:
        return QStringLiteral("Quenterbloom ") + m_item.displayVersion;
    case Stage::downloaded: {
        // Shows the name without its folder: /home/me/app.zip becomes app.zip.
        const QString name = QFileInfo(m_downloadedPath).fileName();
        return m_language.text(
            QStringLiteral("签名校验通过。%1 已在文件管理器中显示，请退出 Quenterbloom 后再安装。").arg(name),
            QStringLiteral(
                "The signature checks out. %1 is shown in your file manager; quit Quenterbloom before "
                "you install it.")
                .arg(name));
    }
    case Stage::failed:
        return errorDetail();
    case Stage::checking:
    case Stage::hidden:
        break;
    }
    return {};
}

// Meaningful only in the failed stage: m_error starts as network and keeps the last failure after
// the dialog closes.
QString UpdateCheckDialog::errorDetail() const {
    switch (m_error) {
    case UpdaterError::insecureAddress:
        return m_language.text(
            QStringLiteral("更新地址不是安全的 HTTPS 地址，已拒绝连接。"),
            QStringLiteral("The update address is not a secure HTTPS address, so it was refused."));
    case UpdaterError::network:
        return m_language.text(QStringLiteral("无法连接更新服务器，请稍后再试。"),
                               QStringLiteral("The update server could not be reached. Try again later."));
    case UpdaterError::unreadableFeed:
        return m_language.text(QStringLiteral("更新信息无法读取。"),
                               QStringLiteral("The update information could not be read."));
    case UpdaterError::downloadFailed:
        return m_language.text(
            QStringLiteral("更新下载未完成，请稍后再试。"),
            QStringLiteral("The update could not be downloaded completely. Try again later."));
    case UpdaterError::signatureInvalid:
        return m_language.text(
            QStringLiteral("下载的文件未通过签名校验，已被删除。"),
            QStringLiteral("The downloaded file failed the signature check and was deleted."));
    case UpdaterError::saveFailed:
        return m_language.text(QStringLiteral("无法把更新保存到下载文件夹。"),
                               QStringLiteral("The update could not be saved to the download folder."));
    }
    return {};
}

// The stages are grouped as in activatePrimary(), so a title matches what the button does; change
// both together.
QString UpdateCheckDialog::primaryButtonTitle() const {
    switch (m_stage) {
    case Stage::updateAvailable:
        return m_language.text(QStringLiteral("下载"), QStringLiteral("Download"));
    case Stage::checking:
    case Stage::downloading:
        return m_language.text(QStringLiteral("取消"), QStringLiteral("Cancel"));
    case Stage::upToDate:
    case Stage::downloaded:
    case Stage::failed:
        return m_language.text(QStringLiteral("好"), QStringLiteral("OK"));
    case Stage::hidden:
        break;
    }
    return {};
}

QString UpdateCheckDialog::secondaryButtonTitle() const {
    if (m_stage == Stage::updateAvailable) {
        return m_language.text(QStringLiteral("以后再说"), QStringLiteral("Later"));
    }
    return {};
}

// Returns -1 outside the downloading stage as well as for an unknown size; the total is checked
// first, so the division never meets a zero.
double UpdateCheckDialog::progress() const {
    if (m_stage != Stage::downloading || m_total <= 0) {
        return -1.0;
    }
    // Converted to double before dividing, as whole numbers would give 0 until the end. 30 of 120
    // bytes gives 0.25; 130 of 120, when the announced size was too small, is held at 1.0.
    return std::clamp(double(m_received) / double(m_total), 0.0, 1.0);
}

} // namespace qb
