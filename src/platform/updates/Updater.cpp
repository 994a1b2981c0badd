/*
 * Runs one network task at a time, a feed check or a download, and reports its outcome by signals.
 * A check collects the feed in m_feedData, and finishCheck parses it and looks for a newer
 * release; a download goes into a .part file, which finishDownload tests for size and signature
 * before it gets its final name. m_checkReply and m_downloadReply double as the busy state, so the
 * finish methods clear them before they report. Callbacks that abort a transfer first set a flag,
 * from which the finish methods learn the reason.
 */
#include "platform/updates/Updater.h"

#include "platform/PlatformLogging.h"
#include "platform/updates/AppcastFeed.h"
#include "platform/updates/UpdateSignature.h"
#include "platform/updates/UpdateUrlPolicy.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace qb {
namespace {

// Only plain characters reach the name, so it can neither leave the download folder nor hide
// itself; empty when nothing usable is left.
QString safeFileName(QString name) {
    // For "../a b.zip" the slash and the space become underscores, then the leading dots go, which
    // leaves "_a_b.zip".
    for (QChar& c : name) {
        const bool plain = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') ||
                           c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('+');
        if (!plain) {
            c = QLatin1Char('_');
        }
    }
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
    }
    name.truncate(128);
    return name;
}

// The last path segment of the address; without one, a name made from the version the feed gave.
QString downloadFileName(const QUrl& url, const QString& version) {
    // Decoding comes first, so characters written as percent escapes pass through the same filter.
    const QString name = safeFileName(url.fileName(QUrl::FullyDecoded));
    if (!name.isEmpty()) {
        return name;
    }
    return safeFileName(QStringLiteral("Quenterbloom-update-") + version);
}

// A path in the folder that names no existing file: "name.tar.gz", then "name-2.tar.gz" and so on.
QString unusedPath(const QDir& folder, const QString& fileName) {
    // The .part name must be free as well, since the download is written there first.
    if (!folder.exists(fileName) && !folder.exists(fileName + QStringLiteral(".part"))) {
        return folder.filePath(fileName);
    }
    const QString suffix = QMimeDatabase().suffixForFileName(fileName);
    // For name.tar.gz the suffix is tar.gz, so 11 - 6 - 1 keeps the 4 characters of name; a split
    // at the last dot would give name.tar-2.gz instead.
    const QString stem = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    const QString dotSuffix = suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix;
    for (int n = 2;; ++n) {
        // safeFileName leaves no percent sign in the name, so the chained arg calls cannot mistake
        // a part of it for a placeholder.
        const QString candidate = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(dotSuffix);
        if (!folder.exists(candidate) && !folder.exists(candidate + QStringLiteral(".part"))) {
            return folder.filePath(candidate);
        }
    }
}

} // namespace

Updater::Updater(Settings settings, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_network(std::make_unique<QNetworkAccessManager>()) {}

Updater::~Updater() {
    // cancel announces the changed busy state, which receivers should not hear from an object
    // being destroyed.
    blockSignals(true);
    cancel();
}

bool Updater::canCheckForUpdates() const {
    return !m_checkReply && !m_downloadReply;
}

bool Updater::isDownloading() const {
    return m_downloadReply != nullptr;
}

void Updater::checkForUpdates() {
    startCheck(true);
}

void Updater::checkForUpdatesInBackground() {
    startCheck(false);
}

QNetworkReply* Updater::get(const QUrl& url) {
    QNetworkRequest request(url);
    // Under this policy a redirect waits for redirectAllowed, which guardRedirects emits, so a
    // reply from here needs that guard connected.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Quenterbloom/") + m_settings.currentVersion);
    return m_network->get(request);
}

void Updater::guardRedirects(QNetworkReply* reply, bool* refused) {
    connect(reply, &QNetworkReply::redirected, this, [reply, refused](const QUrl& target) {
        if (updateurl::isAllowed(target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        qCWarning(qbPlatform) << "updater: refused a redirect to" << target.toDisplayString();
        *refused = true;
        // The flag is set before this because abort emits finished, and the finish method reads
        // the flag.
        reply->abort();
    });
}

void Updater::startCheck(bool userInitiated) {
    // A request made while busy is dropped without a signal.
    if (!canCheckForUpdates()) {
        return;
    }
    if (!updateurl::isAllowed(m_settings.feedUrl)) {
        qCWarning(qbPlatform) << "updater: refused feed address" << m_settings.feedUrl.toDisplayString();
        Q_EMIT checkFailed(UpdaterError::insecureAddress, userInitiated);
        return;
    }
    m_checkUserInitiated = userInitiated;
    m_checkRefusedRedirect = false;
    m_feedTooLarge = false;
    m_feedData.clear();
    m_checkReply = get(m_settings.feedUrl);
    guardRedirects(m_checkReply, &m_checkRefusedRedirect);
    connect(m_checkReply, &QNetworkReply::readyRead, this, [this] {
        m_feedData += m_checkReply->readAll();
        // The limit is tested as data arrives, so an endless feed cannot fill memory; exactly
        // 4194304 bytes still pass.
        if (m_feedData.size() > kMaxFeedBytes) {
            m_feedTooLarge = true;
            // Nothing here may use m_checkReply after abort, since finishCheck clears it.
            m_checkReply->abort();
        }
    });
    connect(m_checkReply, &QNetworkReply::finished, this, &Updater::finishCheck);
    Q_EMIT canCheckForUpdatesChanged();
}

void Updater::finishCheck() {
    QNetworkReply* reply = m_checkReply;
    if (!reply) {
        return;
    }
    m_checkReply = nullptr;
    // Deletion waits for the event loop, so error and errorString can still be read below.
    reply->deleteLater();
    const bool userInitiated = m_checkUserInitiated;
    if (!m_feedTooLarge && reply->error() == QNetworkReply::NoError) {
        // Bytes left after the last readyRead were not measured against the limit there, hence the
        // second size test below.
        m_feedData += reply->readAll();
    }
    Q_EMIT canCheckForUpdatesChanged();

    // An aborted reply also reports an error, so the flags are tested first; otherwise a refused
    // redirect would pass for a network failure.
    if (m_checkRefusedRedirect) {
        Q_EMIT checkFailed(UpdaterError::insecureAddress, userInitiated);
        return;
    }
    if (m_feedTooLarge || m_feedData.size() > kMaxFeedBytes) {
        qCWarning(qbPlatform) << "updater: the feed is larger than" << kMaxFeedBytes << "bytes";
        Q_EMIT checkFailed(UpdaterError::unreadableFeed, userInitiated);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(qbPlatform) << "updater: fetching the feed failed:" << reply->errorString();
        Q_EMIT checkFailed(UpdaterError::network, userInitiated);
        return;
    }
    const auto items = appcast::parse(m_feedData);
    m_feedData.clear();
    if (!items) {
        qCWarning(qbPlatform) << "updater: the feed is not a readable appcast";
        Q_EMIT checkFailed(UpdaterError::unreadableFeed, userInitiated);
        return;
    }
    if (const auto newest = appcast::newestAbove(*items, m_settings.currentVersion)) {
        Q_EMIT didFindValidUpdate(*newest, userInitiated);
    } else {
        Q_EMIT didNotFindUpdate(userInitiated);
    }
}

void Updater::downloadUpdate(const AppcastItem& item) {
    if (!canCheckForUpdates()) {
        return;
    }
    if (!updateurl::isAllowed(item.url)) {
        qCWarning(qbPlatform) << "updater: refused download address" << item.url.toDisplayString();
        Q_EMIT downloadFailed(UpdaterError::insecureAddress);
        return;
    }
    if (item.length > kMaxDownloadBytes) {
        Q_EMIT downloadFailed(UpdaterError::downloadFailed);
        return;
    }
    const QDir folder(m_settings.downloadFolder);
    if (!folder.exists() && !QDir().mkpath(m_settings.downloadFolder)) {
        qCWarning(qbPlatform) << "updater: cannot create the download folder" << m_settings.downloadFolder;
        Q_EMIT downloadFailed(UpdaterError::saveFailed);
        return;
    }
    m_downloadItem = item;
    m_finalPath = unusedPath(folder, downloadFileName(item.url, item.version));
    m_partialFile.setFileName(m_finalPath + QStringLiteral(".part"));
    // NewOnly fails if the file has appeared since unusedPath looked, so an existing file is not
    // overwritten.
    if (!m_partialFile.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qCWarning(qbPlatform) << "updater: cannot write" << m_partialFile.fileName()
                              << m_partialFile.errorString();
        Q_EMIT downloadFailed(UpdaterError::saveFailed);
        return;
    }
    m_partialFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ReadOther);
    m_downloadRefusedRedirect = false;
    m_downloadTooLarge = false;
    m_downloadWriteFailed = false;

    m_downloadReply = get(item.url);
    guardRedirects(m_downloadReply, &m_downloadRefusedRedirect);
    // With 1000 bytes announced and 900 written, a chunk of 200 would make 1100, so the transfer
    // stops before that chunk is written. Without an announced size the limit is 2 GiB.
    const qint64 limit = item.length > 0 ? item.length : kMaxDownloadBytes;
    connect(m_downloadReply, &QNetworkReply::readyRead, this, [this, limit] {
        const QByteArray chunk = m_downloadReply->readAll();
        if (m_partialFile.size() + chunk.size() > limit) {
            m_downloadTooLarge = true;
            m_downloadReply->abort();
            return;
        }
        if (m_partialFile.write(chunk) != chunk.size()) {
            m_downloadWriteFailed = true;
            m_downloadReply->abort();
        }
    });
    connect(m_downloadReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        const qint64 announced = m_downloadItem.length > 0 ? m_downloadItem.length : total;
        Q_EMIT downloadProgress(received, announced);
    });
    connect(m_downloadReply, &QNetworkReply::finished, this, &Updater::finishDownload);
    Q_EMIT canCheckForUpdatesChanged();
}

// Common end of the failures in finishDownload. The partial file is removed before the signal goes
// out, and m_partialFile must still carry the .part name at this point.
void Updater::abortDownload(UpdaterError error) {
    m_partialFile.close();
    m_partialFile.remove();
    Q_EMIT downloadFailed(error);
}

void Updater::finishDownload() {
    QNetworkReply* reply = m_downloadReply;
    if (!reply) {
        return;
    }
    m_downloadReply = nullptr;
    reply->deleteLater();
    Q_EMIT canCheckForUpdatesChanged();

    if (m_downloadRefusedRedirect) {
        abortDownload(UpdaterError::insecureAddress);
        return;
    }
    if (m_downloadWriteFailed) {
        qCWarning(qbPlatform) << "updater: writing the download failed:" << m_partialFile.errorString();
        abortDownload(UpdaterError::saveFailed);
        return;
    }
    if (m_downloadTooLarge) {
        qCWarning(qbPlatform) << "updater: the download is larger than announced";
        abortDownload(UpdaterError::downloadFailed);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(qbPlatform) << "updater: the download failed:" << reply->errorString();
        abortDownload(UpdaterError::downloadFailed);
        return;
    }
    // Buffered bytes may fail to reach the disk here, and close returns nothing that would tell.
    if (!m_partialFile.flush()) {
        abortDownload(UpdaterError::saveFailed);
        return;
    }
    m_partialFile.close();
    // The limit during the transfer stops files that are too long; this catches those too short,
    // such as 999 of 1000 bytes.
    if (m_downloadItem.length > 0 && m_partialFile.size() != m_downloadItem.length) {
        qCWarning(qbPlatform) << "updater: the download has" << m_partialFile.size() << "bytes, announced"
                              << m_downloadItem.length;
        abortDownload(UpdaterError::downloadFailed);
        return;
    }
    // The check runs on the .part file, so a file that fails it does not get the final name.
    if (!updatesignature::verifyFile(m_partialFile.fileName(), m_downloadItem.edSignature,
                                     m_settings.publicKey)) {
        qCWarning(qbPlatform) << "updater: the download failed its signature check and was deleted";
        abortDownload(UpdaterError::signatureInvalid);
        return;
    }
    // Another file may have taken the name during the download and must not be replaced. When the
    // move fails, m_partialFile keeps the .part name, so abortDownload removes the download and
    // not that other file.
    if (QFile::exists(m_finalPath) || !m_partialFile.rename(m_finalPath)) {
        qCWarning(qbPlatform) << "updater: cannot move the download to" << m_finalPath;
        abortDownload(UpdaterError::saveFailed);
        return;
    }
    Q_EMIT downloadFinished(m_finalPath);
}

void Updater::cancel() {
    // Read before the pointers are cleared; a cancel while idle emits nothing.
    const bool wasBusy = !canCheckForUpdates();
    if (m_checkReply) {
        QNetworkReply* reply = m_checkReply;
        m_checkReply = nullptr;
        // Disconnected before abort, so the finished signal it emits cannot reach finishCheck and
        // report a cancelled check as failed.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        m_feedData.clear();
    }
    if (m_downloadReply) {
        QNetworkReply* reply = m_downloadReply;
        m_downloadReply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        // finishDownload no longer runs for this reply, so the partial file is cleared away here.
        m_partialFile.close();
        m_partialFile.remove();
    }
    if (wasBusy) {
        Q_EMIT canCheckForUpdatesChanged();
    }
}

} // namespace qb
