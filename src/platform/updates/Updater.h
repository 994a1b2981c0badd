// platform/updates: finding a newer release in the appcast feed and downloading it, kept only when
// its address is allowed and its signature verifies.

#pragma once

#include "platform/updates/AppcastItem.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace qb {

enum class UpdaterError {
    insecureAddress,  // a feed, download or redirect address that is not https (nor loopback)
    network,          // the feed could not be fetched
    unreadableFeed,   // not an appcast, or larger than any appcast should be
    downloadFailed,   // the download broke off, was too large or did not match its announced size
    signatureInvalid, // the file did not pass the Ed25519 check; it has been deleted
    saveFailed,       // the file could not be written into the download folder
};

// Checks an appcast for a newer release and downloads it. A download is kept only when its Ed25519
// signature verifies against the public key; it is saved without execute permission and never run.
class Updater : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QUrl feedUrl;
        QByteArray publicKey; // raw 32-byte Ed25519 key; empty makes every download fail its check
        QString currentVersion;
        QString downloadFolder;
    };

    static constexpr qint64 kMaxFeedBytes = 4 * 1024 * 1024;
    static constexpr qint64 kMaxDownloadBytes = qint64(2) * 1024 * 1024 * 1024;
    static constexpr int kTransferTimeoutMs = 60000;

    explicit Updater(Settings settings, QObject* parent = nullptr);
    ~Updater() override;

    const Settings& settings() const { return m_settings; }
    // False while a check or a download runs.
    bool canCheckForUpdates() const;
    bool isDownloading() const;

    void checkForUpdates();             // on the person's request
    void checkForUpdatesInBackground(); // quiet; only the outcome signals tell
    void downloadUpdate(const AppcastItem& item);
    // Stops a running check or download without any outcome signal; a partial file is removed.
    void cancel();

Q_SIGNALS:
    void canCheckForUpdatesChanged();
    void didFindValidUpdate(const qb::AppcastItem& item, bool userInitiated);
    void didNotFindUpdate(bool userInitiated);
    void checkFailed(qb::UpdaterError error, bool userInitiated);
    void downloadProgress(qint64 received, qint64 total);
    // The verified file, in the download folder.
    void downloadFinished(const QString& path);
    void downloadFailed(qb::UpdaterError error);

private:
    void startCheck(bool userInitiated);
    void finishCheck();
    void finishDownload();
    void abortDownload(UpdaterError error);
    QNetworkReply* get(const QUrl& url);
    void guardRedirects(QNetworkReply* reply, bool* refused);

    Settings m_settings;
    std::unique_ptr<QNetworkAccessManager> m_network;

    QPointer<QNetworkReply> m_checkReply;
    QByteArray m_feedData;
    bool m_checkUserInitiated = false;
    bool m_checkRefusedRedirect = false;
    bool m_feedTooLarge = false;

    QPointer<QNetworkReply> m_downloadReply;
    AppcastItem m_downloadItem;
    QFile m_partialFile;
    QString m_finalPath;
    bool m_downloadRefusedRedirect = false;
    bool m_downloadTooLarge = false;
    bool m_downloadWriteFailed = false;
};

} // namespace qb
