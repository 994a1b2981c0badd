/*
 * Turns the app's info object into a running updater, or into none when it holds no update
 * configuration, and words the state for the user. The updater's signals feed setAvailableUpdate,
 * which keeps the found item and its version and tells listeners when the version changes. The
 * status texts look at that version first and then at whether an updater exists, so both members
 * decide what the user sees.
 */
#include "appmodel/updates/SoftwareUpdateService.h"

#include "appmodel/AppModelLogging.h"
#include "platform/updates/UpdateConfiguration.h"
#include "platform/updates/UpdateSignature.h"
#include "platform/updates/Updater.h"

#include <QPointer>
#include <QTimer>

namespace qb {

SoftwareUpdateService::SoftwareUpdateService(const QJsonObject& info, const QString& downloadFolder,
                                             UpdateTextLanguage language, QObject* parent)
    : QObject(parent)
    , m_language(std::move(language))
    , m_currentVersionText(updateinfo::currentVersionText(info)) {
    const auto configuration = UpdateConfiguration::fromInfo(info);
    // m_updater stays null on this path, which is how the other methods know that updates are off.
    if (!configuration) {
        return;
    }
    Updater::Settings settings;
    settings.feedUrl = QUrl(configuration->feedUrl);
    settings.publicKey = updatesignature::decodePublicKey(configuration->publicKey);
    if (settings.publicKey.isEmpty()) {
        qCWarning(qbAppModel)
            << "updates: the public key is not a base64 Ed25519 key; no download will verify";
    }
    settings.currentVersion = info.value(QStringLiteral("CFBundleVersion")).toString();
    settings.downloadFolder = downloadFolder;
    m_updater = std::make_unique<Updater>(settings);

    // Connected before the first check is queued, so its result cannot be missed.
    connect(m_updater.get(), &Updater::didFindValidUpdate, this,
            [this](const AppcastItem& item) { setAvailableUpdate(item); });
    connect(m_updater.get(), &Updater::didNotFindUpdate, this, [this] { setAvailableUpdate(std::nullopt); });
    connect(m_updater.get(), &Updater::canCheckForUpdatesChanged, this,
            &SoftwareUpdateService::canCheckForUpdatesChanged);

    // The quiet check waits for the loop, so the window is built first.
    QTimer::singleShot(0, this, [this] {
        // The timer has this object as its context, so the call is dropped if the service is
        // destroyed first.
        if (m_updater) {
            m_updater->checkForUpdatesInBackground();
        }
    });
}

// Defaulted here, where Updater is a complete type, as deleting it through a unique_ptr requires.
SoftwareUpdateService::~SoftwareUpdateService() = default;

bool SoftwareUpdateService::hasReleaseUpdateConfiguration(const QJsonObject& info) {
    return updateinfo::hasReleaseUpdateConfiguration(info);
}

bool SoftwareUpdateService::canCheckForUpdates() const {
    return m_updater && m_updater->canCheckForUpdates();
}

void SoftwareUpdateService::setAvailableUpdate(std::optional<AppcastItem> item) {
    std::optional<QString> version;
    if (item) {
        version = item->displayVersion;
    }
    m_availableUpdate = std::move(item);
    // The item is replaced even when its version text is the same, but the signals stay quiet:
    // finding 1.2 twice in a row announces it once.
    if (version == m_availableUpdateVersion) {
        return;
    }
    m_availableUpdateVersion = version;
    Q_EMIT availableUpdateVersionChanged();
    // Title and detail are built from the version, so they change along with it.
    Q_EMIT textsChanged();
}

QString SoftwareUpdateService::updateStatusTitle() const {
    // A found version outranks the general state; the detail text below tests in the same order,
    // so the two agree.
    if (m_availableUpdateVersion) {
        return m_language.text(QStringLiteral("发现新版本"), QStringLiteral("Update Available"));
    }
    if (m_updater) {
        return m_language.text(QStringLiteral("更新通道已开启"), QStringLiteral("Update Channel Enabled"));
    }
    return m_language.text(QStringLiteral("正式发布后开启"), QStringLiteral("Enabled in Public Release"));
}

QString SoftwareUpdateService::updateStatusDetail() const {
    if (m_availableUpdateVersion) {
        const QString& version = *m_availableUpdateVersion;
        return m_language.text(
            QStringLiteral("发现 Quenterbloom ") + version + QStringLiteral("，点击检查更新即可下载并安装。"),
            QStringLiteral("Quenterbloom ") + version +
                QStringLiteral(" is available. Check for updates to download and install it."));
    }
    if (m_updater) {
        return m_language.text(
            QStringLiteral("可从 Quenterbloom 官方通道检查新版。"),
            QStringLiteral("Checks for new versions from the official Quenterbloom channel."));
    }
    // Reached without an updater, that is when the constructor found no configuration.
    return m_language.text(
        QStringLiteral("当前测试包还没有写入更新签名公钥，正式签名发布包会自动开启。"),
        QStringLiteral("This test build does not include the update signing key yet. Public "
                       "signed releases will enable updates automatically."));
}

QString SoftwareUpdateService::checkForUpdatesTitle() const {
    return m_language.text(QStringLiteral("检查更新..."), QStringLiteral("Check for Updates..."));
}

} // namespace qb
